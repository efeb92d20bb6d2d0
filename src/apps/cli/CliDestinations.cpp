/*
 * Holds the three options by which a verb names its destinations and turns what the parser saw
 * into IDs. listed reads either the --destination values or a file, and allIds reads every ID of
 * the address book in order. Bad values raise CliUsageError with a message that names the option
 * or the line of the file, so verbs report them as a wrong command line. Callers check waysGiven
 * before they trust listed, since listed takes the file whenever --destinations-from is set.
 */
#include "CliDestinations.h"

#include "store/Store.h"
#include "store/StoreLocation.h"

#include <QCommandLineParser>
#include <QFile>

#include <climits>

CliDestinations::CliDestinations()
    : mDestination(QStringLiteral("destination"), {}, QStringLiteral("ID"))
    , mFrom(QStringLiteral("destinations-from"), {}, QStringLiteral("file"))
    , mAll(QStringLiteral("all"))
{}

int CliDestinations::waysGiven(const QCommandLineParser &parser) const
{
    // A repeated option counts once: two --destination options plus --all give 2.
    return int(parser.isSet(mDestination)) + int(parser.isSet(mFrom)) + int(parser.isSet(mAll));
}

QList<int> CliDestinations::listed(const QCommandLineParser &parser) const
{
    if (parser.isSet(mFrom))
        return idsFromFile(parser.value(mFrom));
    QList<int> ids;
    // Each value must lie from 1 to INT_MAX, so "0" or "x" raises at once.
    for (const QString &id : parser.values(mDestination))
        ids.append(wholeNumber(id, 1, INT_MAX, "--destination"));
    return ids;
}

bool CliDestinations::all(const QCommandLineParser &parser) const
{
    return parser.isSet(mAll);
}

QList<int> CliDestinations::allIds(const StoreLocation &address)
{
    QList<int> ids;
    // Rows come in ascending ID order, and each ID is read as text and converted.
    for (StoreTable rows = address.open()->getTable(QStringLiteral("SELECT ID FROM address ORDER BY ID"));
         !rows.eof(); rows.next())
        ids.append(rows.fieldAsString(0).toInt());
    return ids;
}

int CliDestinations::wholeNumber(const QString &text, int low, int high, const char *what)
{
    bool ok = false;
    const int value = text.toInt(&ok);
    // For example, "0" given to --destination gives "--destination must be a whole number from 1
    // to 2147483647, not '0'" with a 32-bit int.
    if (!ok || value < low || value > high)
        throw CliUsageError(QStringLiteral("%1 must be a whole number from %2 to %3, not '%4'")
                                .arg(QLatin1String(what))
                                .arg(low)
                                .arg(high)
                                .arg(text));
    return value;
}

// The IDs of a --destinations-from file, one a line; empty lines are skipped.
QList<int> CliDestinations::idsFromFile(const QString &path)
{
    QFile file;
    // "-" wraps standard input; any other text is opened as a file path.
    const bool opened = path == u'-' ? file.open(stdin, QIODevice::ReadOnly)
                                     : (file.setFileName(path), file.open(QIODevice::ReadOnly));
    if (!opened)
        throw CliUsageError(QStringLiteral("cannot read %1").arg(path));
    QList<int> ids;
    // Blank lines are counted too, so a message names the line as it stands in the file.
    int lineNumber = 0;
    while (!file.atEnd()) {
        ++lineNumber;
        // Trimming allows surrounding spaces and CRLF line ends.
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (line.isEmpty())
            continue;
        bool ok = false;
        const int id = line.toInt(&ok);
        // "0", "-3" and "12a" are rejected, and so is a number beyond int, which toInt refuses.
        if (!ok || id < 1)
            throw CliUsageError(QStringLiteral("%1 line %2: '%3' is no destination ID")
                                    .arg(path)
                                    .arg(lineNumber)
                                    .arg(line));
        ids.append(id);
    }
    // A file that holds only blank lines is an error, not an empty run.
    if (ids.isEmpty())
        throw CliUsageError(QStringLiteral("%1 lists no destination").arg(path));
    return ids;
}
