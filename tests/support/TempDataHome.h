#pragma once

#include <QString>
#include <QTemporaryDir>

// Points the common application-data folder (XDG_DATA_HOME) at a fresh
// temporary folder for the lifetime of the object.
class TempDataHome
{
public:
    TempDataHome();
    ~TempDataHome();
    TempDataHome(const TempDataHome &) = delete;
    TempDataHome &operator=(const TempDataHome &) = delete;

    QString path() const { return mDir.path(); }

private:
    QTemporaryDir mDir;
    QByteArray mPrevious;
    bool mHadPrevious;
};
