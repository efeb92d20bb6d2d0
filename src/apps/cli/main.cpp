/*
 * Entry point of orvanel-cli and the registry of its verbs. Verbs are appended to a list that
 * lives in a function-local static, and main looks up argv[1] in it before any application object
 * exists, because that choice decides between QCoreApplication for verbs that do not draw and
 * QGuiApplication otherwise, with font substitutions installed only for the latter. Then the verb
 * is run by name with the remaining arguments; no verb or an unknown verb exits 2, help and
 * --version exit 0.
 */
#include "CliVerb.h"

#include "app/FontSubstitutions.h"
#include "app/ProgramVersion.h"

#include <QGuiApplication>
#include <QTextStream>

#include <memory>

namespace CliVerbs {

namespace {
// The list is built on its first use, so add can run from other files' static initialisers
// whatever their order.
QList<CliVerb> &registry()
{
    static QList<CliVerb> verbs;
    return verbs;
}
} // namespace

void add(const CliVerb &verb)
{
    registry().append(verb);
}

const QList<CliVerb> &all()
{
    return registry();
}

const CliVerb *named(const char *name)
{
    for (const CliVerb &verb : registry()) {
        if (qstrcmp(verb.name, name) == 0)
            return &verb;
    }
    return nullptr;
}

} // namespace CliVerbs

namespace {

// Returns 2 so callers can return it directly as an error exit code.
int usage(QTextStream &out)
{
    out << "usage: orvanel-cli VERB ARGUMENTS...\n"
           "       orvanel-cli --version\n";
    for (const CliVerb &verb : CliVerbs::all())
        out << "  orvanel-cli " << verb.usage << '\n';
    return 2;
}

} // namespace

int main(int argc, char **argv)
{
    // Painting and fonts need a GUI application, but never a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // A missing or unknown verb leaves named null, which picks the GUI application and the font
    // substitutions.
    const CliVerb *named = argc > 1 ? CliVerbs::named(argv[1]) : nullptr;
    const std::unique_ptr<QCoreApplication> app =
        named && !named->draws ? std::make_unique<QCoreApplication>(argc, argv)
                               : std::make_unique<QGuiApplication>(argc, argv);
    if (!named || named->draws)
        FontSubstitutions::install();

    QStringList arguments = app->arguments().mid(1);
    QTextStream out(stdout);
    QTextStream err(stderr);
    if (arguments.isEmpty())
        return usage(err);
    const QString verbName = arguments.takeFirst();
    if (verbName == QStringLiteral("help") || verbName == QStringLiteral("--help"))
        return usage(out) - 2;
    if (verbName == QStringLiteral("--version")) {
        out << "orvanel-cli " << ProgramVersion::Version << '\n';
        return 0;
    }
    for (const CliVerb &verb : CliVerbs::all()) {
        if (verbName == QLatin1String(verb.name))
            return verb.run(arguments);
    }
    err << "orvanel-cli: unknown verb '" << verbName << "'\n";
    return usage(err);
}
