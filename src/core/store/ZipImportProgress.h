#pragma once

#include <QStringView>

// What the postal-code import tells the window while it runs. It is called
// after every row, so an implementation that repaints should do so only now
// and then.
class ZipImportProgress
{
public:
    virtual ~ZipImportProgress() = default;

    // line is the line of the list just imported, from 1 up to lines. Returning
    // false stops the import, which is then rolled back.
    virtual bool rowImported(qsizetype line, qsizetype lines, QStringView area, QStringView city,
                             QStringView location) = 0;
};
