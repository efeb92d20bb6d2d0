/*
 * Runs PrintCheck over every destination of a fixture address book and compares the kinds of
 * findings with the ones each destination was planted with. CheckDesk builds a session for edition
 * 30 in a temporary folder. It composes one label at a time into session.singleData and
 * session.styleLines, then hands both to a PrintCheck made with a fixed today. The other tests
 * vary one input at a time: the duplicate window, switched-off kinds, a form whose boxes limit
 * text width, a prepaid form, and the settings file read back from disk.
 */
#include "app/ScriptedDialogs.h"
#include "app/Session.h"
#include "check/PrintCheck.h"
#include "check/PrintCheckSettings.h"
#include "style/StyleItemServices.h"
#include "support/CheckFixture.h"
#include "waybill/WaybillComposer.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <set>

namespace {

// Fixed so that the duplicate windows are deterministic: a parcel recorded on 2026-12-11 is two
// days old.
const QDate Today(2026, 12, 13);
const QString ShippedZipDb = QStringLiteral(ORVANEL_DIST_DIR "/databaseXe2/zipcode.db3");

// The fixture address book of edition 30 (its form collects cash on
// delivery) in fresh database files, composed label by label as a batch print
// composes them.
class CheckDesk
{
public:
    // The members are declared in the order root, dialogs, session, items, composer, and they are
    // built in that order. root must exist before folders(root.path()) is read, and session must
    // exist before items and composer bind to it.
    CheckDesk()
        : session(Editions::byCode(30), folders(root.path()), dialogs)
        , items(session.styleLines)
        , composer(session, items)
    {
        QDir().mkpath(session.folders().database);
        loadCheckFixture(session.folders().addressDbPath(), session.folders().membersDbPath());
        // The Cases table expects its overflows to come from the history limits alone with this
        // single empty line; tests that need boxes replace it with boxedForm.
        session.styleLines = {QString()};
    }

    // Each call builds a separate PrintCheck from the shipped postal-code table and this desk's
    // members file. A test can therefore hold several checks with different settings over the same
    // data.
    PrintCheck check(const PrintCheckSettings &settings = {}, bool collectsCash = true)
    {
        return PrintCheck({ShippedZipDb, session.folders().membersDbPath()},
                          {30, collectsCash, true}, settings, Today);
    }

    // The composer must write session.singleData for this destination before check reads it;
    // sender "1" and the address book are fixed so every label is composed the same way.
    QList<PrintFinding> findings(PrintCheck &check, int id)
    {
        CompositionOptions options;
        options.addressBook = true;
        options.selectedSenderId = QStringLiteral("1");
        composer.currentData(QString::number(id), options);
        return check.check(session.singleData, session.styleLines);
    }

    // Collapses findings to their kind words, so order and repeats drop out: two overflow findings
    // on one label give the set {"overflow"}.
    static std::set<QString> kinds(const QList<PrintFinding> &findings)
    {
        std::set<QString> words;
        for (const PrintFinding &finding : findings)
            words.insert(FindingKinds::word(finding.kind));
        return words;
    }

