/*
 * Runs the "calibrate" verb. It parses the options, requires exactly one action, and then does one
 * of four things: prints the calibration sheet on the named printer, shows or clears that
 * printer's stored correction, or parses and stores a new one through PrinterCalibrations. A wrong
 * command line returns 2 with the usage on standard error. A failure to print or write returns 1
 * through CliSession::error. Every option is checked before the CliSession is built, so a wrong
 * command line touches no folder.
 */
#include "CliSession.h"
#include "CliVerb.h"

#include "printing/CalibrationCommand.h"
#include "printing/CurrentPrinter.h"
#include "render/PrinterCalibrations.h"
#include "text/ConversionError.h"

#include <QCommandLineParser>
#include <QTextStream>

namespace {

const char *const Usage = "calibrate --edition N --printer NAME "
                          "(--print | --set DX,DY,SX,SY | --show | --clear)";

const char *const Help = R"(Keeps a printer's correction of where it prints, as the window's
"印刷位置の校正…" does: every print on that printer, from the window or from
"orvanel-cli print", moves and scales the form by it; the preview does not.

  --print            print the calibration sheet on the printer, uncorrected
  --set DX,DY,SX,SY  offsets across and down in mm and scales across
                     and down (0.98 to 1.02): a position X prints at DX + SX × X
  --show             print the printer's correction
  --clear            remove the printer's correction

Exits with 0 when done, 1 when it failed (told on standard error), 2 for a
wrong command line.
)";

int calibrate(const QStringList &arguments)
{
    QTextStream out(stdout);
    QTextStream err(stderr);
    QCommandLineParser parser;
    const QCommandLineOption help(QStringLiteral("help"));
    const QCommandLineOption edition(QStringLiteral("edition"), {}, QStringLiteral("N"));
    const QCommandLineOption printerName(QStringLiteral("printer"), {}, QStringLiteral("name"));
    const QCommandLineOption print(QStringLiteral("print"));
    const QCommandLineOption set(QStringLiteral("set"), {}, QStringLiteral("values"));
    const QCommandLineOption show(QStringLiteral("show"));
    const QCommandLineOption clear(QStringLiteral("clear"));
    parser.addOptions({help, edition, printerName, print, set, show, clear});
    const auto usageError = [&](const QString &text) {
        err << "orvanel-cli calibrate: " << text << "\nusage: orvanel-cli " << Usage << '\n';
        return 2;
    };
    // QCommandLineParser takes the first element as the program name, so "calibrate" is put in
    // front of the verb's own arguments.
    if (!parser.parse(QStringList{QStringLiteral("calibrate")} + arguments))
        return usageError(parser.errorText());
    // Help is checked first, so --help works without --edition or --printer.
    if (parser.isSet(help)) {
        out << "usage: orvanel-cli " << Usage << "\n\n" << Help;
        return 0;
    }
    // editionFor gives null for an empty, non-numeric or unknown code.
    const EditionInfo *info = CliSession::editionFor(parser.value(edition));
    if (!info)
        return usageError(QStringLiteral("--edition must be 10, 20, 30, 40, 50 or 60"));
    const QString device = parser.value(printerName);
    if (device.isEmpty())
        return usageError(QStringLiteral("give the printer with --printer NAME"));
    // Each action counts once: "--show --clear" gives 2 and no action gives 0, and both are usage
    // errors.
    const int actions = int(parser.isSet(print)) + int(parser.isSet(set)) +
                        int(parser.isSet(show)) + int(parser.isSet(clear));
    if (actions != 1)
        return usageError(QStringLiteral("give one of --print, --set, --show and --clear"));

    CliSession cli(*info, QStringLiteral("calibrate"));
    // The folders are prepared before the calibrations are read, so the calibration file's folder
    // is in place before --set or --clear writes to it.
    cli.session().folders().prepare();
    PrinterCalibrations calibrations = cli.calibrations();

    if (parser.isSet(print)) {
        CurrentPrinter printer;
        printer.DevModeLoadFromFile(cli.folders().printerSettingsFile(), cli.dialogs());
        // Anything shown while loading the saved printer settings is written to standard error
        // here, before the redirect can fail.
        cli.reportShown();
        // The loaded settings are pointed at the named device; a name with no installed printer
        // gives 1.
        if (!printer.redirectTo(device)) {
            cli.error(QStringLiteral("no printer named '%1' is installed").arg(device));
            return 1;
        }
        if (!CalibrationCommand::printSheet(printer, QStringLiteral("印刷位置の校正"))) {
            cli.error(QStringLiteral("the calibration sheet could not be printed on ") + device);
            return 1;
        }
        out << "printed the calibration sheet on " << device << '\n';
        return 0;
    }
    if (parser.isSet(show)) {
        const PrinterCalibration c = calibrations.forPrinter(device);
        // An identity correction is reported as no calibration rather than as zero offsets and
        // unit scales.
        if (c.isIdentity())
            out << device << ": no calibration\n";
        else
            out << device << ": offset " << c.offsetXmm.toText(1) << ", " << c.offsetYmm.toText(1)
                << " mm, scale " << c.scaleX.toText(4) << ", " << c.scaleY.toText(4) << '\n';
        return 0;
    }
    if (parser.isSet(clear)) {
        if (!calibrations.clear(device)) {
            cli.error(QStringLiteral("cannot write ") + calibrations.path());
            return 1;
        }
        return 0;
    }

    // "0.5,-1,1,0.99" splits into four parts, while "1,2,1" gives three and is rejected below.
    const QStringList values = parser.value(set).split(u',');
    PrinterCalibration c;
    try {
        // A wrong count is raised as a ConversionError, so it shares the usage message of a number
        // that does not parse.
        if (values.size() != 4)
            throw ConversionError(parser.value(set));
        // The order is the one the help gives: offset across, offset down, scale across, scale
        // down.
        c = {Fixed4::parse(values.at(0)), Fixed4::parse(values.at(1)), Fixed4::parse(values.at(2)),
             Fixed4::parse(values.at(3))};
    } catch (const ConversionError &) {
        return usageError(QStringLiteral("--set takes four numbers: DX,DY,SX,SY"));
    }
    // Values that isPlausible rejects are a usage error (2), not a write failure, and nothing is
    // stored.
    if (!c.isPlausible())
        return usageError(QStringLiteral("the scales must lie from 0.98 to 1.02"));
    // Only a failed write of the calibration file returns 1.
    if (!calibrations.set(device, c)) {
        cli.error(QStringLiteral("cannot write ") + calibrations.path());
        return 1;
    }
    return 0;
}

} // namespace

ORVANEL_CLI_VERB(calibrate, "calibrate", Usage, calibrate)
