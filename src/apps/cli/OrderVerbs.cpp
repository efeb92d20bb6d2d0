/*
 * Handles the order book from the command line: listing orders, storing slip numbers of printed
 * orders, and writing a shop's shipment confirmation. Each verb hands its options and a body to
 * runVerb, which parses the command line together with --edition, checks the count of positional
 * arguments, prepares a session and runs the body on it. The bodies read and change the orders
 * through OrderBook and OrderSettings, both opened for the session's edition, and answer on
 * standard output, or through cli.error with exit 1 or 2.
 */
#include "CliSession.h"
#include "CliVerb.h"

#include "orders/OrderBook.h"
#include "orders/OrderSettings.h"
#include "orders/ShipmentConfirmation.h"
#include "orders/ShopOrderReader.h"
#include "store/DatabaseTrouble.h"
#include "store/StoreException.h"
#include "exchange/CsvReader.h"

#include <QCommandLineParser>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>

#include <functional>

namespace {

const char *const OrdersUsage = "orders --edition N [--shop SHOP] [--state new|printed|numbered|reported]";
const char *const SlipsUsage = "slips --edition N FILE (lines ORDER_ID,SLIP)";
const char *const ConfirmUsage = "confirm --edition N --shop SHOP --out FILE [--ship-date YYYY-MM-DD] "
                                 "[--carrier NAME] [--again]";

// Turns CRLF line breaks into spaces, so a multi-line message prints as one line.
QString oneLine(QString text)
{
    return text.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
}

// Parses the verb's options, then runs body on the prepared session; the
// exit code is body's, 2 for bad arguments, 1 for a database fault.
int runVerb(const char *verb, const char *usage, const QStringList &arguments,
            const QList<QCommandLineOption> &options, int positionals,
            const std::function<int(QCommandLineParser &, CliSession &)> &body)
{
    QTextStream err(stderr);
    QCommandLineParser parser;
    const QCommandLineOption edition(QStringLiteral("edition"), {}, QStringLiteral("N"));
    parser.addOption(edition);
    parser.addOptions(options);
    const EditionInfo *info = nullptr;
    if (parser.parse(QStringList{QString::fromLatin1(verb)} + arguments))
        info = CliSession::editionFor(parser.value(edition));
    // A null info means a failed parse or an unknown edition; then errorText is written, otherwise
    // the count of positional arguments was wrong.
    if (!info || parser.positionalArguments().size() != positionals) {
        err << "orvanel-cli " << verb << ": "
            << (info ? QStringLiteral("wrong number of arguments") : parser.errorText())
            << "\nusage: orvanel-cli " << usage << '\n';
        return 2;
    }
    // The session is named after the verb and prepared inside the try, so a database fault while
    // preparing also ends with exit 1.
    CliSession cli(*info, QString::fromLatin1(verb));
    try {
        cli.prepare();
        return body(parser, cli);
    } catch (const StoreException &e) {
        cli.error(DatabaseTrouble::message(e));
        return 1;
    }
}

// ORDER_ID, SHOP, STATE, DESTINATION_ID and SLIP of each order, tab separated.
int listOrders(const QStringList &arguments)
{
    const QCommandLineOption shop(QStringLiteral("shop"), {}, QStringLiteral("SHOP"));
    const QCommandLineOption state(QStringLiteral("state"), {}, QStringLiteral("STATE"));
    return runVerb("orders", OrdersUsage, arguments, {shop, state}, 0,
                   [&](QCommandLineParser &parser, CliSession &cli) {
                       std::optional<OrderState> wanted;
                       if (parser.isSet(state)) {
                           // A word that names no state ends with exit 2, told only after the
                           // session was prepared.
                           wanted = OrderStates::fromWord(parser.value(state));
                           if (!wanted) {
                               cli.error(QStringLiteral("unknown state '%1'").arg(parser.value(state)));
                               return 2;
                           }
                       }
                       QTextStream out(stdout);
                       OrderBook book(cli.session().stores().members, cli.session().editionCode());
                       for (const OrderBook::Entry &entry : book.entries(parser.value(shop), wanted))
                           out << QStringList{entry.number, entry.shop,
                                              OrderStates::word(entry.state),
                                              entry.destinationId, entry.slip}
                                      .join(u'\t')
                               << '\n';
                       return 0;
                   });
}

// Slip numbers of printed orders, all or none.
int readSlips(const QStringList &arguments)
{
    return runVerb(
        "slips", SlipsUsage, arguments, {}, 1, [&](QCommandLineParser &parser, CliSession &cli) {
            QFile file(parser.positionalArguments().first());
            if (!file.open(QIODevice::ReadOnly)) {
                cli.error(QStringLiteral("cannot read ") + file.fileName());
                return 1;
            }
            // UTF-8 or CP932, as a script or a spreadsheet writes it.
            const CsvTable table = CsvReader::read(file.readAll());
            if (!table.error.isEmpty()) {
                cli.error(oneLine(table.error) + QStringLiteral(" 何も登録していません。"));
                return 1;
            }
            QList<OrderBook::SlipLine> lines;
            // Rows whose fields are all blank are skipped; i + 1 keeps the reported row number the
            // file's own, blank rows counted.
            for (int i = 0; i < table.rows.size(); ++i) {
                const QStringList &row = table.rows[i];
                if (row.join(QString()).trimmed().isEmpty())
                    continue;
                // A row with other than two fields stops the verb with its row number; nothing is
                // stored.
                if (row.size() != 2) {
                    cli.error(QStringLiteral("%1行目: 「受注番号,伝票番号」の形ではありません。"
                                             "何も登録していません。")
                                  .arg(i + 1));
                    return 1;
                }
                lines.append({i + 1, row[0].trimmed(), row[1].trimmed()});
            }
            const int edition = cli.session().editionCode();
            OrderBook book(cli.session().stores().members, edition);
            // The edition's check-digit setting goes with the slips; a non-empty refusal means
            // none of them were stored.
            const QString refusal = book.assignSlips(
                lines, OrderSettings(cli.folders().confFolder(), edition).slipCheckDigit());
            if (!refusal.isEmpty()) {
                cli.error(refusal + QStringLiteral(" 何も登録していません。"));
                return 1;
            }
            // The count is of the lines read from the file.
            QTextStream(stdout) << lines.size() << " slip numbers stored\n";
            return 0;
        });
}

// The shop's shipment confirmation of the orders not reported yet.
int confirm(const QStringList &arguments)
{
    const QCommandLineOption shop(QStringLiteral("shop"), {}, QStringLiteral("SHOP"));
    const QCommandLineOption out(QStringLiteral("out"), {}, QStringLiteral("FILE"));
    const QCommandLineOption shipDate(QStringLiteral("ship-date"), {}, QStringLiteral("DATE"));
    const QCommandLineOption carrier(QStringLiteral("carrier"), {}, QStringLiteral("NAME"));
    const QCommandLineOption again(QStringLiteral("again"));
    return runVerb(
        "confirm", ConfirmUsage, arguments, {shop, out, shipDate, carrier, again}, 0,
        [&](QCommandLineParser &parser, CliSession &cli) {
            // Checked in the body, after the session was prepared; a missing option still exits
            // with 2.
            if (!parser.isSet(shop) || !parser.isSet(out)) {
                cli.error(QStringLiteral("--shop and --out are needed"));
                return 2;
            }
            // Today unless --ship-date gives a valid YYYY-MM-DD date.
            QDate date = QDate::currentDate();
            if (parser.isSet(shipDate)) {
                date = QDate::fromString(parser.value(shipDate), Qt::ISODate);
                if (!date.isValid()) {
                    cli.error(QStringLiteral("--ship-date is YYYY-MM-DD"));
                    return 2;
                }
            }
            const int edition = cli.session().editionCode();
            OrderSettings settings(cli.folders().confFolder(), edition);
            // Set before the carrier is read back below, so a given --carrier is the one used for
            // this confirmation.
            if (parser.isSet(carrier))
                settings.setCarrier(parser.value(shop), parser.value(carrier));
            OrderBook book(cli.session().stores().members, edition);
            const std::unique_ptr<WorkProgress> progress = cli.dialogs().progress();
            // The output path is made absolute; --again is passed on as given.
            const ShipmentConfirmation::Result result = ShipmentConfirmation::make(
                book, parser.value(shop), settings.carrier(parser.value(shop)),
                QFileInfo(parser.value(out)).absoluteFilePath(), date, parser.isSet(again),
                progress.get());
            // A stopped run and a refusal both end with exit 1, the refusal flattened to one line.
            if (result.stopped) {
                cli.error(ShipmentConfirmation::stoppedText());
                return 1;
            }
            if (!result.refusal.isEmpty()) {
                cli.error(oneLine(result.refusal));
                return 1;
            }
            // With no order to report no file is written, and the verb still exits 0.
            QTextStream(stdout) << (result.orders == 0
                                        ? QStringLiteral("no orders to report; no file written\n")
                                        : QStringLiteral("%1 orders reported\n").arg(result.orders));
            return 0;
        });
}

} // namespace

// Three verbs, each with its own usage, all drawing.
ORVANEL_CLI_VERB(ordersVerb, "orders", OrdersUsage, listOrders)
ORVANEL_CLI_VERB(slipsVerb, "slips", SlipsUsage, readSlips)
ORVANEL_CLI_VERB(confirmVerb, "confirm", ConfirmUsage, confirm)
