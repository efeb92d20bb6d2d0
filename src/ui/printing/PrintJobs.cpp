/*
 * Runs the print commands over one shared printer, session and composer. Each entry first draws
 * the loaded style once off-screen to reject a style that throws ConversionError. It can then run
 * the print check and let the user review what it finds, and asks for the printer set-up through
 * confirmPrinter before any job starts. printexecute draws the data already composed as one
 * single-page job per copy; printChecked and printOrders turn their input into Labels for
 * printLabels, which composes and checks every label first, then prints them as the pages of one
 * job and commits their history rows together. beginJob and endJob bracket every job and, for PDF
 * output, route the file through mPdf until endPdf or abandonJob clears it.
 */
#include "printing/PrintJobs.h"

#include "app/Dialogs.h"
#include "app/EditionPresentation.h"
#include "app/Session.h"
#include "app/WorkProgress.h"
#include "check/PrintCheck.h"
#include "history/HistoryJob.h"
#include "printing/CurrentPrinter.h"
#include "printing/PrintQueue.h"
#include "printing/PrintRequest.h"
#include "render/RenderOptions.h"
#include "render/StyleRenderer.h"
#include "text/ConversionError.h"
#include "waybill/SingleDataLine.h"
#include "waybill/WaybillCheck.h"
#include "waybill/WaybillComposer.h"

#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QUuid>

// The referenced objects are held by reference and must outlive this object; mHistory is built
// over the same session.
PrintJobs::PrintJobs(Session &session, StyleRenderer &renderer, CurrentPrinter &printer,
                     WaybillComposer &composer, PrinterChanged printerChanged)
    : mSession(session)
    , mRenderer(renderer)
    , mPrinter(printer)
    , mComposer(composer)
    , mHistory(session)
    , mPrinterChanged(std::move(printerChanged))
{}

// Draws the session's single data as it already stands, without composing it again. With copies 3
// the loop runs three times, so jobs and pages both end at 3.
PrintJobs::Result PrintJobs::printexecute(const PrintRequest &request)
{
    Result result;
    if (refuseStyle(request))
        return result;
    // The check runs before the printer dialog, so choosing to fix a finding returns with
    // labelToFix set and no dialog shown.
    if (request.checkFirst) {
        result.findings = printCheck(request).check(mSession.singleData, mSession.styleLines);
        if (!passFindings(result))
            return result;
    }
    // A cancelled set-up returns with completed false and nothing printed or recorded.
    const std::optional<Pass> pass = confirmPrinter();
    if (!pass)
        return result;
    // Every sheet is a job of its own with one copy; the data is not composed
    // again, so each sheet is what the preview shows.
    for (int job = 1; job <= request.copies; ++job) {
        QPainter painter;
        // beginJob and endJob have already shown their message; jobs finished before the failure
        // stay counted.
        if (!beginJob(painter, job))
            return result;
        draw(painter, *pass, request);
        if (!endJob(painter))
            return result;
        ++result.jobs;
        ++result.pages;
    }
    // The history is recorded once for the whole print, however many copies were made, dated by
    // the composition's print date and today.
    if (!request.noHistory) {
        const QString problem = mHistory.record(request.composition.printDate, QDate::currentDate(),
                                                request.orderId);
        // A refused record does not undo the print: it counts as one unrecorded label and
        // completed is still set.
        if (!problem.isEmpty()) {
            ++result.unrecorded;
            tell(problem + QStringLiteral("\r\n\r\n") + unrecordedText({labelName()}));
        }
    }
    result.completed = true;
    return result;
}

// Each checked ID becomes a label with no order; with nothing checked it says so, naming the
// edition's destination category, and returns a default Result.
PrintJobs::Result PrintJobs::printChecked(const PrintRequest &request)
{
    if (mSession.checkedIds.isEmpty()) {
        tell(EditionPresentation::forEdition(mSession.editionCode()).destinationCategory() +
             QStringLiteral("リストで印刷したいデータにチェックを入れてください"));
        return {};
    }
    QList<Label> labels;
    labels.reserve(mSession.checkedIds.size());
    for (const int id : std::as_const(mSession.checkedIds))
        labels.append({QString::number(id)});
    return printLabels(request, labels);
}