    QTemporaryDir root;
    ScriptedDialogs dialogs;
    Session session;
    StyleItemServices items;
    WaybillComposer composer;

private:
    static AppFolders folders(const QString &root)
    {
        AppFolders folders;
        folders.work = root + QStringLiteral("/work");
        folders.database = root + QStringLiteral("/database");
        return folders;
    }
};

// Only the first test fails when the shipped table is absent; the others construct a PrintCheck
// with the same path regardless.
bool shippedTableBuilt()
{
    return QFile::exists(ShippedZipDb);
}

// One row of Cases: the destination id, the kind words expected for it, and a description printed
// when the row fails.
struct Case
{
    int id;
    std::set<QString> kinds;
    const char *what;
};

// Every destination of the fixture, with the kinds a user expects to be told
// about; the near misses beside the faults expect nothing.
const Case Cases[] = {
    {1, {}, "clean"},
    {2, {}, "clean, Osaka"},
    {3, {}, "clean, Sapporo"},
    {4, {"overflow"}, "a code with a hyphen is a known code, but the history holds 7 characters"},
    {5, {}, "full-width digits in code and telephone number"},
    {6, {}, "prefecture written without 都"},
    {7, {}, "a mobile number"},
    {8, {}, "the county of a town left out"},
    {9, {}, "the ward of a city left out"},
    {10, {}, "no prefecture written at all"},
    {11, {}, "a number written +81"},
    {12, {}, "a toll-free number of ten digits"},
    {13, {}, "no telephone number: its three parts empty"},
    {20, {"duplicate"}, "the same parcel recorded two days ago"},
    {21, {}, "the same name at another address"},
    {22, {}, "the same parcel sent ten days ago"},
    {23, {}, "the same destination with other items"},
    {30, {"zipcode"}, "a code the table does not hold"},
    {31, {"zipcode"}, "a code of five digits"},
    {32, {"zipcode"}, "no code"},
    {33, {"prefecture"}, "another prefecture than the code's"},
    {34, {"prefecture"}, "another city than the code's"},
    {35, {"prefecture"}, "another prefecture, written without 府"},
    {36, {"tel"}, "nine digits"},
    {37, {"tel"}, "a mobile number of ten digits"},
    {38, {"tel"}, "no leading 0"},
    {39, {"missing"}, "no name"},
    {40, {"missing"}, "no address"},
    {41, {"missing"}, "no amount on a cash-on-delivery form"},
    {42, {"overflow"}, "a name of 21 characters"},
    {43, {"overflow"}, "an item name of 81 characters"},
    {44, {"zipcode", "tel", "missing"}, "several faults on one label"},
};

TEST(PrintCheck, FindsWhatTheFixtureAddressBookPlantedAndNothingElse)
{
    // A missing table fails the test rather than skipping it, so an unbuilt table cannot pass as
    // zero findings.
    if (!shippedTableBuilt())
        GTEST_FAIL() << "the built postal-code table is missing: " << ShippedZipDb.toStdString();
    CheckDesk desk;
    PrintCheck check = desk.check();
    for (const Case &c : Cases) {
        const QList<PrintFinding> findings = desk.findings(check, c.id);
        EXPECT_EQ(CheckDesk::kinds(findings), c.kinds) << "destination " << c.id << ": " << c.what;
        for (const PrintFinding &finding : findings) {
            // Each finding must name the label it came from and carry both a message and advice
            // for the user.
            EXPECT_EQ(finding.labelId, QString::number(c.id));
            EXPECT_FALSE(finding.message.isEmpty());
            EXPECT_FALSE(finding.advice.isEmpty());
        }
    }
}

TEST(PrintCheck, NamesTheDateOfTheEarlierParcelAndCountsTheDaysSet)
{
    CheckDesk desk;
    PrintCheck threeDays = desk.check();
    // With the default window of three days, destination 20, recorded two days before Today, is
    // the one finding.
    const QList<PrintFinding> findings = desk.findings(threeDays, 20);
    ASSERT_EQ(findings.size(), 1);
    EXPECT_TRUE(findings.first().message.contains(QStringLiteral("2026-12-11")))
        << findings.first().message.toStdString();

    PrintCheckSettings oneDay;
    oneDay.duplicateDays = 1;
    PrintCheck shortWindow = desk.check(oneDay);
    // A one-day window no longer reaches 2026-12-11, while fourteen days reach destination 22's
    // parcel from ten days ago.
    EXPECT_TRUE(desk.findings(shortWindow, 20).isEmpty());
    PrintCheckSettings fortnight;
    fortnight.duplicateDays = 14;
    PrintCheck longWindow = desk.check(fortnight);
    EXPECT_EQ(CheckDesk::kinds(desk.findings(longWindow, 22)), std::set<QString>{"duplicate"});
}

TEST(PrintCheck, KindsSwitchedOffAreNotLookedFor)
{
    CheckDesk desk;
    PrintCheckSettings settings;
    settings.setOn(FindingKind::Tel, false);
    settings.setOn(FindingKind::ZipCode, false);
    PrintCheck check = desk.check(settings);
    // Destination 44 plants zipcode, tel and missing; with the first two switched off, only
    // missing remains.
    EXPECT_EQ(CheckDesk::kinds(desk.findings(check, 44)), std::set<QString>{"missing"});
    // The prefecture still agrees or not with a code the table holds.
    EXPECT_EQ(CheckDesk::kinds(desk.findings(check, 33)), std::set<QString>{"prefecture"});
}

// A form whose header says its texts fit their boxes (field 10), with the
// name's box 25 mm wide in 10-point Mincho (a full-width character is 3.53 mm,
// so 11 characters fit at the 60 % floor) and the first item name cut at 10.
QStringList boxedForm(bool fitsTexts)
{
    // The box width is the span of the item's horizontal coordinates: the name item runs from 10
    // to 35, giving 25 mm, and the item-name item runs from 10 to 90, giving 80 mm. At the 60 %
    // floor a full-width character takes 3.53 × 0.6 ≈ 2.12 mm, and 25 / 2.12 ≈ 11.8, so 11
    // characters fit.
    return {QStringLiteral("header;Ver1.2;0;0;9;1;401;110;0;%1;").arg(fitsTexts ? 1 : 0),
            QStringLiteral("0;6;0;0;char;10;20;35;23.5;0;0;0;0;ＭＳ 明朝;10;;0;0;0;;0;0;"),
            QStringLiteral("0;31;0;0;char;10;30;90;33.5;0;0;0;0;ＭＳ 明朝;10;;0;0;0;;0;10;")};
}

TEST(PrintCheck, TextsWiderThanTheirBoxOrCutByTheirItemAreOverflows)
{
    CheckDesk desk;
    PrintCheck check = desk.check();
    desk.session.styleLines = boxedForm(true);
    EXPECT_TRUE(desk.findings(check, 1).isEmpty()); // 山田太郎, four characters
    // 21 characters: too wide for the box even condensed, and too long for the history.
    const QList<PrintFinding> longName = desk.findings(check, 42);
    ASSERT_EQ(longName.size(), 2);
    EXPECT_TRUE(longName[0].message.contains(QStringLiteral("幅25mm")))
        << longName[0].message.toStdString();
    EXPECT_TRUE(longName[1].message.contains(QStringLiteral("20文字")))
        << longName[1].message.toStdString();
    // 81 characters of an item name that its item cuts at 10.
    const QList<PrintFinding> longItem = desk.findings(check, 43);
    ASSERT_EQ(longItem.size(), 2);
    // The first of the two findings on the item name is the cut at 10 characters.
    EXPECT_TRUE(longItem[0].message.contains(QStringLiteral("最大文字数")));

    // The user's own form keeps its layout: no box to overflow, the cut still counts.
    desk.session.styleLines = boxedForm(false);
    PrintCheck ownForm = desk.check();
    // Without fitted boxes, only the 20-character history limit is left for the long name; the
    // item name's cut still applies, so 43 keeps two findings.
    EXPECT_EQ(desk.findings(ownForm, 42).size(), 1);
    EXPECT_EQ(desk.findings(ownForm, 43).size(), 2);
}

// One check reads each item's box once, but sees a box that changes under it.
TEST(PrintCheck, AWidenedBoxIsReadAgainByTheSameCheck)
{
    CheckDesk desk;
    PrintCheck check = desk.check();
    desk.session.styleLines = boxedForm(true);
    EXPECT_EQ(desk.findings(check, 42).size(), 2);
    // Widening the name box to 90 − 10 = 80 mm lets about 80 / 2.12 ≈ 37 characters fit, so the
    // 21-character name now overflows only the history.
    desk.session.styleLines[1].replace(QStringLiteral(";35;23.5;"), QStringLiteral(";90;23.5;"));
    const QList<PrintFinding> findings = desk.findings(check, 42);
    ASSERT_EQ(findings.size(), 1);
    EXPECT_TRUE(findings[0].message.contains(QStringLiteral("20文字")));
}

TEST(PrintCheck, AnAmountIsOnlyMissingOnAFormThatCollectsCash)
{
    CheckDesk desk;
    // The same destination 41 that lacks an amount is clean once the form does not collect cash.
    PrintCheck prepaid = desk.check({}, false);
    EXPECT_TRUE(desk.findings(prepaid, 41).isEmpty());
}

TEST(PrintCheckSettings, ReadBackAsWrittenAndDefaultsForAMissingOrBadFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("print-check.ini"));
    // The file does not exist yet, so read must give the defaults: three days and nothing switched
    // off.
    const PrintCheckSettings defaults = PrintCheckSettings::read(path);
    EXPECT_EQ(defaults.duplicateDays, 3);
    EXPECT_TRUE(defaults.switchedOff.isEmpty());

