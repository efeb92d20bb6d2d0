#include "app/ScriptedDialogs.h"
#include "mainwindow/MainActions.h"
#include "mainwindow/MainWindow.h"
#include "printing/CurrentPrinter.h"
#include "render/PrinterSettingsFile.h"
#include "support/PrintedPdf.h"
#include "support/RequiredResource.h"
#include "support/TempDataHome.h"
#include "text/TextFile.h"
#include "waybill/SingleDataFile.h"
#include "waybill/SingleDataLine.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace {

using namespace PrintedPdf;

// A probe form of thin lines at known millimetres on A4: vertical lines
// crossing the row Y = 120 and horizontal lines crossing the column X = 120,
// no offset. Landscape, the page is only 210 mm high.
const QList<double> Verticals = {10, 25.3, 50, 100, 150, 175.75, 190};
const QList<double> PortraitHorizontals = {10, 50, 150, 200, 280};
const QList<double> LandscapeHorizontals = {10, 50, 150, 190};
constexpr double ProbeRow = 120;
constexpr double ProbeColumn = 120;

const QList<double> &horizontals(bool landscape)
{
    return landscape ? LandscapeHorizontals : PortraitHorizontals;
}

QStringList probeForm(bool landscape = false)
{
    QStringList lines{
        QStringLiteral("header;Ver1.2;0;0;9;%1;501;110;0;0;;").arg(landscape ? 1 : 0)};
    for (const double x : Verticals)
        lines << QStringLiteral("0;0;0;0;line;%1;115;%1;125;0;実線;0;0;").arg(x);
    for (const double y : horizontals(landscape))
        lines << QStringLiteral("0;0;0;0;line;110;%1;130;%1;0;実線;0;0;").arg(y);
    return lines;
}

// An edition's program and form. The queue's backend names each job's file
// after the program, so tests that may run side by side print as different
// editions and never take each other's job.
struct EditionFiles
{
    QString code;
    QString program;
    QString style;
};
const EditionFiles Quenlo{QStringLiteral("50"), QStringLiteral("quenlo_xe2"),
                          QStringLiteral("quenlo.sle")};
const EditionFiles Orbeni{QStringLiteral("20"), QStringLiteral("orbeni_xe2"),
                          QStringLiteral("orbeni.sle")};

// An edition's data home (edition 50 unless told) holding the probe form and,
// when asked, printer settings.
class PrintPlacementTest : public ::testing::Test
{
protected:
    explicit PrintPlacementTest(EditionFiles edition = Quenlo)
        : mEdition(std::move(edition))
    {
        QDir().mkpath(work(QStringLiteral("style")));
        QDir().mkpath(work(QStringLiteral("conf")));
        TextFile::writeLines(styleFile(), probeForm());
        // A saved waybill to print: the window refuses one without name or address.
        QStringList waybill(SingleDataLine::LineCount);
        waybill[SingleDataLine::Name] = QStringLiteral("山田太郎");
        SingleDataFile::write(work(QStringLiteral("conf/singledata.txt")), waybill);
    }

    QString styleFile() const { return work(QStringLiteral("style/") + mEdition.style); }

    void rememberPdfAt(int dpi)
    {
        PrinterSettings settings;
        settings.resolution = dpi;
        remember(settings);
    }

    void remember(const PrinterSettings &settings)
    {
        ASSERT_TRUE(PrinterSettingsFile::write(
            work(QStringLiteral("conf/") + mEdition.program + QStringLiteral(".prt")), settings));
    }

    // orvanel-cli with the verb and its arguments for the edition; its exit code.
    int cli(const QString &verb, const QStringList &arguments)
    {
        QProcess process;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_DATA_HOME"), mHome.path());
        process.setProcessEnvironment(env);
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process.start(QStringLiteral(ORVANEL_DIST_DIR "/orvanel-cli"),
                      QStringList{verb, QStringLiteral("--edition"), mEdition.code} + arguments);
        if (!process.waitForFinished(120000))
            return -1;
        return process.exitCode();
    }

    // Prints the probe on a queue and gives the file its backend wrote.
    QString printOnQueue(const QString &queue)
    {
        const QString folder = queueOutputFolder();
        const QStringList before = jobFiles(folder, mEdition.program);
        if (cli(QStringLiteral("print"), {QStringLiteral("--no-history"), QStringLiteral("--force"),
                                          QStringLiteral("--printer"), queue}) != 0)
            return {};
        return waitForNewJob(folder, mEdition.program, before);
    }