PrintJobs::Result PrintJobs::printOrders(const PrintRequest &request,
                                         const QList<OrderLabel> &orders)
{
    // Each Label points at its order's content inside the caller's list, so that list must stay
    // alive and unchanged until printLabels returns.
    if (orders.isEmpty()) {
        tell(QStringLiteral("印刷する受注がありません。"));
        return {};
    }
    QList<Label> labels;
    labels.reserve(orders.size());
    for (const OrderLabel &order : orders)
        labels.append({order.destinationId, &order.content});
    return printLabels(request, labels);
}

// Two passes over the labels: refuseLabels composes and checks them all first, then each is
// composed again, drawn as one page of a single job and given a history row. The rows are
// committed only after the job has ended.
PrintJobs::Result PrintJobs::printLabels(const PrintRequest &request, const QList<Label> &labels)
{
    Result result;
    if (refuseStyle(request))
        return result;

    // Every label is a destination of the address book, whichever page is in front.
    CompositionOptions composition = request.composition;
    // Changes a copy only; the request keeps its own composition, whose print date still dates the
    // rows.
    composition.addressBook = true;
    // The Batch lives until return, so it spans both the checking pass and the printing pass.
    const WaybillComposer::Batch openFiles(mComposer);
    // passFindings runs only when no label was refused, so the findings dialog never follows a
    // refusal.
    if (refuseLabels(labels, composition, request, result.findings) || !passFindings(result))
        return result;
    const std::optional<Pass> pass = confirmPrinter();
    if (!pass)
        return result;
    std::unique_ptr<WorkProgress> progress = mSession.dialogs().progress();
    progress->start(QStringLiteral("印刷データを作成しています…"), labels.size());
    QPainter painter;
    // The whole batch is one job, so the job hook sees number 1 once.
    if (!beginJob(painter, 1))
        return result;
    ++result.jobs;
    // The job's rows are committed together once the spooler has the whole job.
    HistoryJob history(mSession, mComposer.batchMembersDb());
    QStringList recorded;
    QStringList unrecorded;
    // For 3 labels: a new page after labels 1 and 2 and the job's end after label 3, so the job
    // has exactly as many pages as labels.
    for (qsizetype i = 0; i < labels.size(); ++i) {
        composeLabel(labels.at(i), composition);
        draw(painter, *pass, request);
        ++result.pages;
        // Stopping before the job ends abandons it; commit is never reached, so no row added so
        // far is committed.
        if (!progress->advance(i + 1)) {
            progress.reset();
            tell(abandonJob(painter));
            return result;
        }
        if (i + 1 == labels.size()) {
            if (!endJob(painter))
                return result;
        } else if (!mPrinter.printer().newPage()) {
            tell(QStringLiteral("次のページを始められませんでした。"));
            return result;
        }
        // A label the history refuses has been told about; the batch goes on.
        if (request.noHistory)
            continue;
        // labelName reads the single data composed for this label, so it must be taken before the
        // next composeLabel.
        if (std::optional<QVariantList> row = mHistory.historyRow(request.composition.printDate)) {
            // An order's label carries the order, so the book sees it printed.
            if (const OrderContent *order = labels.at(i).order)
                (*row)[0] = order->orderId;
            history.add(*row);
            recorded.append(labelName());
        } else {
            unrecorded.append(labelName());
        }
    }
    progress.reset(); // the spooler has the whole job: there is nothing left to stop
    // A failed commit moves every recorded name to the unrecorded list: 5 recorded and 1 refused
    // become 6 unrecorded.
    const bool committed = history.commit();
    if (!committed)
        unrecorded += std::exchange(recorded, {});
    result.unrecorded = int(unrecorded.size());
    if (!committed)
        tell(history.failure() + QStringLiteral("\r\n\r\n") + unrecordedText(unrecorded));
    else if (!unrecorded.isEmpty())
        tell(unrecordedText(unrecorded));
    else if (!recorded.isEmpty())
        tell(QStringLiteral("送信記録を登録しました"));
    result.completed = true;
    return result;
}

