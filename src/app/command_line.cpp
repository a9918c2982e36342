#include "app/command_line.h"

#include "repository/models/playlist_account.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {
const QStringList kInterfaceSizes{QStringLiteral("auto"), QStringLiteral("100"), QStringLiteral("125"),
                                  QStringLiteral("150"), QStringLiteral("200")};

// Options QGuiApplication reads itself; they must not count as unknown here.
struct QtOption {
    const char *name;
    bool takesValue;
};
// takesValue decides what happens to the next word. With "-platform xcb", true lets the parser
// take xcb as the value; false would leave it as a positional argument, which parse() refuses.
const QtOption kQtOptions[] = {
    {"platform", true},      {"platformpluginpath", true},
    {"platformtheme", true}, {"plugin", true},
    {"qmljsdebugger", true}, {"qwindowgeometry", true},
    {"qwindowicon", true},   {"qwindowtitle", true},
    {"reverse", false},      {"session", true},
    {"display", true},       {"geometry", true},
    {"style", true},         {"stylesheet", true},
    {"nograb", false},       {"dograb", false},
};
} // namespace

CommandLine::Outcome CommandLine::parse(const QStringList &arguments, StartOptions *options, QString *output)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Tavolin, an IPTV player for Xtream-style providers."));
    // Qt's own options are written with one dash and a whole word (-platform xcb).
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.addPositionalArgument(QStringLiteral("playlist"),
                                 QStringLiteral("An M3U playlist (an http or https address, or a file) to open as an "
                                                "account."),
                                 QStringLiteral("[playlist]"));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    const QCommandLineOption demo(QStringLiteral("demo"),
                                  QStringLiteral("Start with the built-in demo provider and its demo account."));
    const QCommandLineOption dataDir(QStringList{QStringLiteral("data-dir")},
                                     QStringLiteral("Keep the database and the preferences in <folder> "
                                                    "(as TAVOLIN_DATA_DIR does)."),
                                     QStringLiteral("folder"));
    const QCommandLineOption size(QStringList{QStringLiteral("interface-size")},
                                  QStringLiteral("Size of the interface for this start: auto (follows the window), "
                                                 "100, 125, 150 or 200 (per cent)."),
                                  QStringLiteral("size"));
    parser.addOption(demo);
    parser.addOption(dataDir);
    parser.addOption(size);
    for (const QtOption &qt : kQtOptions) {
        QCommandLineOption option(QString::fromLatin1(qt.name));
        if (qt.takesValue)
            option.setValueName(QStringLiteral("value"));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }

    // Read before any application object exists, so the help names the program itself.
    const auto helpText = [&] {
        return parser.helpText().replace(QLatin1String("<executable_name>"),
                                         QFileInfo(arguments.value(0, QStringLiteral("tavolin"))).fileName());
    };
    const auto fail = [&](const QString &error) {
        *output = error + QStringLiteral("\n\n") + helpText();
        return Outcome::Error;
    };
    if (!parser.parse(arguments))
        return fail(parser.errorText());
    if (parser.isSet(help) || parser.isSet(QStringLiteral("help-all"))) {
        *output = helpText();
        return Outcome::Done;
    }
    if (parser.isSet(version)) {
        *output = QCoreApplication::applicationName() + QLatin1Char(' ') + QCoreApplication::applicationVersion()
                  + QLatin1Char('\n');
        return Outcome::Done;
    }
    const QStringList positional = parser.positionalArguments();
    if (positional.size() > 1)
        return fail(QStringLiteral("Unexpected argument: ") + positional.at(1));
    if (!positional.isEmpty()) {
        const QString why = PlaylistAccount::refusal(positional.constFirst());
        if (!why.isEmpty())
            return fail(QStringLiteral("Cannot open the playlist ") + positional.constFirst() + QStringLiteral(": ")
                        + why);
        // Absolute: the account keeps it, and a running program handed it has another folder.
        options->playlist = PlaylistAccount::absoluteSource(positional.constFirst());
    }
    options->demo = parser.isSet(demo);
    if (parser.isSet(dataDir)) {
        options->dataFolder = parser.value(dataDir);
        if (options->dataFolder.isEmpty())
            return fail(QStringLiteral("The data folder must not be empty."));
    }
    if (parser.isSet(size)) {
        const QString value = parser.value(size).toLower().remove(QLatin1Char('%'));
        if (!kInterfaceSizes.contains(value))
            return fail(QStringLiteral("Unknown interface size: ") + parser.value(size));
        options->interfaceSize = value;
    }
    return Outcome::Run;
}

void CommandLine::applyDataFolder(const StartOptions &options)
{
    // Without the option, a TAVOLIN_DATA_DIR from the environment stays as it is.
    if (options.dataFolder.isEmpty())
        return;
    // Made absolute at once, so a later change of working directory cannot move it: "tv" given in
    // /srv becomes /srv/tv.
    const QString folder = QDir(options.dataFolder).absolutePath();
    QDir().mkpath(folder);
    qputenv("TAVOLIN_DATA_DIR", QFile::encodeName(folder));
    // One folder holds one installation's state: the "first download done" flag
    // belongs with the database it speaks of.
    if (qEnvironmentVariableIsEmpty("TAVOLIN_CONFIG_FILE"))
        qputenv("TAVOLIN_CONFIG_FILE", QFile::encodeName(QDir(folder).filePath(QStringLiteral("preferences.ini"))));
}
