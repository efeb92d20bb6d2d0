#pragma once

#include <QStringList>

// One verb of the command-line companion: "render", "compose", ... Each verb
// lives in its own file and registers itself with ORVANEL_CLI_VERB.
struct CliVerb
{
    const char *name;
    const char *usage;                        // one line, shown by "orvanel-cli help"
    int (*run)(const QStringList &arguments); // the arguments after the verb; the exit code
};

namespace CliVerbs {
void add(const CliVerb &verb);
const QList<CliVerb> &all();
} // namespace CliVerbs

struct CliVerbRegistration
{
    explicit CliVerbRegistration(const CliVerb &verb) { CliVerbs::add(verb); }
};

#define ORVANEL_CLI_VERB(id, name, usage, function)                                                \
    static const CliVerbRegistration id##Registration{CliVerb{name, usage, function}};