// Loads the saved settings before the dialog so it opens on the remembered printer. A cancel
// returns false without saving; a failed save is told, but the preview is still laid out again and
// true returned.
bool PrintJobs::printerSetup()
{
    const QString path = mSession.folders().printerSettingsFile();
    mPrinter.DevModeLoadFromFile(path, mSession.dialogs());
    if (!mSession.dialogs().printerChoice(mPrinter.printer()))
        return false;
    if (!mPrinter.DevModeSaveToFile(path))
        tell(QStringLiteral("プリンタ設定ファイルを保存できませんでした。\r\n%1").arg(path));
    mPrinterChanged(mPrinter.metrics());
    return true;
}

std::optional<PrintJobs::Pass> PrintJobs::confirmPrinter()
{
    if (!mSession.dialogs().printerSetup(mPrinter.printer()))
        return std::nullopt;
    Pass pass;
    pass.metrics = mPrinter.metrics();
    // The callback lays the preview out for the new metrics and returns its scale, which the pass
    // then uses so the print matches the preview.
    pass.scale = mPrinterChanged(pass.metrics);
    const QString path = mSession.folders().printerSettingsFile();
    // Printing goes on without the remembered printer: the print is what was asked for.
    if (!QFileInfo::exists(path) && !mPrinter.DevModeSaveToFile(path))
        tell(QStringLiteral("プリンタ設定ファイルを保存できませんでした。\r\n%1").arg(path));
    return pass;
}

// Sets the document name, prepares the printer and calls the hook before the painter begins, so
// all of them apply to this job.
bool PrintJobs::beginJob(QPainter &painter, int job)
{
    QPrinter &printer = mPrinter.printer();
    printer.setDocName(mSession.edition().exeName);
    mPrinter.prepareJob();
    if (mJobStarting)
        mJobStarting(printer, job);
    // For PDF, mPdf keeps the chosen file name while the printer writes to the replacement's path;
    // endPdf later commits and puts the name back.
    if (printer.outputFormat() == QPrinter::PdfFormat) {
        mPdf.emplace(printer.outputFileName());
        printer.setOutputFileName(mPdf->writePath());
    }
    if (painter.begin(&printer))
        return true;
    // A failed begin still restores the chosen PDF name before telling the target.
    endPdf();
    tell(QStringLiteral("印刷を開始できませんでした。\r\n%1").arg(target()));
    return false;
}

bool PrintJobs::endPdf()
{
    // No PDF job counts as whole.
    if (!mPdf)
        return true;
    const bool whole = mPdf->commit();
    // The chosen name is restored even when the commit fails, so the next job targets the same
    // file.
    mPrinter.printer().setOutputFileName(mPdf->target());
    mPdf.reset();
    return whole;
}

QString PrintJobs::target()
{
    const QPrinter &printer = mPrinter.printer();
    return printer.outputFormat() == QPrinter::PdfFormat ? printer.outputFileName()
                                                         : printer.printerName();
}

bool PrintJobs::endJob(QPainter &painter)
{
    // The painter ends before endPdf so the file is finished before it is committed; endPdf runs
    // even when end fails, to restore the name.
    const bool ended = painter.end();
    if (endPdf() && ended)
        return true;
    tell(QStringLiteral("印刷を終了できませんでした。\r\n%1").arg(target()));
    return false;
}

