#pragma once
// The program's command line: what a start asks for, read before any window
// exists, so --help and --version answer without a display.
#include <QString>
#include <QStringList>

/// @brief What one start of the program was asked for on its command line.
struct StartOptions {
    bool demo = false;
    /// The folder of the database and the preferences (empty: the usual places).
    QString dataFolder;
    /// "auto", "100", "125", "150" or "200"; empty: the saved preference.
    QString interfaceSize;
    /// A playlist to open as an account (an http or https address or a file); empty: none.
    QString playlist;
};

/// @brief Reads the command line with QCommandLineParser.
class CommandLine {
public:
    enum class Outcome {
        Run, ///< start the program with options
        Done, ///< --help or --version: print output, leave with 0
        Error, ///< a wrong command line: print output (the error, then the help), leave with 2
    };
    static constexpr int kErrorExitCode = 2;

    /// arguments as main() got them (the program's name first). Qt's own options
    /// (-platform, -style, ...) are let through for QGuiApplication to take.
    static Outcome parse(const QStringList &arguments, StartOptions *options, QString *output);

    /// Makes the data folder of options the one the stores use: the database there, and
    /// the preferences too unless TAVOLIN_CONFIG_FILE names another file.
    static void applyDataFolder(const StartOptions &options);
};