    QString path(const QString &name) const { return mHome.path() + u'/' + name; }
    QString work(const QString &name) const
    {
        return path(QStringLiteral("orvanel/") + mEdition.program + u'/' + name);
    }

    EditionFiles mEdition;
    TempDataHome mHome;
};

struct Axis
{
    double insetMm = 0;  // the printable area's corner from the paper's edge
    double offsetMm = 0; // a calibration's offset and scale
    double scale = 1;
};

// Where a position on the page (mm) lands on the PDF's page as a viewer shows
// it (mm from its top-left corner).
using PlaceOnPaper = std::function<QPointF(double x, double y)>;

// Every probe line lies, to a device pixel of the printer, where `place` puts
// it; a line may run across the PDF's page when the page was turned onto it.
void expectProbeAt(const QString &pdf, int printerDpi, const PlaceOnPaper &place, bool landscape)
{
    const int dpi = std::max(600, printerDpi);
    const double pixel = 25.4 / printerDpi + 25.4 / dpi;
    const auto mmAt = [dpi](double pixels) { return pixels * 25.4 / dpi; };
    const auto pixelAt = [dpi](double mm) { return int(std::lround(mm * dpi / 25.4)); };
    // The line through `at` and `along`, measured across its direction near `at`.
    const auto expectLine = [&](QPointF at, QPointF along, const std::string &what) {
        const bool runsDown = std::abs(along.x() - at.x()) < std::abs(along.y() - at.y());
        const double want = runsDown ? at.x() : at.y();
        const int from = pixelAt(want) - 40;
        const QImage strip = rasterise(pdf, 1, dpi,
                                       runsDown ? QRect(from, pixelAt(at.y()), 80, 1)
                                                : QRect(pixelAt(at.x()), from, 1, 80));
        ASSERT_FALSE(strip.isNull()) << what;
        EXPECT_NEAR(mmAt(from + darkCentre(strip, runsDown, 0)), want, pixel) << what;
    };
    for (const double x : Verticals)
        expectLine(place(x, ProbeRow), place(x, ProbeRow + 1), "X = " + std::to_string(x));
    for (const double y : horizontals(landscape))
        expectLine(place(ProbeColumn, y), place(ProbeColumn + 1, y), "Y = " + std::to_string(y));
}

// The page upright on the PDF: each position at the printable area's corner
// plus the position, corrected by the axis' calibration.
void expectProbeInPlace(const QString &pdf, int printerDpi, Axis across, Axis down,
                        bool landscape = false)
{
    const auto expected = [](const Axis &axis, double position) {
        return axis.insetMm + axis.offsetMm + axis.scale * position;
    };
    expectProbeAt(
        pdf, printerDpi,
        [&](double x, double y) { return QPointF(expected(across, x), expected(down, y)); },
        landscape);
}

