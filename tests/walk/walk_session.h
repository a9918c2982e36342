#pragma once
// The real program on a display of its own, driven by X key events and watched
// through its walk report (TAVOLIN_WALK_REPORT): the keys take the path a remote's
// keys take, from the X server through the window system into the window.
#include <QJsonArray>
#include <QJsonObject>
#include <QProcess>
#include <QSet>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>

/// @brief What the program reported last: its screen, stack, popups and focused control.
struct WalkState {
    int seq = 0;
    int keys = 0;
    QString route;
    QString path;
    QString screen; ///< the path, with the open popup when one holds the keys
    int depth = 0;
    int popups = 0;
    QString popup;
    bool settled = false;
    QJsonObject focus;
    QStringList controls;
    QSize window; ///< the window's size and whether it fills the screen: Back may leave
    bool fullScreen = false; ///< full screen and change nothing else

    QString focusId() const { return focus.value(QStringLiteral("id")).toString(); }
    /// Route, stack depth and open popup: a key that changes one of them went somewhere else.
    QString place() const { return screen + QLatin1Char('@') + QString::number(depth); }
    /// The focused control as a viewer would name it: its id and the text it shows.
    QString describeFocus() const;
};

/// @brief An Xvfb display, the program on it (with --demo), its report and its output.
class WalkSession {
public:
    /// home: the throw-away home; cache: where the demo keeps its media between runs;
    /// language: the system language the program starts in ("en", "ar").
    WalkSession(const QString &home, const QString &cache, const QString &language);
    ~WalkSession();

    /// Starts the display (once) and the program; true when its window is up and reporting.
    bool start(QString *error);
    /// Ends the program (the display stays for the next start).
    void stop();
    QString log() const;
    QString dataFolder() const { return m_home + QStringLiteral("/data"); }

    /// Presses one key (an X key name: "Left", "Return", "Escape", "1") and waits until the
    /// program has handled it and settled; with `quiet`, also until nothing has changed for a
    /// moment (a screen that loads after a key). False when the program did not answer.
    bool press(const QString &key, bool quiet = false);
    /// Waits until the report is settled and quiet for quietMs (screens that fill in later).
    bool settle(int quietMs = 250, int timeoutMs = 15000);
    /// Waits until pred holds on a settled state.
    bool waitFor(const std::function<bool(const WalkState &)> &pred, int timeoutMs);
    const WalkState &state() const { return m_state; }
    /// Every look judged so far: "screen control" → whether the focused look differed.
    const QHash<QString, bool> &looks() const { return m_looks; }

private:
    void readReport();
    bool xdotool(const QStringList &arguments, QString *output = nullptr);
    bool sendKey(const QString &key);

    QString m_home;
    QString m_cache;
    QString m_language;
    QString m_reportPath;
    QString m_display;
    QProcess m_xvfb;
    QProcess m_program;
    // One xdotool that reads its keys from a pipe: a new process per key costs more than the key.
    QProcess m_keyer;
    QByteArray m_log;
    QString m_window;
    qint64 m_readOffset = 0;
    QByteArray m_partial;
    WalkState m_state;
    qint64 m_lastLineMs = 0;
    QHash<QString, bool> m_looks;
    int m_sentKeys = 0;

public:
    /// Where the walk's time went: keys pressed and waited for, plain and quiet.
    struct Timing {
        int plain = 0;
        int quiet = 0;
        qint64 plainMs = 0;
        qint64 quietMs = 0;
        qint64 sendMs = 0;
    } timing;
};
