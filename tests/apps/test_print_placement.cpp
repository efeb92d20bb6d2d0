#include "app/ScriptedDialogs.h"
#include "mainwindow/MainActions.h"
#include "mainwindow/MainWindow.h"
#include "printing/CurrentPrinter.h"
#include "render/PrinterSettingsFile.h"
#include "support/PrintedPdf.h"
#include "support/TempDataHome.h"
#include "waybill/SingleDataFile.h"
#include "waybill/SingleDataLine.h"
#include "text/TextFile.h"
#include "support/RequiredResource.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace PrintedPdf;

// A probe form of thin lines at known millimetres: vertical lines crossing the
// row Y = 120 and horizontal lines crossing the column X = 120, no offset.
const double Verticals[] = {10, 25.3, 50, 100, 150, 175.75, 190};
const double Horizontals[] = {10, 50, 150, 200, 280};
constexpr double ProbeRow = 120;
constexpr double ProbeColumn = 120;

QStringList probeForm()
{
    QStringList lines{QStringLiteral("header;Ver1.2;0;0;9;0;501;110;0;0;;")};
    for (const double x : Verticals)
        lines << QStringLiteral("0;0;0;0;line;%1;115;%1;125;0;実線;0;0;").arg(x);
    for (const double y : Horizontals)
        lines << QStringLiteral("0;0;0;0;line;110;%1;130;%1;0;実線;0;0;").arg(y);
    return lines;
}

// Edition 50's data home holding the probe form and, when asked, printer settings.
class PrintPlacementTest : public ::testing::Test
{
protected:
    PrintPlacementTest()
    {
        const QString style = path(QStringLiteral("orvanel/quenlo_xe2/style"));
        QDir().mkpath(style);
        QDir().mkpath(path(QStringLiteral("orvanel/quenlo_xe2/conf")));
        TextFile::writeLines(style + QStringLiteral("/quenlo.sle"), probeForm());
        // A saved waybill to print: the window refuses one without name or address.
        QStringList waybill(SingleDataLine::LineCount);
        waybill[SingleDataLine::Name] = QStringLiteral("山田太郎");
        SingleDataFile::write(path(QStringLiteral("orvanel/quenlo_xe2/conf/singledata.txt")),
                              waybill);
    }

    void rememberPdfAt(int dpi)
    {
        PrinterSettings settings;
        settings.resolution = dpi;
        ASSERT_TRUE(PrinterSettingsFile::write(
            path(QStringLiteral("orvanel/quenlo_xe2/conf/quenlo_xe2.prt")), settings));
    }

    // orvanel-cli with the verb and its arguments for edition 50; its exit code.
    int cli(const QString &verb, const QStringList &arguments)
    {
        QProcess process;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_DATA_HOME"), mHome.path());
        process.setProcessEnvironment(env);
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process.start(QStringLiteral(ORVANEL_DIST_DIR "/orvanel-cli"),
                      QStringList{verb, QStringLiteral("--edition"), QStringLiteral("50")} +
                          arguments);
        if (!process.waitForFinished(120000))
            return -1;
        return process.exitCode();
    }

    // Prints the probe on a queue and gives the file its backend wrote.
    QString printOnQueue(const QString &queue)
    {
        const QString folder = queueOutputFolder();
        const QStringList before = jobFiles(folder, JobPrefix);
        if (cli(QStringLiteral("print"),
                {QStringLiteral("--no-history"), QStringLiteral("--printer"), queue}) != 0)
            return {};
        return waitForNewJob(folder, JobPrefix, before);
    }

    QString path(const QString &name) const { return mHome.path() + u'/' + name; }

    static inline const QString JobPrefix = QStringLiteral("quenlo_xe2");
    TempDataHome mHome;
};

struct Axis
{
    double insetMm = 0;  // the printable area's corner from the paper's edge
    double offsetMm = 0; // a calibration's offset and scale
    double scale = 1;
};

// Every probe line lies, to a device pixel of the printer, where the printable
// area's corner plus its position (corrected by the axis' calibration) puts it.
void expectProbeInPlace(const QString &pdf, int printerDpi, Axis across, Axis down)
{
    const int dpi = std::max(600, printerDpi);
    const double pixel = 25.4 / printerDpi + 25.4 / dpi;
    const auto mmAt = [dpi](double pixels) { return pixels * 25.4 / dpi; };
    const auto pixelAt = [dpi](double mm) { return int(std::lround(mm * dpi / 25.4)); };
    const auto expected = [](const Axis &axis, double position) {
        return axis.insetMm + axis.offsetMm + axis.scale * position;
    };
    for (const double x : Verticals) {
        const double want = expected(across, x);
        const int from = pixelAt(want) - 40;
        const QImage row =
            rasterise(pdf, 1, dpi, QRect(from, pixelAt(expected(down, ProbeRow)), 80, 1));
        ASSERT_FALSE(row.isNull());
        EXPECT_NEAR(mmAt(from + darkCentre(row, true, 0)), want, pixel) << "X = " << x;
    }
    for (const double y : Horizontals) {
        const double want = expected(down, y);
        const int from = pixelAt(want) - 40;
        const QImage column =
            rasterise(pdf, 1, dpi, QRect(pixelAt(expected(across, ProbeColumn)), from, 1, 80));
        ASSERT_FALSE(column.isNull());
        EXPECT_NEAR(mmAt(from + darkCentre(column, false, 0)), want, pixel) << "Y = " << y;
    }
}