// A PDF job is simply discarded. A printer job is held under a unique name before its painter
// ends, then withdrawn from the queue by that name.
QString PrintJobs::abandonJob(QPainter &painter)
{
    const QString stopped = QStringLiteral("印刷を中止しました。");
    const QString unrecorded = QStringLiteral("送付履歴には記録していません。");
    if (mPdf) {
        painter.end();
        mPdf->discard();
        mPrinter.printer().setOutputFileName(mPdf->target());
        mPdf.reset();
        return stopped + QStringLiteral("PDFファイルは作成していません。") + unrecorded;
    }
    // The print system takes every job whose painter ends; this one goes held
    // and is taken back at once.
    const QString name = mSession.edition().exeName + QStringLiteral(" (中止 ") +
                         QUuid::createUuid().toString(QUuid::WithoutBraces) + u')';
    // Holding must precede painter.end, since ending hands the job to the print system.
    mPrinter.holdJob(name);
    painter.end();
    const QString printer = mPrinter.printer().printerName();
    // When the withdrawal fails, the message names the held job and its printer so the user can
    // remove it.
    if (PrintQueue::withdraw(printer, name))
        return stopped + QStringLiteral("何も印刷していません。") + unrecorded;
    return stopped +
           QStringLiteral("印刷ジョブ「%1」が %2 の印刷待ちに保留のまま残っています。"
                          "印刷待ちの一覧から削除してください。")
               .arg(name, printer) +
           unrecorded;
}

// Draws into a 1×1 RGB32 image with a fresh canvas and a default Pass at 96 dpi. Only
// ConversionError is caught and turned into the message; other exceptions propagate.
QString PrintJobs::styleProblem(const PrintRequest &request)
{
    QImage scratch(1, 1, QImage::Format_RGB32);
    QPainter painter(&scratch);
    RenderCanvas canvas;
    Pass pass;
    pass.metrics.dpiX = pass.metrics.dpiY = Fixed4::fromInt(96);
    try {
        draw(canvas, painter, pass, request);
    } catch (const ConversionError &error) {
        return error.message();
    }
    return {};
}

bool PrintJobs::refuseStyle(const PrintRequest &request)
{
    const QString problem = styleProblem(request);
    if (problem.isEmpty())
        return false;
    tell(QStringLiteral("印刷できません。\r\n") + problem);
    return true;
}

void PrintJobs::draw(QPainter &painter, const Pass &pass, const PrintRequest &request)
{
    // Every page is placed on the printable area first, and mCanvas keeps its pen, brush and font
    // across pages.
    mPrinter.placeOnPrintableArea(painter);
    draw(mCanvas, painter, pass, request);
}

void PrintJobs::draw(RenderCanvas &canvas, QPainter &painter, const Pass &pass,
                     const PrintRequest &request)
{
    // Options are built fresh on each call from the session and the request, with the preview's
    // resolution and screen dpi taken from the pass.
    RenderOptions options;
    options.styleLines = mSession.styleLines;
    options.formOffsetX = request.formOffsetX;
    options.formOffsetY = request.formOffsetY;
    options.previewResolutionX = pass.scale.resolutionX;
    options.screenDpiX = pass.scale.screenDpiX;
    options.screenDpiY = pass.scale.screenDpiY;
    options.styleFolder = mSession.folders().styleFolder();
    mRenderer.drawStyle(canvas, painter, true, pass.metrics.dpiX, pass.metrics.dpiY, options);
}

QString PrintJobs::labelName() const
{
    const QString name = mSession.singleData.value(SingleDataLine::Name);
    // An empty name gives a placeholder so the list of unrecorded labels never has a blank line.
    return name.isEmpty() ? QStringLiteral("（お名前なし）") : name;
}

void PrintJobs::composeLabel(const Label &label, CompositionOptions &composition)
{
    // The composition is reused across labels, so a label without an order must clear the order
    // left by the one before.
    composition.order = label.order ? std::optional(*label.order) : std::nullopt;
    mComposer.currentData(label.destinationId, composition);
}

