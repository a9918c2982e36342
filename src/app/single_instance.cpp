/*
 * Claims one data folder for this process with a lock file, and passes a later start's request to
 * the process that holds it. claim() tries the lock first: the winner opens a local socket and
 * turns each "raise" line it reads into raiseRequested(), while a loser connects to that socket
 * and sends the line. Both sides derive the socket name from the folder path, so they need no
 * other meeting point. Requests arrive through signals, so the winner answers only while its event
 * loop runs.
 */
#include "app/single_instance.h"

#include "helpers/logging.h"
#include "repository/db/private_files.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QThread>
#include <QWindow>

namespace {
constexpr char kRaise[] = "raise\n";
} // namespace

SingleInstance::SingleInstance(const QString &dataFolder, QObject *parent)
    : QObject(parent)
    , m_folder(QDir::cleanPath(QDir(dataFolder).absolutePath()))
{
}

SingleInstance::~SingleInstance()
{
    // The server is a child object, deleted only after m_lock has gone. Closing it here, with the
    // lock still held, keeps it from listening under a name the next holder of the folder will
    // want.
    if (m_server)
        m_server->close();
    // m_lock unlocks when it goes.
}

QString SingleInstance::lockPath() const { return QDir(m_folder).filePath(QString::fromLatin1(kLockName)); }

QString SingleInstance::serverNameFor(const QString &dataFolder)
{
    QString path = QDir::cleanPath(QDir(dataFolder).absolutePath());
    // Resolves symbolic links, so two routes to one folder give one name. The result is empty
    // while the folder does not exist, which is why claim() makes it first.
    const QString canonical = QFileInfo(path).canonicalFilePath();
    if (!canonical.isEmpty())
        path = canonical;
    // Twenty hex digits keep the whole name at 28 characters, however long the path is.
    const QByteArray digest = QCryptographicHash::hash(path.toUtf8(), QCryptographicHash::Sha256).toHex().left(20);
    return QStringLiteral("tavolin-") + QString::fromLatin1(digest);
}

SingleInstance::Claim SingleInstance::claim(int askTimeoutMs)
{
    if (m_lock && m_lock->isLocked())
        return Claim::First;
    private_files::makeFolder(m_folder);
    m_lock = std::make_unique<QLockFile>(lockPath());
    // Held for the whole run: only a lock whose process is gone is stale, never an old one.
    m_lock->setStaleLockTime(0);
    if (m_lock->tryLock(0)) {
        if (!listen())
            qCWarning(lcApp).noquote() << "Error Single Instance: later starts cannot reach this one";
        return Claim::First;
    }
    if (m_lock->error() != QLockFile::LockFailedError) {
        qCWarning(lcApp).noquote() << "Error Single Instance: cannot make the lock " + lockPath();
        return Claim::Unguarded;
    }
    if (!askToRaise(askTimeoutMs))
        qCWarning(lcApp).noquote() << "Error Single Instance: the running program did not answer";
    return Claim::Running;
}

bool SingleInstance::listen()
{
    m_server = new QLocalServer(this);
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    connect(m_server, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket *socket = m_server->nextPendingConnection()) {
            connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
            connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
                while (socket->canReadLine()) {
                    if (socket->readLine(64) == QByteArray(kRaise))
                        Q_EMIT raiseRequested();
                }
                // What remains here has no newline yet; the limit stops an endless line from
                // filling memory.
                if (socket->bytesAvailable() > 64)
                    socket->abort(); // not one of ours
            });
        }
    });
    if (m_server->listen(serverName()))
        return true;
    // We hold the lock, so a socket left under this name is a crashed start's.
    QLocalServer::removeServer(serverName());
    return m_server->listen(serverName());
}

bool SingleInstance::askToRaise(int timeoutMs) const
{
    const QDeadlineTimer deadline(timeoutMs);
    // The deadline is checked only between tries, so even a timeout of 0 makes one, and the last
    // may overrun.
    do {
        QLocalSocket socket;
        socket.connectToServer(serverName());
        if (socket.waitForConnected(200)) {
            // sizeof counts the closing NUL: 7 - 1 sends the 6 bytes of the line.
            socket.write(kRaise, qint64(sizeof kRaise) - 1);
            const bool sent = socket.waitForBytesWritten(1000);
            socket.disconnectFromServer();
            if (socket.state() != QLocalSocket::UnconnectedState)
                socket.waitForDisconnected(1000);
            return sent;
        }
        // The holder may be between taking the lock and opening its socket.
        QThread::msleep(100);
    } while (!deadline.hasExpired());
    return false;
}

void SingleInstance::raise(QWindow *window)
{
    if (!window)
        return;
    if (window->windowStates() & Qt::WindowMinimized)
        window->setWindowStates(window->windowStates() & ~Qt::WindowMinimized);
    // setVisible, not show(): show() would also leave full screen.
    if (!window->isVisible())
        window->setVisible(true);
    window->raise();
    window->requestActivate();
}