TEST_F(PrintPlacementTest, PdfPutsEveryLineAtItsMillimetreAtTheRememberedResolution)
{
    ASSERT_TRUE(popplerInstalled()) << PopplerMissing;
    for (const int dpi : {300, 600, 1200}) {
        rememberPdfAt(dpi);
        const QString pdf = path(QStringLiteral("probe-%1.pdf").arg(dpi));
        ASSERT_EQ(cli(QStringLiteral("print"),
                      {QStringLiteral("--no-history"), QStringLiteral("--pdf"), pdf}),
                  0);
        SCOPED_TRACE(dpi);
        expectProbeInPlace(pdf, dpi, {}, {});
    }
}

// The queue with margins reports a printable area inset by 8.5 points across
// and 11.5 points down; the plain queue prints from the paper's corner.
TEST_F(PrintPlacementTest, QueuesPrintFromTheirPrintableCornerAndOnlyTheCalibratedOneIsCorrected)
{
    const QString plain = QStringLiteral("OrvanelPDF");
    const QString margins = QStringLiteral("OrvanelPDFMargins");
    REQUIRE_RESOURCE(
        !QPrinterInfo::printerInfo(plain).isNull() && !QPrinterInfo::printerInfo(margins).isNull(),
        "the print queues OrvanelPDF and OrvanelPDFMargins (scripts/start-cups.sh sets them up)");
    ASSERT_TRUE(popplerInstalled()) << PopplerMissing;

    CurrentPrinter printer;
    ASSERT_TRUE(printer.selectPrinter(margins));
    EXPECT_EQ(printer.unprintableMargins(), QMarginsF(8.5, 11.5, 8.5, 11.5));
    const int dpi = printer.printer().resolution();
    constexpr double MmPerPoint = 25.4 / 72;

    ASSERT_EQ(cli(QStringLiteral("calibrate"),
                  {QStringLiteral("--printer"), margins, QStringLiteral("--set"),
                   QStringLiteral("0.5,-0.3,1.01,0.99")}),
              0);
    const QString corrected = printOnQueue(margins);
    ASSERT_FALSE(corrected.isEmpty()) << "no job from " << margins.toStdString();
    {
        SCOPED_TRACE("calibrated queue with margins");
        expectProbeInPlace(corrected, dpi, {8.5 * MmPerPoint, 0.5, 1.01},
                           {11.5 * MmPerPoint, -0.3, 0.99});
    }
    const QString uncorrected = printOnQueue(plain);
    ASSERT_FALSE(uncorrected.isEmpty()) << "no job from " << plain.toStdString();
    {
        SCOPED_TRACE("plain queue");
        expectProbeInPlace(uncorrected, dpi, {}, {});
    }
    QFile::remove(corrected);
    QFile::remove(uncorrected);
}

// The printer set-up dialog, confirmed with the output sent to a PDF file.
class PdfSetUpDialogs : public ScriptedDialogs
{
public:
    explicit PdfSetUpDialogs(QString file)
        : mFile(std::move(file))
    {}
    bool printerSetup(QPrinter &printer) override
    {
        ScriptedDialogs::printerSetup(printer);
        printer.setOutputFileName(mFile);
        return true;
    }

private:
    QString mFile;
};

TEST_F(PrintPlacementTest, TheWindowPrintsTheSamePageAsTheCommandLine)
{
    ASSERT_TRUE(popplerInstalled()) << PopplerMissing;
    rememberPdfAt(600);
    const QString fromCli = path(QStringLiteral("cli.pdf"));
    ASSERT_EQ(cli(QStringLiteral("print"),
                  {QStringLiteral("--no-history"), QStringLiteral("--pdf"), fromCli}),
              0);

    const QString fromWindow = path(QStringLiteral("window.pdf"));
    PdfSetUpDialogs dialogs(fromWindow);
    {
        MainWindow window(QStringLiteral("quenlo_xe2"), QStringLiteral(ORVANEL_DIST_DIR), &dialogs);
        window.show();
        QApplication::processEvents();
        window.actions().action(QStringLiteral("ActionPrint1"))->trigger();
        window.close();
    }
    const QRect page(0, 0, 1240, 1754); // A4 at 150 dpi
    const QImage cliPage = rasterise(fromCli, 1, 150, page);
    ASSERT_FALSE(cliPage.isNull());
    EXPECT_EQ(rasterise(fromWindow, 1, 150, page), cliPage);
    expectProbeInPlace(fromWindow, 600, {}, {});
}

} // namespace
