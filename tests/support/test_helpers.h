#pragma once
// Small helpers shared by the tests: waiting for a future with the event loop
// running, and capturing what the program writes to its log.
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFuture>
#include <QMutex>
#include <QStringList>
#include <QTest>
#include <sys/stat.h>

/// Waits (running the event loop, so continuations on this thread fire) and
/// returns the result. Fails the test after timeoutMs.
template <class T> T await(QFuture<T> future, int timeoutMs = 10000)
{
    QDeadlineTimer deadline(timeoutMs);
    while (!future.isFinished() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    if (!future.isFinished())
        qFatal("a future did not finish in time");
    if constexpr (!std::is_void_v<T>)
        return future.result();
    else
        future.waitForFinished();
}

/// Points the program's data folder and its preferences file at `folder`. Tests run side
/// by side under one home: a preferences file of their own keeps what one remembers (a
/// volume, a track language) from reaching another.
inline void useDataFolder(const QString &folder)
{
    qputenv("TAVOLIN_DATA_DIR", folder.toUtf8());
    qputenv("TAVOLIN_CONFIG_FILE", (folder + QStringLiteral("/preferences.ini")).toUtf8());
}

/// Runs the event loop for ms milliseconds.
inline void spin(int ms)
{
    QDeadlineTimer deadline(ms);
    while (!deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

/// @brief Collects every log line written while it lives (from any thread).
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    QStringList lines() const;
    bool contains(const QString &text) const;
    int count(const QString &text) const;
    int countStartingWith(const QString &prefix) const;
    void clear();
    QString all() const { return lines().join(QLatin1Char('\n')); }

private:
    static void handler(QtMsgType type, const QMessageLogContext &context, const QString &message);
    QtMessageHandler m_previous;
};

/// The permission bits of a file or folder (-1 when it is missing).
int modeOf(const QString &path);

/// The usual mask while it lives: without the program's own care, new files
/// would be 0644 and new folders 0755.
struct UsualMask {
    mode_t previous = ::umask(022);
    ~UsualMask() { ::umask(previous); }
};