// Takes the composition by value, so composing here leaves the caller's copy untouched. Every
// finding is tagged with its label's destination ID.
bool PrintJobs::refuseLabels(const QList<Label> &labels, CompositionOptions composition,
                             const PrintRequest &request, QList<PrintFinding> &findings)
{
    std::optional<PrintCheck> check;
    if (request.checkFirst)
        check.emplace(printCheck(request));
    std::unique_ptr<WorkProgress> progress = mSession.dialogs().progress();
    progress->start(PrintCheck::progressTask(), labels.size());
    QStringList refused;
    for (qsizetype i = 0; i < labels.size(); ++i) {
        const Label &label = labels.at(i);
        composeLabel(label, composition);
        if (check) {
            for (PrintFinding &finding : check->check(mSession.singleData, mSession.styleLines)) {
                finding.labelId = label.destinationId;
                findings.append(finding);
            }
        }
        // The refusal is judged on the data just composed for this label and on the composer's
        // missing sender ID.
        const QString reason = WaybillCheck::refusal(mSession.editionCode(), mSession.singleData,
                                                     mComposer.missingSenderId());
        if (!reason.isEmpty())
            refused.append(QStringLiteral("%1（ID %2）: %3")
                               .arg(labelName(), label.destinationId, reason));
        if (!progress->advance(i + 1)) {
            progress.reset();
            // A stop drops every finding so the caller shows no findings dialog.
            findings.clear();
            tell(QStringLiteral("印刷前の確認を中止しました。何も印刷していません。"
                                "送付履歴にも記録していません。"));
            return true;
        }
    }
    if (refused.isEmpty())
        return false;
    tell(QStringLiteral("印刷できません。次の宛先は印刷できる内容になっていません。\r\n") +
         listed(refused));
    return true;
}

PrintCheck PrintJobs::printCheck(const PrintRequest &request) const
{
    // Findings are checked with history only when the request records it; a reprint leaves out
    // duplicate findings.
    PrintCheck check = PrintCheck::forSession(mSession, mSession.styleName, !request.noHistory);
    if (request.reprint)
        check.leaveOut(FindingKind::Duplicate);
    return check;
}

// Each row holds the label, the message and the advice. Fix with an index inside the list sets
// labelToFix to that finding's label ID, which is empty for findings of printexecute. Any other
// answer returns false.
bool PrintJobs::passFindings(Result &result)
{
    if (result.findings.isEmpty())
        return true;
    QList<QStringList> rows;
    for (const PrintFinding &finding : result.findings) {
        QString label =
            finding.labelName.isEmpty() ? QStringLiteral("（お名前なし）") : finding.labelName;
        if (!finding.labelId.isEmpty())
            label += QStringLiteral("（ID %1）").arg(finding.labelId);
        rows.append({label, finding.message, finding.advice});
    }
    const Dialogs::FindingsAnswer answer = mSession.dialogs().reviewFindings(rows);
    using Action = Dialogs::FindingsAnswer::Action;
    if (answer.action == Action::PrintAnyway)
        return true;
    if (answer.action == Action::Fix && answer.row >= 0 && answer.row < result.findings.size())
        result.labelToFix = result.findings.at(answer.row).labelId;
    return false;
}

QString PrintJobs::listed(const QStringList &lines)
{
    constexpr qsizetype Listed = 20;
    // Shows at most 20 lines: 25 lines give the first 20 plus a remainder count of 5.
    QString list = lines.first(std::min(lines.size(), Listed)).join(QStringLiteral("\r\n"));
    if (lines.size() > Listed)
        list += QStringLiteral("\r\nほか %1 件").arg(lines.size() - Listed);
    return list;
}

QString PrintJobs::unrecordedText(const QStringList &names)
{
    return QStringLiteral("次の宛先は送付履歴に記録されていません。\r\n") + listed(names);
}

void PrintJobs::tell(const QString &text) const
{
    // Every message of the print commands goes through this one titled box.
    mSession.dialogs().messageBox(QStringLiteral("確認"), text);
}
