/*
 * Turns the compose command line into a label's style lines, printed on standard output or written
 * to a file. parse checks the options into a ComposeRequest and hands back the first problem as
 * text, which run shows with the usage and exit code 2. compose then prepares a session, opens the
 * style with an empty composition, and composes the current data for the given destination or
 * waybill file with options built from the request. The composed lines are read from
 * session.styleLines. Database and conversion failures raised on the way are caught in run and end
 * with exit code 1.
 */
#include "CliSession.h"
#include "CliVerb.h"
#include "CliWaybill.h"

#include "app/UserSettings.h"
#include "store/DatabaseTrouble.h"
#include "store/StoreException.h"
#include "text/ConversionError.h"
#include "text/TextFile.h"

#include <QCommandLineParser>
#include <QFileInfo>
#include <QTextStream>

namespace {

// Shown after every usage error and registered as the verb's one-line usage.
const char *const Usage =
    "compose --edition N STYLE.sle (--data SINGLEDATA.txt | --destination ID) [--sender ID] "
    "[--fixed] [--yen] [--date YYYY-MM-DD] [--no-date] [--out OUT.sle]";

struct ComposeRequest
{
    const EditionInfo *edition = nullptr;
    QString style;
    QString dataFile;
    QString destination;
    QString sender;
    bool fixed = false;
    bool yen = false;
    // Today, not suppressed, unless --date or --no-date change it; both may be given, and then the
    // date is kept but suppressed.
    PrintDate printDate{QDate::currentDate(), false};
    QString out;
};

// One stream on standard error, shared by usageError and run for every message this verb writes
// itself.
QTextStream &err()
{
    static QTextStream stream(stderr);
    return stream;
}

// Writes the problem and the usage; 2 is the exit code for a wrong command line.
int usageError(const QString &text)
{
    err() << "orvanel-cli compose: " << text << "\nusage: orvanel-cli " << Usage << '\n';
    return 2;
}

// On any problem, error holds its text and the result is empty; the checks run in order, so only
// the first problem is told.
std::optional<ComposeRequest> parse(const QStringList &arguments, QString &error)
{
    QCommandLineParser parser;
    const QCommandLineOption edition(QStringLiteral("edition"), {}, QStringLiteral("N"));
    const QCommandLineOption data(QStringLiteral("data"), {}, QStringLiteral("file"));
    const QCommandLineOption destination(QStringLiteral("destination"), {}, QStringLiteral("ID"));
    const QCommandLineOption sender(QStringLiteral("sender"), {}, QStringLiteral("ID"));
    const QCommandLineOption fixed(QStringLiteral("fixed"));
    const QCommandLineOption yen(QStringLiteral("yen"));
    const QCommandLineOption date(QStringLiteral("date"), {}, QStringLiteral("YYYY-MM-DD"));
    const QCommandLineOption noDate(QStringLiteral("no-date"));
    const QCommandLineOption out(QStringLiteral("out"), {}, QStringLiteral("file"));
    parser.addOptions({edition, data, destination, sender, fixed, yen, date, noDate, out});
    parser.addPositionalArgument(QStringLiteral("style"), {});
    // QCommandLineParser takes the first element as the program name, so "compose" is put in front
    // of the verb's own arguments.
    if (!parser.parse(QStringList{QStringLiteral("compose")} + arguments)) {
        error = parser.errorText();
        return std::nullopt;
    }

    ComposeRequest request;
    // A missing --edition gives an empty value, which is refused here like any unlisted number.
    request.edition = CliSession::editionFor(parser.value(edition));
    if (!request.edition) {
        error = QStringLiteral("--edition must be 10, 20, 30, 40, 50 or 60");
        return std::nullopt;
    }
    if (parser.positionalArguments().size() != 1) {
        error = QStringLiteral("exactly one style file is needed");
        return std::nullopt;
    }
    // Exactly one of the two must be set: both given and neither given fail alike.
    if (parser.isSet(data) == parser.isSet(destination)) {
        error = QStringLiteral("give either --data or --destination");
        return std::nullopt;
    }
    // Relative paths are resolved now, against the current directory.
    request.style = QFileInfo(parser.positionalArguments().first()).absoluteFilePath();
    if (parser.isSet(data))
        request.dataFile = QFileInfo(parser.value(data)).absoluteFilePath();
    request.destination = parser.value(destination);
    request.sender = parser.value(sender);
    request.fixed = parser.isSet(fixed);
    request.yen = parser.isSet(yen);
    if (parser.isSet(date)) {
        request.printDate.date = QDate::fromString(parser.value(date), Qt::ISODate);
        if (!request.printDate.date.isValid()) {
            error = QStringLiteral("--date must be a date written YYYY-MM-DD");
            return std::nullopt;
        }
    }
    request.printDate.suppressed = parser.isSet(noDate);
    request.out = parser.value(out);
    return request;
}

// Without a data file the composition reads the address book; without --sender the session's first
// sender is used.
CompositionOptions optionsFor(const ComposeRequest &request, const CliSession &cli)
{
    const AppFolders &folders = cli.folders();
    CompositionOptions options;
    options.addressBook = request.dataFile.isEmpty();
    options.selectedSenderId = request.sender.isEmpty() ? cli.firstSenderId() : request.sender;
    options.fixedItems = request.fixed;
    if (request.fixed) {
        // The fixed texts the main window would show: those of its settings file.
        const UserSettings settings = UserSettings::read(folders.settingsFile(), UserSettings());
        // Copies by position: the i-th item of the settings file becomes itemNames[i].
        for (int i = 0; i < settings.items.size(); ++i)
            options.fixedTexts.itemNames[i] = settings.items.at(i);
        options.fixedTexts.amount = settings.fixKingaku;
    }
    options.yenMark = request.yen;
    options.printDate = request.printDate;
    return options;
}

// False only when the file cannot be written; standard output is written as UTF-8, one line each,
// and always counts as written.
bool writeOutput(const QStringList &lines, const QString &out)
{
    if (!out.isEmpty())
        return TextFile::writeLines(out, lines);
    QTextStream stream(stdout);
    stream.setEncoding(QStringConverter::Utf8);
    for (const QString &line : lines)
        stream << line << '\n';
    return true;
}

// Exit 0 when the lines were written, 1 when the data file is missing, the style does not open or
// the output cannot be written.
int compose(const ComposeRequest &request)
{
    CliSession cli(*request.edition, QStringLiteral("compose"));
    Session &session = cli.session();
    cli.prepare();
    // Checked before the waybill is built, so a mistyped --data fails without opening the style.
    if (!request.dataFile.isEmpty() && !QFileInfo::exists(request.dataFile)) {
        cli.reportShown();
        cli.error(QStringLiteral("no such data file: ") + request.dataFile);
        return 1;
    }

    CliWaybill waybill(cli, request.dataFile);
    if (!waybill.open(request.style))
        return 1;
    // With --data the destination is empty and the composer reads the data file given to
    // CliWaybill.
    waybill.composer.currentData(request.destination, optionsFor(request, cli));
    cli.reportShown();
    if (!writeOutput(session.styleLines, request.out)) {
        cli.error(QStringLiteral("cannot write ") + request.out);
        return 1;
    }
    return 0;
}

// Only StoreException and ConversionError are turned into messages here; anything else thrown by
// compose goes past this function.
int run(const QStringList &arguments)
{
    QString error;
    const std::optional<ComposeRequest> request = parse(arguments, error);
    if (!request)
        return usageError(error);
    try {
        return compose(*request);
    } catch (const StoreException &e) {
        err() << "orvanel-cli compose: " << DatabaseTrouble::message(e) << '\n';
    } catch (const ConversionError &e) {
        err() << "orvanel-cli compose: " << e.message() << '\n';
    }
    return 1;
}

} // namespace

// Registered as a drawing verb, so it runs with a GUI application.
ORVANEL_CLI_VERB(compose, "compose", Usage, run)
