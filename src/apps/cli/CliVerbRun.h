#pragma once

#include "CliDestinations.h"

#include "store/DatabaseTrouble.h"
#include "store/StoreException.h"
#include "text/ConversionError.h"

#include <QStringList>
#include <QTextStream>

#include <exception>

// Runs a verb that parses its arguments into a request and then works on it,
// with the answers such verbs share: the usage and help for --help (exit 0),
// the usage for a wrong command line (exit 2), and the reason for a failure, in
// the user's words where the program has them (exit `failed`).
template <typename Parse, typename Work>
int runParsedVerb(const char *name, const char *usage, const char *help,
                  const QStringList &arguments, Parse parse, Work work, int failed)
{
    QTextStream err(stderr);
    const QString prefix = QStringLiteral("orvanel-cli %1: ").arg(QLatin1String(name));
    try {
        const auto request = parse(arguments);
        if (!request) {
            QTextStream(stdout) << "usage: orvanel-cli " << usage << "\n\n" << help;
            return 0;
        }
        return work(*request);
    } catch (const CliUsageError &error) {
        err << prefix << error.what() << "\nusage: orvanel-cli " << usage << '\n';
        return 2;
    } catch (const StoreException &error) {
        err << prefix << DatabaseTrouble::message(error) << '\n';
    } catch (const ConversionError &error) {
        err << prefix << error.message() << '\n';
    } catch (const std::exception &error) {
        err << prefix << QString::fromUtf8(error.what()) << '\n';
    }
    return failed;
}
