/*
 * Runs the printer calibration in a fixed order: printer setup, an optional uncorrected test
 * print, four measured distances, then storing or clearing the correction under the printer's
 * name. Each refusal, cancellation or failure ends run early, either with a message or silently,
 * and leaves the stored calibrations unchanged. printSheet lays the sheet on the printable area
 * without any correction, so the measurements show the printer's own error.
 */
#include "printing/CalibrationCommand.h"

#include "app/Dialogs.h"
#include "app/Session.h"
#include "printing/CurrentPrinter.h"
#include "render/CalibrationSheet.h"
#include "render/PrinterCalibrations.h"
#include "text/ConversionError.h"

#include <QPainter>

namespace {

const QString Caption = QStringLiteral("印刷位置の校正");

} // namespace

CalibrationCommand::CalibrationCommand(Session &session, CurrentPrinter &printer,
                                       PrinterCalibrations &calibrations)
    : mSession(session)
    , mPrinter(printer)
    , mCalibrations(calibrations)
{}

void CalibrationCommand::run()
{
    Dialogs &dialogs = mSession.dialogs();
    if (!dialogs.printerSetup(mPrinter.printer()))
        return;
    // Only a real printer can be measured; PDF output is refused after setup.
    if (mPrinter.printer().outputFormat() != QPrinter::NativeFormat) {
        tell(QStringLiteral("PDFファイルへの出力は校正できません。プリンタを選んでください。"));
        return;
    }
    const QString device = mPrinter.printer().printerName();
    const CalibrationSheet sheet(mPrinter.metrics());
    // Declining the print goes straight to the input, so a sheet printed earlier can still be
    // measured; only a print that was tried and failed ends here.
    if (dialogs.confirmYesNo(
            QStringLiteral("確認"),
            QStringLiteral("校正用の用紙をプリンタ「%1」に印刷しますか？\r\n"
                           "印刷した用紙で十字の中心までの距離を測り、次の画面に入力します。")
                .arg(device)) &&
        !printSheet(mPrinter, Caption)) {
        tell(QStringLiteral("校正用の用紙を印刷できませんでした。\r\n%1").arg(device));
        return;
    }

    const PrinterCalibration::Measurement across = sheet.nominalAcross();
    const PrinterCalibration::Measurement down = sheet.nominalDown();
    // The fields start with the sheet's nominal distances to 0.1 mm, so the user edits only the
    // figures that differ.
    const std::optional<QStringList> measured = dialogs.inputTexts(
        Caption,
        QStringLiteral(
            "校正用の用紙で測った距離を 0.1 mm まで入力してください (プリンタ「%1」)。\r\n"
            "用紙の見本どおりの数値を入力すると、校正を解除します。")
            .arg(device),
        {QStringLiteral("左上の十字: 用紙の左端から (mm)"),
         QStringLiteral("右上の十字: 用紙の左端から (mm)"),
         QStringLiteral("左上の十字: 用紙の上端から (mm)"),
         QStringLiteral("左下の十字: 用紙の上端から (mm)")},
        {across.nominalFirst.toText(1), across.nominalSecond.toText(1), down.nominalFirst.toText(1),
         down.nominalSecond.toText(1)});
    // A cancelled dialogue, or any count of answers other than four, ends without a message.
    if (!measured || measured->size() != 4)
        return;

    // The copies keep their nominal values; only the measured fields are filled from the input.
    PrinterCalibration::Measurement measuredAcross = across;
    PrinterCalibration::Measurement measuredDown = down;
    // One field that cannot be parsed discards all four, and nothing is saved.
    try {
        measuredAcross.measuredFirst = Fixed4::parse(measured->at(0));
        measuredAcross.measuredSecond = Fixed4::parse(measured->at(1));
        measuredDown.measuredFirst = Fixed4::parse(measured->at(2));
        measuredDown.measuredSecond = Fixed4::parse(measured->at(3));
    } catch (const ConversionError &) {
        tell(QStringLiteral("距離は数値 (mm) で入力してください。"));
        return;
    }
    const std::optional<PrinterCalibration> calibration =
        PrinterCalibration::fromMeasurements(measuredAcross, measuredDown);
    // No calibration derived from the measurements is handled the same as an implausible one.
    if (!calibration || !calibration->isPlausible()) {
        tell(QStringLiteral("測った距離から求めた倍率が 0.980～1.020 の範囲を外れています。\r\n"
                            "十字を取り違えていないか確かめて、測り直してください。"));
        return;
    }
    // An identity result removes the printer's entry instead of storing a correction that changes
    // nothing.
    if (calibration->isIdentity()) {
        if (mCalibrations.clear(device))
            tell(QStringLiteral("プリンタ「%1」の校正を解除しました。").arg(device));
        else
            tell(QStringLiteral("校正ファイルを保存できませんでした。\r\n%1")
                     .arg(mCalibrations.path()));
        return;
    }
    if (!mCalibrations.set(device, *calibration)) {
        tell(
            QStringLiteral("校正ファイルを保存できませんでした。\r\n%1").arg(mCalibrations.path()));
        return;
    }
    tell(QStringLiteral("プリンタ「%1」の校正を保存しました。\r\n"
                        "左右: %2 mm ずらし、倍率 %3\r\n上下: %4 mm ずらし、倍率 %5")
             .arg(device, calibration->offsetXmm.toText(1), calibration->scaleX.toText(4),
                  calibration->offsetYmm.toText(1), calibration->scaleY.toText(4)));
}

bool CalibrationCommand::printSheet(CurrentPrinter &printer, const QString &documentName)
{
    printer.printer().setDocName(documentName);
    printer.prepareJob();
    QPainter painter;
    if (!painter.begin(&printer.printer()))
        return false;
    // With Correction::None, a stored calibration stays off the sheet, so the user measures the
    // printer's raw placement.
    printer.placeOnPrintableArea(painter, CurrentPrinter::Correction::None);
    CalibrationSheet(printer.metrics()).draw(painter);
    // The result of end decides whether the job counts as printed.
    return painter.end();
}

void CalibrationCommand::tell(const QString &text) const
{
    mSession.dialogs().messageBox(QStringLiteral("確認"), text);
}
