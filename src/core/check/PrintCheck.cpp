/*
 * Runs the pre-print checks on one composed label and its style lines, each kind only when the
 * settings turn it on. Every finding carries a message and advice for the user. The postal table
 * and the recent-shipment lookup are opened on first need and kept, so one PrintCheck can serve a
 * whole batch of labels. Label wraps one call's lines and findings.
 */
#include "check/PrintCheck.h"

#include "app/EditionPresentation.h"
#include "app/Session.h"
#include "check/AddressAgreement.h"
#include "check/PhoneNumberRule.h"
#include "check/PostalAreas.h"
#include "check/RecentShipments.h"
#include "history/HistoryLengths.h"
#include "render/TextFit.h"
#include "store/ZipCodeText.h"
#include "style/StyleHeader.h"
#include "waybill/PaperVariants.h"
#include "waybill/SingleDataLine.h"

#include <algorithm>

namespace L = SingleDataLine;

namespace {

// A long value named in a message shows its start.
QString shortened(const QString &value)
{
    // Example: a 30-character value shows its first 24 characters and then "…".
    constexpr qsizetype Shown = 24;
    return value.size() > Shown ? value.left(Shown) + u'…' : value;
}

} // namespace

struct PrintCheck::Label
{
    // A reference to the caller's lines; a Label lives only within one check() call.
    const QStringList &lines;
    QList<PrintFinding> findings;

    // value() gives "" for a line beyond the end, so short data counts as blank.
    QString line(int n) const { return lines.value(n); }
    bool blank(int n) const { return line(n).trimmed().isEmpty(); }
    QString address() const { return line(L::Address1) + line(L::Address2) + line(L::Address3); }
    bool hasAddress() const
    {
        return !blank(L::Address1) || !blank(L::Address2) || !blank(L::Address3);
    }
    void add(FindingKind kind, const QString &message, const QString &advice)
    {
        // Each finding takes its destination ID and name from the label itself; DestinationChecks
        // then replaces the ID with the one it asked for.
        findings.append({line(L::DestinationId), line(L::Name), kind, message, advice});
    }
};

PrintCheck::PrintCheck(const Files &files, const Paper &paper, const PrintCheckSettings &settings,
                       const QDate &today)
    : mFiles(files)
    , mPaper(paper)
    , mSettings(settings)
    , mToday(today)
    , mCategory(EditionPresentation::forEdition(paper.edition).destinationCategory().remove(u'　'))
{}

PrintCheck PrintCheck::forSession(const Session &session, const QString &styleFile,
                                  bool recordsHistory, const QDate &today)
{
    const AppFolders &folders = session.folders();
    const int edition = session.editionCode();
    // Whether the paper collects cash is decided from the edition and the style file.
    return PrintCheck({folders.zipDbPath(), session.stores().members},
                      {edition, PaperVariants::collectsCash(edition, styleFile), recordsHistory},
                      PrintCheckSettings::read(folders.printCheckFile()), today);
}

PrintCheck::~PrintCheck() = default;
PrintCheck::PrintCheck(PrintCheck &&) noexcept = default;

QList<PrintFinding> PrintCheck::check(const QStringList &lines, const QStringList &styleLines)
{
    Label label{lines, {}};
    // Box findings come before history-length findings, since findings are listed in call order.
    if (mSettings.isOn(FindingKind::Overflow)) {
        checkBoxes(label, styleLines);
        checkOverflow(label);
    }
    // One method serves both kinds and decides inside which of them to report.
    if (mSettings.isOn(FindingKind::ZipCode) || mSettings.isOn(FindingKind::Prefecture))
        checkZipCode(label);
    if (mSettings.isOn(FindingKind::Tel))
        checkTel(label);
    if (mSettings.isOn(FindingKind::Missing))
        checkMissing(label);
    if (mSettings.isOn(FindingKind::Duplicate))
        checkDuplicate(label);
    return label.findings;
}

void PrintCheck::checkOverflow(Label &label)
{
    // A value the history cannot hold is refused after the label has printed.
    if (!mPaper.recordsHistory)
        return;
    // If the value normalizes to a complete code, its extra length comes only from separators. The
    // advice then asks for seven digits without a hyphen rather than a shorter value.
    for (const HistoryLengths::TooLong &value : HistoryLengths::ofWaybill(label.lines).tooLong()) {
        const bool hyphenatedCode = value.label == QStringLiteral("郵便番号") &&
                                    ZipCodeText::isComplete(ZipCodeText::normalized(value.value));
        label.add(FindingKind::Overflow,
                  QStringLiteral("%1「%2」は%3文字あり、送付履歴に記録できる%4文字を超えています。")
                      .arg(value.label, shortened(value.value))
                      .arg(value.value.size())
                      .arg(value.limit),
                  hyphenatedCode ? QStringLiteral("郵便番号をハイフンなしの7桁にしてください。")
                                 : QStringLiteral("%1を%2文字以内にしてください。")
                                       .arg(value.label)
                                       .arg(value.limit));
    }
}

