#pragma once

#include "check/PrintCheckSettings.h"
#include "check/PrintFinding.h"
#include "check/SlotBoxes.h"
#include "store/StoreLocation.h"

#include <QDate>
#include <QList>
#include <QStringList>

#include <memory>
#include <optional>

class PostalAreas;
class RecentShipments;
class Session;

// The check before a print: what a user would want to know about a composed
// label before it goes out. The postal-code table and the history are read
// once for all the labels one check looks at, and only when a kind that needs
// them is switched on.
// Database errors raise StoreException.
class PrintCheck
{
public:
    struct Paper
    {
        int edition = 0;
        bool collectsCash = false;  // the form prints an amount to collect on delivery
        bool recordsHistory = true; // the printed labels go into the shipment history
    };
    struct Files
    {
        QString zipDb;           // the local postal-code file
        StoreLocation membersDb; // the history
    };

    PrintCheck(const Files &files, const Paper &paper, const PrintCheckSettings &settings,
               const QDate &today = QDate::currentDate());
    // The session's files and settings, on the paper of its style file.
    static PrintCheck forSession(const Session &session, const QString &styleFile,
                                 bool recordsHistory, const QDate &today = QDate::currentDate());
    ~PrintCheck();
    PrintCheck(PrintCheck &&) noexcept;

    // What the progress of a check over many labels says it does.
    static QString progressTask() { return QStringLiteral("印刷前の確認をしています…"); }

    // Leaves a kind out of this check whatever the settings say.
    void leaveOut(FindingKind kind) { mSettings.setOn(kind, false); }

    // The findings on one composed label (addressed by SingleDataLine), in the
    // order of the kinds. styleLines: the loaded style holding the label's
    // slot texts, whose text items are checked against their boxes where the
    // style fits its texts, and against their maximum lengths in any style.
    QList<PrintFinding> check(const QStringList &lines, const QStringList &styleLines = {});

private:
    struct Label;

    void checkOverflow(Label &label);
    void checkBoxes(Label &label, const QStringList &styleLines);
    void checkZipCode(Label &label);
    void checkTel(Label &label);
    void checkMissing(Label &label);
    void checkDuplicate(Label &label);

    Files mFiles;
    Paper mPaper;
    PrintCheckSettings mSettings;
    QDate mToday;
    QString mCategory; // "お届け先" or "ご依頼人"
    std::unique_ptr<PostalAreas> mAreas;
    std::unique_ptr<RecentShipments> mRecent;
    SlotBoxes mSlots;
};
