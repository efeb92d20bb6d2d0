#pragma once

#include <QCommandLineOption>
#include <QList>
#include <QString>

#include <stdexcept>

class QCommandLineParser;
class StoreLocation;

// A wrong command line: the verb says so with its usage and exits with 2.
class CliUsageError : public std::runtime_error
{
public:
    explicit CliUsageError(const QString &text)
        : std::runtime_error(text.toStdString())
    {}
};

// The destinations a verb works on: "--destination ID" (repeatable),
// "--destinations-from FILE" (one ID a line, "-" for standard input) or "--all".
class CliDestinations
{
public:
    CliDestinations();

    QList<QCommandLineOption> options() const { return {mDestination, mFrom, mAll}; }
    // How many of the three ways the command line used.
    int waysGiven(const QCommandLineParser &parser) const;
    // The IDs given by --destination or listed by --destinations-from; raises
    // CliUsageError for a value that is no ID or a file that lists none.
    QList<int> listed(const QCommandLineParser &parser) const;
    bool all(const QCommandLineParser &parser) const;

    // Every destination of the address book, by ID.
    static QList<int> allIds(const StoreLocation &address);
    static int wholeNumber(const QString &text, int low, int high, const char *what);

private:
    static QList<int> idsFromFile(const QString &path);

    QCommandLineOption mDestination;
    QCommandLineOption mFrom;
    QCommandLineOption mAll;
};
