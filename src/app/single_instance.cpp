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
#include <QRegularExpression>
#include <QStandardPaths>
#include <QThread>
#include <QWindow>
#include <memory>
#include <utility>
#include <sys/stat.h>
#include <unistd.h>

namespace {
constexpr char kRaise[] = "raise\n";
// "playlist <percent-encoded address>\n": no line break of the address can end the line early.
constexpr char kPlaylist[] = "playlist ";
constexpr qint64 kLineLimit = 4096;
// A playlist address may carry a long query; nothing longer is read from a peer.
constexpr qint64 kRequestLimit = 64 * 1024;

QString canonicalFolder(const QString &dataFolder)
{
    QString path = QDir::cleanPath(QDir(dataFolder).absolutePath());
    const QString canonical = QFileInfo(path).canonicalFilePath();
    return canonical.isEmpty() ? path : canonical;
}

// Only sockets of this user with this program's names are ever touched.
bool isOurSocket(const QString &path)
{
    struct stat st { };
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 && S_ISSOCK(st.st_mode) && st.st_uid == ::getuid();
}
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
    const QByteArray digest
        = QCryptographicHash::hash(canonicalFolder(dataFolder).toUtf8(), QCryptographicHash::Sha256).toHex().left(20);
    return QDir(runtimeFolder()).filePath(QStringLiteral("tavolin-") + QString::fromLatin1(digest));
}

QString SingleInstance::runtimeFolder()
{
    // Private to the user and emptied at log-out; Qt makes a private one when the
    // session has none.
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    return folder.isEmpty() ? QDir::tempPath() : folder;
}

int SingleInstance::removeStaleSockets()
{
    static const QRegularExpression name(QStringLiteral("^tavolin-[0-9a-f]{20}$"));
    int removed = 0;
    QStringList folders{runtimeFolder()};
    if (!folders.contains(QDir::tempPath()))
        folders << QDir::tempPath();
    for (const QString &folder : std::as_const(folders)) {
        const QDir dir(folder);
        for (const QString &entry : dir.entryList(QDir::System | QDir::Hidden | QDir::Files)) {
            const QString path = dir.filePath(entry);
            if (!name.match(entry).hasMatch() || !isOurSocket(path))
                continue;
            QLocalSocket probe;
            probe.connectToServer(path);
            if (probe.waitForConnected(200)) {
                probe.abort(); // a running program's
                continue;
            }
            if (probe.error() == QLocalSocket::ConnectionRefusedError && QFile::remove(path))
                ++removed;
        }
    }
    return removed;
}

QString SingleInstance::answerLine() const
{
    return QStringLiteral("raised ") + canonicalFolder(m_folder) + QLatin1Char('\n');
}

SingleInstance::Claim SingleInstance::claim(int askTimeoutMs)
{
    if (m_lock && m_lock->isLocked())
        return Claim::First;
    private_files::makeFolder(m_folder);
    m_lock = std::make_unique<QLockFile>(lockPath());
    // Held for the whole run: only a lock whose process is gone is stale, never an old one.
    m_lock->setStaleLockTime(0);
    const auto holdIt = [this] {
        // The lock names this process and this machine: the owner's only, like the data.
        private_files::narrowIfPresent(lockPath());
        if (const int removed = removeStaleSockets())
            qCDebug(lcApp).noquote() << QStringLiteral("Single Instance: %1 stale socket(s) removed").arg(removed);
        if (!listen())
            qCWarning(lcApp).noquote() << "Error Single Instance: later starts cannot reach this one";
        return Claim::First;
    };
    if (m_lock->tryLock(0))
        return holdIt();
    if (m_lock->error() != QLockFile::LockFailedError) {
        qCWarning(lcApp).noquote() << "Error Single Instance: cannot make the lock " + lockPath();
        return Claim::Unguarded;
    }
    if (askToRaise(askTimeoutMs))
        return Claim::Running;
    // The process the lock names is alive but is no program holding this folder
    // (its number was given to another program after a crash, another instance on
    // another data folder among them): the lock is stale.
    qCWarning(lcApp).noquote() << "Error Single Instance: the lock's holder does not answer for this data folder, "
                                  "taking the lock over";
    m_lock->removeStaleLockFile();
    if (m_lock->tryLock(0))
        return holdIt();
    return Claim::Running; // another start took it meanwhile
}

bool SingleInstance::listen()
{
    m_server = new QLocalServer(this);
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    connect(m_server, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket *socket = m_server->nextPendingConnection()) {
            connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
            auto handed = std::make_shared<QString>();
            connect(socket, &QLocalSocket::readyRead, this, [this, socket, handed] {
                while (socket->canReadLine()) {
                    const QByteArray line = socket->readLine(kRequestLimit);
                    if (line.startsWith(kPlaylist) && line.endsWith('\n')) {
                        *handed = QString::fromUtf8(
                            QByteArray::fromPercentEncoding(line.sliced(qsizetype(sizeof kPlaylist) - 1).chopped(1)));
                    } else if (line == QByteArray(kRaise)) {
                        // The answer names the folder, so the asker knows it reached its holder.
                        socket->write(answerLine().toUtf8());
                        socket->flush();
                        if (!handed->isEmpty())
                            Q_EMIT playlistHanded(std::exchange(*handed, QString()));
                        Q_EMIT raiseRequested();
                    }
                }
                if (socket->bytesAvailable() > kRequestLimit)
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
    do {
        QLocalSocket socket;
        socket.connectToServer(serverName());
        if (socket.waitForConnected(200)) {
            if (!m_handOver.isEmpty())
                socket.write(QByteArray(kPlaylist) + m_handOver.toUtf8().toPercentEncoding() + '\n');
            socket.write(kRaise, qint64(sizeof kRaise) - 1);
            QByteArray answer;
            const QDeadlineTimer answerDeadline(1000);
            while (!answer.contains('\n') && answer.size() < kLineLimit && !answerDeadline.hasExpired()
                   && socket.state() == QLocalSocket::ConnectedState) {
                if (socket.waitForReadyRead(int(std::max<qint64>(1, answerDeadline.remainingTime()))))
                    answer += socket.read(kLineLimit);
            }
            socket.disconnectFromServer();
            if (socket.state() != QLocalSocket::UnconnectedState)
                socket.waitForDisconnected(1000);
            return answer.left(answer.indexOf('\n') + 1) == answerLine().toUtf8();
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