    PrintCheckSettings settings;
    settings.duplicateDays = 7;
    settings.setOn(FindingKind::Duplicate, false);
    settings.setOn(FindingKind::Tel, false);
    ASSERT_TRUE(settings.write(path));
    const PrintCheckSettings read = PrintCheckSettings::read(path);
    EXPECT_EQ(read.duplicateDays, 7);
    EXPECT_FALSE(read.isOn(FindingKind::Duplicate));
    EXPECT_FALSE(read.isOn(FindingKind::Tel));
    EXPECT_TRUE(read.isOn(FindingKind::ZipCode));

    // Written by hand: a list without quotes, an unknown word, days out of range.
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // The hand-written file has a days value of -4, which is out of range and falls back to 3. The
    // list has a space after a comma and a word that is no kind. Only tel and overflow are kept,
    // hence a size of 2.
    file.write("[check]\nduplicateDays=-4\noff=tel, nonsense,overflow\n");
    file.close();
    const PrintCheckSettings byHand = PrintCheckSettings::read(path);
    EXPECT_EQ(byHand.duplicateDays, 3);
    EXPECT_FALSE(byHand.isOn(FindingKind::Tel));
    EXPECT_FALSE(byHand.isOn(FindingKind::Overflow));
    EXPECT_EQ(byHand.switchedOff.size(), 2);
}

} // namespace
