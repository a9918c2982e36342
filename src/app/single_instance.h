#pragma once
// One running program per data folder. Two programs on one database race each
// other ("database is locked", a lost refresh, tables made twice), so a second
// start on the same folder asks the first to bring its window to the front and
// leaves. The lock is a QLockFile in the data folder, readable by this user only;
// the request travels over a local socket in the user's runtime folder, named
// from the data folder's path and open to this user only, and removed at exit.
//
// A lock is only as good as the program answering behind it: a lock whose process
// is gone, or whose process number now belongs to another program (another
// instance on another data folder included), is taken over. The holder must answer
// the raise request with the data folder it holds.
#include <QObject>
#include <QString>
#include <memory>

class QLocalServer;
class QLockFile;
class QWindow;

/// @brief Holds the data folder for this process and answers later starts on it.
class SingleInstance : public QObject {
    Q_OBJECT
public:
    static constexpr const char *kLockName = "tavolin.lock";
    static constexpr const char *kRunningLine = "Tavolin is already running on this data folder.";

    enum class Claim {
        First, ///< this process holds the folder and listens for later starts
        Running, ///< another process holds it; it was asked to show its window
        Unguarded, ///< the lock could not be made (unwritable folder): runs without the guard
    };

    /// dataFolder: the folder of the database (made, private, when missing).
    explicit SingleInstance(const QString &dataFolder, QObject *parent = nullptr);
    ~SingleInstance() override;

    /// Takes the folder, or asks its holder to raise its window (trying for up to
    /// askTimeoutMs while a holder that is still starting opens its socket). A lock
    /// whose holder does not answer for this folder in that time is taken over.
    /// Sockets that crashed runs of this program left in the runtime folder are removed.
    Claim claim(int askTimeoutMs = 3000);
    /// A playlist (an address or an absolute file path) this start hands to the holder
    /// when claim() finds one: the holder opens it instead of this process. Set before claim().
    void setHandOver(const QString &playlist) { m_handOver = playlist; }

    QString lockPath() const;
    QString serverName() const { return serverNameFor(m_folder); }
    /// The socket for a data folder, a path in the user's runtime folder: the same
    /// folder gives the same path.
    static QString serverNameFor(const QString &dataFolder);
    /// Where the sockets live: $XDG_RUNTIME_DIR (Qt's private fallback without one).
    static QString runtimeFolder();
    /// Removes the sockets of this program in the runtime folder (and in the temporary
    /// folder, where earlier versions made them) that nobody listens on; the number removed.
    static int removeStaleSockets();

    /// Brings a window to the front: shown, no longer minimised (full screen kept), raised, focused.
    static void raise(QWindow *window);

Q_SIGNALS:
    /// A later start on the same folder asked for the window.
    void raiseRequested();
    /// A later start on the same folder handed over the playlist it was started with
    /// (before its raiseRequested).
    void playlistHanded(const QString &playlist);

private:
    bool listen();
    /// True when a program answered for this very folder.
    bool askToRaise(int timeoutMs) const;
    QString answerLine() const;

    QString m_folder;
    QString m_handOver;
    std::unique_ptr<QLockFile> m_lock;
    QLocalServer *m_server = nullptr;
};