TEST_F(PrintPlacementTest, PdfPutsEveryLineAtItsMillimetreAtTheRememberedResolution)
{
    ASSERT_TRUE(popplerInstalled()) << PopplerMissing;
    for (const int dpi : {300, 600, 1200}) {
        rememberPdfAt(dpi);
        const QString pdf = path(QStringLiteral("probe-%1.pdf").arg(dpi));
        ASSERT_EQ(
            cli(QStringLiteral("print"), {QStringLiteral("--no-history"), QStringLiteral("--force"),
                                          QStringLiteral("--pdf"), pdf}),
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

// The queue whose four margins differ: left 5.5, top 14, right 9 and bottom
// 20 points on A4 as the paper stands in the printer. A landscape page is
// turned on that paper, and its printable corner with it; the PDF the queue
// writes is the paper, with the turn a viewer gives it to show the page upright.
class TurnedPagePlacementTest : public PrintPlacementTest
{
protected:
    TurnedPagePlacementTest()
        : PrintPlacementTest(Orbeni)
    {}
};

TEST_F(TurnedPagePlacementTest, PrintableCornerTurnsWithTheLandscapePage)
{
    const QString uneven = QStringLiteral("OrvanelPDFUneven");
    REQUIRE_RESOURCE(!QPrinterInfo::printerInfo(uneven).isNull(),
                     "the print queue OrvanelPDFUneven (scripts/start-cups.sh sets it up)");
    ASSERT_TRUE(popplerInstalled()) << PopplerMissing;
    const QMarginsF paper(5.5, 14, 9, 20);
    {
        CurrentPrinter printer;
        ASSERT_TRUE(printer.selectPrinter(uneven));
        ASSERT_EQ(printer.unprintableMargins(), paper);
    }
    constexpr double MmPerPoint = 25.4 / 72;
    const double paperHeightMm = 842 * MmPerPoint;

    for (const bool landscape : {false, true}) {
        TextFile::writeLines(styleFile(), probeForm(landscape));
        for (const int dpi : {300, 600}) {
            SCOPED_TRACE(
                QStringLiteral("%1 at %2 dpi")
                    .arg(landscape ? QStringLiteral("landscape") : QStringLiteral("portrait"))
                    .arg(dpi)
                    .toStdString());
            PrinterSettings settings;
            settings.printerName = uneven;
            settings.orientation = landscape ? QPageLayout::Landscape : QPageLayout::Portrait;
            settings.resolution = dpi;
            remember(settings);
            const QString pdf = printOnQueue(uneven);
            ASSERT_FALSE(pdf.isEmpty()) << "no job from " << uneven.toStdString();
            const auto mm = [](double points) { return points * MmPerPoint; };
            switch (const int rotation = PrintedPdf::rotation(pdf)) {
            case 0:
                if (!landscape) {
                    expectProbeInPlace(pdf, dpi, {mm(paper.left())}, {mm(paper.top())});
                    break;
                }
                // The page lies on the paper turned a quarter anticlockwise, as
                // the print system turns landscape pages: its X runs up from the
                // paper's bottom edge and its Y rightward from the left edge.
                expectProbeAt(
                    pdf, dpi,
                    [&](double x, double y) {
                        return QPointF(mm(paper.left()) + y,
                                       paperHeightMm - mm(paper.bottom()) - x);
                    },
                    true);
                break;
            case 90: // that paper shown turned clockwise, the page upright
                ASSERT_TRUE(landscape);
                expectProbeInPlace(pdf, dpi, {mm(paper.bottom())}, {mm(paper.left())}, true);
                break;
            default:
                FAIL() << "the page came out turned by " << rotation;
            }
            QFile::remove(pdf);
        }
    }
}

// The printer set-up dialog, confirmed with the output sent to a PDF file.
class PdfSetUpDialogs : public ScriptedDialogs
{
public:
    // The probe is a name and lines, no address: it prints past the check.
    explicit PdfSetUpDialogs(QString file)
        : mFile(std::move(file))
    {
        answerFindingsAlways(FindingsAnswer::Action::PrintAnyway);
    }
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
    ASSERT_EQ(
        cli(QStringLiteral("print"), {QStringLiteral("--no-history"), QStringLiteral("--force"),
                                      QStringLiteral("--pdf"), fromCli}),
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

// What the offset fields show is saved in the form's header, comes back at
// the next start and prints, to the tenth of a millimetre.
TEST_F(PrintPlacementTest, WholeFormOffsetsComeBackAtTheNextStartAndPrintToTheTenth)
{
    ASSERT_TRUE(popplerInstalled()) << PopplerMissing;
    rememberPdfAt(600);
    const struct
    {
        const char *x, *y;
    } cases[] = {{"3", "2.9"}, {"2.9", "-1.5"}, {"-1.5", "3"}};
    for (const auto &c : cases) {
        const QString x = QString::fromLatin1(c.x);
        const QString y = QString::fromLatin1(c.y);
        SCOPED_TRACE((x + u' ' + y).toStdString());
        {
            ScriptedDialogs dialogs;
            MainWindow window(QStringLiteral("quenlo_xe2"), QStringLiteral(ORVANEL_DIST_DIR),
                              &dialogs);
            window.show();
            QApplication::processEvents();
            window.findChild<QLineEdit *>(QStringLiteral("ofxbox"))->setText(x);
            window.findChild<QLineEdit *>(QStringLiteral("ofybox"))->setText(y);
            window.close();
        }
        const QStringList header = TextFile::readLines(styleFile()).lines.value(0).split(u';');
        EXPECT_EQ(header.value(2), x);
        EXPECT_EQ(header.value(3), y);

        const QString pdf = path(QStringLiteral("offset.pdf"));
        QFile::remove(pdf);
        PdfSetUpDialogs dialogs(pdf);
        MainWindow window(QStringLiteral("quenlo_xe2"), QStringLiteral(ORVANEL_DIST_DIR), &dialogs);
        window.show();
        QApplication::processEvents();
        EXPECT_EQ(window.findChild<QLineEdit *>(QStringLiteral("ofxbox"))->text(), x);
        EXPECT_EQ(window.findChild<QLineEdit *>(QStringLiteral("ofybox"))->text(), y);
        window.actions().action(QStringLiteral("ActionPrint1"))->trigger();
        window.close();
        expectProbeInPlace(pdf, 600, {0, x.toDouble()}, {0, y.toDouble()});
    }
}

} // namespace
