#pragma once

#include <QStringList>

// One verb of the command-line companion: "render", "compose", ... Each verb
// lives in its own file and registers itself with ORVANEL_CLI_VERB.
struct CliVerb
{
    const char *name;
    const char *usage;                        // one line, shown by "orvanel-cli help"
    int (*run)(const QStringList &arguments); // the arguments after the verb; the exit code
    // A verb that draws nothing runs without a GUI application, whose font
    // set-up reads the whole font configuration when the program ends.
    bool draws = true;
};

namespace CliVerbs {
void add(const CliVerb &verb);
const QList<CliVerb> &all();
const CliVerb *named(const char *name); // nullptr for no verb of that name
} // namespace CliVerbs

struct CliVerbRegistration
{
    explicit CliVerbRegistration(const CliVerb &verb) { CliVerbs::add(verb); }
};

#define ORVANEL_CLI_VERB(id, name, usage, function)                                                \
    static const CliVerbRegistration id##Registration{CliVerb{name, usage, function}};

#define ORVANEL_CLI_VERB_WITHOUT_DRAWING(id, name, usage, function)                                \
    static const CliVerbRegistration id##Registration{CliVerb{name, usage, function, false}};
