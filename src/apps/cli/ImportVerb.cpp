/*
 * Imports destinations, and orders of a shop's order file, from a CSV file into the edition's
 * stores. The file is read and parsed before any session exists, so an unreadable or malformed
 * file fails without preparing one. mappingFor then chooses how columns map to fields,
 * ImportRowCheck checks and mends every row, and only when no row is refused does CsvImport write.
 * The verb ends with a summary of what was added, found and merged, and for a shop file what
 * became of its orders.
 */
#include "CliSession.h"
#include "CliVerb.h"

#include "app/WorkProgress.h"
#include "exchange/CsvImport.h"
#include "exchange/CsvReader.h"
#include "exchange/ImportMapping.h"
#include "exchange/ImportRowCheck.h"
#include "orders/ShopOrderReader.h"
#include "store/DatabaseTrouble.h"
#include "store/StoreException.h"

#include <QCommandLineParser>
#include <QFile>
#include <QTextStream>

namespace {

const char *const Usage = "import --edition N FILE.csv [--preset NAME | --mapping FILE] [--new]";

// Empty when the file cannot be opened; its bytes are taken as UTF-8.
std::optional<QString> readText(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return QString::fromUtf8(file.readAll());
}

// Without --preset or --mapping: the program's own export and a shop's order
// file by their headers, else the mapping the CSV editor last used in this
// edition, else the preset that knows the most of the columns by their names.
// A shop file comes before the last mapping, which may have been made for
// another shop's columns.
std::optional<ImportMapping> mappingFor(const QCommandLineParser &parser, const CsvTable &table,
                                        const AppFolders &folders, QString &error)
{
    // The first row, or an empty list for a file without rows.
    const QStringList header = table.rows.value(0);
    if (parser.isSet(QStringLiteral("preset"))) {
        const QString name = parser.value(QStringLiteral("preset"));
        // A preset that does not fit the header leaves error naming every preset, so the user can
        // pick another.
        auto mapping = ImportMapping::preset(name, header);
        if (!mapping)
            error = QStringLiteral("preset '%1' does not fit the header (presets: %2)")
                        .arg(name, ImportMapping::presetNames().join(QStringLiteral(", ")));
        return mapping;
    }
    const bool given = parser.isSet(QStringLiteral("mapping"));
    if (!given) {
        if (auto own = ImportMapping::forOwnExport(header))
            return own;
        if (!ShopOrderReader::shopOf(header).isEmpty())
            return ImportMapping::byColumnNames(header);
    }
    // With --mapping its file; otherwise the remembered mapping in the conf folder.
    const QString path = given ? parser.value(QStringLiteral("mapping"))
                               : folders.confFolder() + u'/' + ImportMapping::rememberedFileName();
    const std::optional<QString> text = readText(path);
    // No remembered mapping: the column names are tried before giving up.
    if (!text && !given) {
        if (auto byNames = ImportMapping::byColumnNames(header))
            return byNames;
    }
    // Reached without a text when --mapping cannot be read, or when neither a remembered mapping
    // nor the column names gave one.
    if (!text) {
        error = given ? QStringLiteral("cannot read ") + path
                      : QStringLiteral("no mapping: give --preset or --mapping");
        return std::nullopt;
    }
    // fromText may still fail against this header, and then fills error itself.
    return ImportMapping::fromText(*text, header, &error);
}

// The file's rows checked and mended as the CSV editor does, then imported as
// "CSVファイルから取り込む" imports them; with --new a row whose name exists
// adds a second destination. Any refused row stops the import before it writes.
int run(const QStringList &arguments)
{
    QTextStream out(stdout);
    QTextStream err(stderr);
    QCommandLineParser parser;
    const QCommandLineOption edition(QStringLiteral("edition"), {}, QStringLiteral("N"));
    parser.addOptions({edition,
                       {QStringLiteral("preset"), {}, QStringLiteral("NAME")},
                       {QStringLiteral("mapping"), {}, QStringLiteral("FILE")},
                       {QStringLiteral("new"), {}}});
    // Stays null when parsing fails or the edition is unknown; both end with the usage and exit 2.
    const EditionInfo *info = nullptr;
    if (parser.parse(QStringList{QStringLiteral("import")} + arguments))
        info = CliSession::editionFor(parser.value(edition));
    if (!info || parser.positionalArguments().size() != 1) {
        err << "orvanel-cli import: "
            << (info ? QStringLiteral("one CSV file is needed") : parser.errorText())
            << "\nusage: orvanel-cli " << Usage << '\n';
        return 2;
    }

    // Read before the session is made, so a missing file costs no start-up.
    const QString csvPath = parser.positionalArguments().first();
    QFile csv(csvPath);
    if (!csv.open(QIODevice::ReadOnly)) {
        err << "orvanel-cli import: cannot read " << csvPath << '\n';
        return 1;
    }
    const CsvTable table = CsvReader::read(csv.readAll());
    // The reader's message may span lines; CRLFs become spaces so it prints as one line.
    if (!table.error.isEmpty()) {
        err << "orvanel-cli import: " << csvPath << ": "
            << QString(table.error).replace(QStringLiteral("\r\n"), QStringLiteral(" "))
            << " nothing imported\n";
        return 1;
    }

    CliSession cli(*info, QStringLiteral("import"));
    try {
        cli.prepare();
        QString error;
        const std::optional<ImportMapping> mapping =
            mappingFor(parser, table, cli.folders(), error);
        // A missing or unfitting mapping counts as a wrong command line: exit 2.
        if (!mapping) {
            cli.error(error);
            return 2;
        }
        // With a header the data start at the second row; the row numbers told are 1-based file
        // rows, so with a header checked row 0 is "row 2".
        const int first = mapping->hasHeader() ? 1 : 0;
        const QList<ImportRowCheck::CheckedRow> checkedRows =
            ImportRowCheck::checkRows(*mapping, table.rows.mid(first));
        QList<CsvImport::Line> lines;
        QStringList refusals;
        int repaired = 0;
        int merged = 0;
        for (int r = 0; r < checkedRows.size(); ++r) {
            const ImportRowCheck::CheckedRow &checked = checkedRows[r];
            if (!checked.refusals.isEmpty())
                refusals.append(QStringLiteral("row %1: ").arg(r + first + 1) +
                                checked.refusals.join(QStringLiteral("; ")));
            // Counted for every checked row, importable or not.
            merged += checked.partOfRow >= 0 ? 1 : 0;
            // Rows that are not importable stay out of lines; refused ones were already noted
            // above.
            if (!checked.importable())
                continue;
            // Only importable rows that needed repairs count as mended.
            repaired += checked.repairs.isEmpty() ? 0 : 1;
            lines.append({checked.fields, r + first + 1});
        }
        // One refusal stops the whole import: every refused row is listed, then the count, and
        // nothing has been written.
        if (!refusals.isEmpty()) {
            for (const QString &refusal : refusals)
                err << refusal << '\n';
            // Flushed before cli.error so the listed rows come out ahead of its message.
            err.flush();
            cli.error(QStringLiteral("%1 of %2 rows refused; nothing imported")
                          .arg(refusals.size())
                          .arg(checkedRows.size()));
            return 1;
        }
        // Edition code, the --new flag, the first sender, and no orders yet.
        CsvImport::Options options{info->code, parser.isSet(QStringLiteral("new")),
                                   cli.firstSenderId(), {}};
        // Orders are read only from a file with a header; shopOf gives an empty shop for a header
        // that is no shop's, and the order summary below is then left out.
        if (mapping->hasHeader()) {
            const QStringList &header = table.rows.first();
            options.orders.shop = ShopOrderReader::shopOf(header);
            options.orders.orders = ShopOrderReader::read(options.orders.shop, header,
                                                          table.rows.mid(first), first + 1);
        }
        const std::unique_ptr<WorkProgress> progress = cli.dialogs().progress();
        const CsvImport::Result result =
            CsvImport(cli.session().stores().address, cli.session().stores().members)
                .run(lines, options, progress.get());
        // A refusal while importing names the file row CsvImport reports, its text flattened to
        // one line.
        if (result.refusal) {
            cli.error(QStringLiteral("row %1: %2")
                          .arg(result.refusedLine)
                          .arg(QString(*result.refusal)
                                   .replace(QStringLiteral("\r\n"), QStringLiteral(" "))));
            return 1;
        }
        if (result.failure) {
            cli.error(
                QString(*result.failure).replace(QStringLiteral("\r\n"), QStringLiteral(" ")));
            return 1;
        }
        // "0 refused" is written as it stands: any refusal already ended the verb above.
        out << QStringLiteral("%1 rows (%2 mended): %3 destinations added, %4 rows found their "
                              "destination, %5 merged into their order, %6 without a name not "
                              "imported, 0 refused; %7 settings added, %8 settings replaced\n")
                   .arg(checkedRows.size())
                   .arg(repaired)
                   .arg(result.destinationsAdded)
                   .arg(result.destinationsFound)
                   .arg(merged)
                   .arg(result.rowsWithoutName)
                   .arg(result.settingsAdded)
                   .arg(result.settingsReplaced);
        if (!options.orders.shop.isEmpty()) {
            // Orders already kept count as unchanged; updated ones are those that got a new
            // destination.
            out << QStringLiteral("orders of %1: %2 added, %3 already kept, %4 with a new "
                                  "destination\n")
                       .arg(options.orders.shop)
                       .arg(result.orders.added)
                       .arg(result.orders.unchanged)
                       .arg(result.orders.updated);
            // Orders whose label was printed keep their destination; each such order is told on
            // its own line.
            for (const QString &number : result.orders.changedAfterPrint)
                out << QStringLiteral("order %1: the destination changed after its label was "
                                      "printed; not changed\n")
                           .arg(number);
        }
    } catch (const StoreException &e) {
        cli.error(DatabaseTrouble::message(e));
        return 1;
    }
    return 0;
}

} // namespace

// Registered as a verb that draws nothing, so it runs without a GUI application.
ORVANEL_CLI_VERB_WITHOUT_DRAWING(importVerb, "import", Usage, run)