void PrintCheck::checkBoxes(Label &label, const QStringList &styleLines)
{
    if (styleLines.isEmpty())
        return;
    // Only a style that fits its texts knows the boxes they print into.
    const bool boxes = StyleHeader::fitsTexts(styleLines.first());
    for (const SlotBoxes::Text &slot : mSlots.texts(styleLines)) {
        // Texts drawn in steps (postal codes, amounts) are never condensed, and
        // the shipped boxes of their steps are not yet told apart from the
        // steps' own width: only their cut is looked for.
        if (boxes && !slot.stepped) {
            const TextFit fit = slot.box->fit(slot.text);
            if (fit.hasBox() && fit.overflows()) {
                label.add(FindingKind::Overflow,
                          QStringLiteral("「%1」は%2%まで縮めても欄（幅%3mm）に収まりません。")
                              .arg(shortened(slot.text))
                              .arg(TextFit::FloorPercent)
                              .arg(fit.boxWidth().toShortText()),
                          QStringLiteral("文字を減らしてください。"));
                // An overflowing text is reported once, not again as cut.
                continue;
            }
        }
        // The cut check runs for every slot, stepped or not, and whether or not the style fits its
        // texts.
        if (slot.box->cuts(slot.text))
            label.add(FindingKind::Overflow,
                      QStringLiteral("「%1」は欄の最大文字数を超え、途中までしか印字されません。")
                          .arg(shortened(slot.text)),
                      QStringLiteral("文字を減らしてください。"));
    }
}

void PrintCheck::checkZipCode(Label &label)
{
    // A label without an address is told about once, as missing.
    if (!label.hasAddress())
        return;
    const QString typed = label.line(L::Zip).trimmed();
    const QString code = ZipCodeText::normalized(typed);
    const bool checkCode = mSettings.isOn(FindingKind::ZipCode);
    // With only the Prefecture check on, an incomplete code ends the check silently, since no
    // place can be looked up.
    if (!ZipCodeText::isComplete(code)) {
        if (!checkCode)
            return;
        if (typed.isEmpty())
            label.add(FindingKind::ZipCode, QStringLiteral("郵便番号がありません。"),
                      QStringLiteral("郵便番号を入力してください。"));
        else
            label.add(FindingKind::ZipCode,
                      QStringLiteral("郵便番号「%1」は7桁の数字ではありません。").arg(typed),
                      QStringLiteral("7桁の郵便番号を入力してください。"));
        return;
    }
    // The table is opened on the first complete code and reused for every later label.
    if (!mAreas)
        mAreas = std::make_unique<PostalAreas>(mFiles.zipDb);
    // Without the table (the start-up has said so) the code cannot be checked.
    if (!mAreas->available())
        return;
    const QList<PostalAreas::Place> &places = mAreas->placesOf(code);
    // An unknown code is reported only as a ZipCode finding; the prefecture is not checked against
    // nothing.
    if (places.isEmpty()) {
        if (checkCode)
            label.add(FindingKind::ZipCode,
                      QStringLiteral("郵便番号「%1」は全国の郵便番号にありません。").arg(typed),
                      QStringLiteral("郵便番号表で正しい番号を探してください。"));
        return;
    }
    if (!mSettings.isOn(FindingKind::Prefecture))
        return;
    if (const std::optional<QString> problem =
            AddressAgreement::disagreement(label.address(), code, places))
        label.add(FindingKind::Prefecture, *problem,
                  QStringLiteral("住所か郵便番号を直してください。"));
}

void PrintCheck::checkTel(Label &label)
{
    if (const std::optional<QString> problem = PhoneNumberRule::problem(label.line(L::Tel)))
        label.add(FindingKind::Tel, *problem, QStringLiteral("電話番号を確かめてください。"));
}

void PrintCheck::checkMissing(Label &label)
{
    if (label.blank(L::Name))
        label.add(FindingKind::Missing, QStringLiteral("%1の名前がありません。").arg(mCategory),
                  QStringLiteral("名前を入力してください。"));
    if (!label.hasAddress())
        label.add(FindingKind::Missing, QStringLiteral("%1の住所がありません。").arg(mCategory),
                  QStringLiteral("住所を入力してください。"));
    // Edition 10 takes its amount from the Uriage line; every other edition uses Daibiki.
    const int amountLine = mPaper.edition == 10 ? L::Uriage : L::Daibiki;
    // "0", "\0" or "円" print no amount either.
    const QString amount = label.line(amountLine).normalized(QString::NormalizationForm_KC);
    // Only a digit from 1 to 9 counts, so "0", "000" and "円" all mean no amount.
    const bool noAmount = std::none_of(amount.cbegin(), amount.cend(),
                                       [](QChar c) { return c >= u'1' && c <= u'9'; });
    if (mPaper.collectsCash && noAmount)
        label.add(FindingKind::Missing,
                  QStringLiteral("代金引換の用紙ですが、代金引換額がありません。"),
                  QStringLiteral("代金引換額を入力してください。"));
}

void PrintCheck::checkDuplicate(Label &label)
{
    // A label with neither name nor address is skipped; the missing-value check reports it.
    if (label.blank(L::Name) && !label.hasAddress())
        return;
    // The window starts duplicateDays before the date given at construction. It is fixed at first
    // use, so later settings changes do not move it.
    if (!mRecent)
        mRecent = std::make_unique<RecentShipments>(mFiles.membersDb,
                                                    mToday.addDays(-mSettings.duplicateDays));
    if (const std::optional<QDate> sent = mRecent->lastSent(label.lines))
        label.add(FindingKind::Duplicate,
                  QStringLiteral("同じ%1に同じ品名で %2 に送った記録が送付履歴にあります。")
                      .arg(mCategory, sent->toString(Qt::ISODate)),
                  QStringLiteral("二重に送らないか確かめてください。"));
}
