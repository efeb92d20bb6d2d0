#include "printing/PrintJobs.h"

#include "app/Dialogs.h"
#include "app/EditionPresentation.h"
#include "app/Session.h"
#include "history/HistoryJob.h"
#include "printing/CurrentPrinter.h"
#include "printing/PrintRequest.h"
#include "render/RenderOptions.h"
#include "render/StyleRenderer.h"
#include "waybill/SingleDataLine.h"
#include "waybill/WaybillComposer.h"

#include <QFileInfo>
#include <QPainter>

PrintJobs::PrintJobs(Session &session, StyleRenderer &renderer, CurrentPrinter &printer,
                     WaybillComposer &composer, PrinterChanged printerChanged)
    : mSession(session)
    , mRenderer(renderer)
    , mPrinter(printer)
    , mComposer(composer)
    , mHistory(session)
    , mPrinterChanged(std::move(printerChanged))
{}

PrintJobs::Result PrintJobs::printexecute(const PrintRequest &request)
{
    Result result;
    const std::optional<Pass> pass = confirmPrinter();
    if (!pass)
        return result;
    // Every sheet is a job of its own with one copy; the data is not composed
    // again, so each sheet is what the preview shows.
    for (int job = 1; job <= request.copies; ++job) {
        QPainter painter;
        if (!beginJob(painter, job))
            return result;
        draw(painter, *pass, request);
        if (!endJob(painter))
            return result;
        ++result.jobs;
        ++result.pages;
    }
    if (!request.noHistory) {
        const QString problem = mHistory.record(request.composition.printDate);
        if (!problem.isEmpty()) {
            ++result.unrecorded;
            tell(problem + QStringLiteral("\r\n\r\n") + unrecordedText({labelName()}));
        }
    }
    result.completed = true;
    return result;
}

PrintJobs::Result PrintJobs::printChecked(const PrintRequest &request)
{
    Result result;
    if (mSession.checkedIds.isEmpty()) {
        tell(EditionPresentation::forEdition(mSession.editionCode()).destinationCategory() +
             QStringLiteral("リストで印刷したいデータにチェックを入れてください"));
        return result;
    }
    const std::optional<Pass> pass = confirmPrinter();
    if (!pass)
        return result;

    const QList<int> ids = mSession.checkedIds;
    const WaybillComposer::Batch openFiles(mComposer);
    QPainter painter;
    if (!beginJob(painter, 1))
        return result;
    ++result.jobs;
    // The job's rows are committed together once the spooler has the whole job.
    HistoryJob history(mSession, mComposer.batchMembersDb());
    QStringList recorded;
    QStringList unrecorded;
    for (qsizetype i = 0; i < ids.size(); ++i) {
        mComposer.currentData(QString::number(ids.at(i)), request.composition);
        draw(painter, *pass, request);
        ++result.pages;
        if (i + 1 == ids.size()) {
            if (!endJob(painter))
                return result;
        } else if (!mPrinter.printer().newPage()) {
            tell(QStringLiteral("次のページを始められませんでした。"));
            return result;
        }
        // A label the history refuses has been told about; the batch goes on.
        if (request.noHistory)
            continue;
        if (const std::optional<QVariantList> row =
                mHistory.historyRow(request.composition.printDate)) {
            history.add(*row);
            recorded.append(labelName());
        } else {
            unrecorded.append(labelName());
        }
    }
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
    pass.scale = mPrinterChanged(pass.metrics);
    const QString path = mSession.folders().printerSettingsFile();
    // Printing goes on without the remembered printer: the print is what was asked for.
    if (!QFileInfo::exists(path) && !mPrinter.DevModeSaveToFile(path))
        tell(QStringLiteral("プリンタ設定ファイルを保存できませんでした。\r\n%1").arg(path));
    return pass;
}

bool PrintJobs::beginJob(QPainter &painter, int job)
{
    QPrinter &printer = mPrinter.printer();
    printer.setDocName(mSession.edition().exeName);
    mPrinter.prepareJob();
    if (mJobStarting)
        mJobStarting(printer, job);
    if (printer.outputFormat() == QPrinter::PdfFormat) {
        mPdf.emplace(printer.outputFileName());
        printer.setOutputFileName(mPdf->writePath());
    }
    if (painter.begin(&printer))
        return true;
    endPdf();
    tell(QStringLiteral("印刷を開始できませんでした。\r\n%1").arg(target()));
    return false;
}

bool PrintJobs::endPdf()
{
    if (!mPdf)
        return true;
    const bool whole = mPdf->commit();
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
    const bool ended = painter.end();
    if (endPdf() && ended)
        return true;
    tell(QStringLiteral("印刷を終了できませんでした。\r\n%1").arg(target()));
    return false;
}

void PrintJobs::draw(QPainter &painter, const Pass &pass, const PrintRequest &request)
{
    RenderOptions options;
    options.styleLines = mSession.styleLines;
    options.formOffsetX = request.formOffsetX;
    options.formOffsetY = request.formOffsetY;
    options.previewResolutionX = pass.scale.resolutionX;
    options.screenDpiX = pass.scale.screenDpiX;
    options.screenDpiY = pass.scale.screenDpiY;
    options.styleFolder = mSession.folders().styleFolder();
    mPrinter.placeOnPrintableArea(painter);
    mRenderer.drawStyle(mCanvas, painter, true, pass.metrics.dpiX, pass.metrics.dpiY, options);
}

QString PrintJobs::labelName() const
{
    const QString name = mSession.singleData.value(SingleDataLine::Name);
    return name.isEmpty() ? QStringLiteral("（お名前なし）") : name;
}

QString PrintJobs::unrecordedText(const QStringList &names)
{
    constexpr qsizetype Listed = 20;
    QString list = names.first(std::min(names.size(), Listed)).join(QStringLiteral("\r\n"));
    if (names.size() > Listed)
        list += QStringLiteral("\r\nほか %1 件").arg(names.size() - Listed);
    return QStringLiteral("次の宛先は送付履歴に記録されていません。\r\n") + list;
}

void PrintJobs::tell(const QString &text) const
{
    mSession.dialogs().messageBox(QStringLiteral("確認"), text);
}
