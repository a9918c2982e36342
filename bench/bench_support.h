#pragma once
// What the player benchmarks share: waiting on the event loop, medians, the UI
// thread's CPU time, the mpv command-line player as the floor to compare with, and
// the line each figure is printed on with its target.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QObject>
#include <QEventLoop>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocalSocket>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <vector>

namespace bench {
inline constexpr int kTimeoutMs = 30000;

/// A figure of /proc/self/status in kB ("VmRSS:", "VmHWM:"), -1 when it cannot be read.
inline qint64 statusKb(const char *field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(field))
            return line.mid(qsizetype(strlen(field))).trimmed().split(' ').value(0).toLongLong();
    }
    return -1;
}

/// Starts this program again with --serve as the provider's own process, and reads its
/// lines until it names its port ("PORT n"); every other line goes to onLine as words.
/// Gives the port, or 0 when the provider did not start.
template <class OnLine> inline int startProviderChild(QProcess &child, OnLine onLine)
{
    QStringList args = QCoreApplication::arguments().mid(1);
    args << QStringLiteral("--serve");
    child.start(QCoreApplication::applicationFilePath(), args);
    int port = 0;
    while (port == 0) {
        if (!child.waitForReadyRead(120000) && !child.canReadLine())
            return 0;
        while (child.canReadLine()) {
            const QList<QByteArray> words = child.readLine().trimmed().split(' ');
            if (words.value(0) == "PORT")
                port = words.value(1).toInt();
            else
                onLine(words);
        }
    }
    return port;
}

/// Resets the peak resident size (VmHWM) to the current one.
inline void resetPeak()
{
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    if (clear.open(QIODevice::WriteOnly))
        clear.write("5");
}

inline double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

/// Runs the event loop (sleeping between events) until done() or the time-out; false on time-out.
template <class Done> inline bool waitFor(Done done, int timeoutMs = kTimeoutMs)
{
    if (done())
        return true;
    QEventLoop loop;
    QTimer check;
    check.setTimerType(Qt::PreciseTimer);
    check.setInterval(1);
    QObject::connect(&check, &QTimer::timeout, &loop, [&] {
        if (done())
            loop.quit();
    });
    QTimer::singleShot(timeoutMs, &loop, [&] { loop.exit(1); });
    check.start();
    return loop.exec() == 0;
}

/// CPU time the calling thread has used, in milliseconds.
inline double threadCpuMs()
{
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return ts.tv_sec * 1e3 + ts.tv_nsec / 1e6;
}

/// The mpv command-line player, idle, driven over its JSON IPC socket.
class CliPlayer {
public:
    /// Starts an idle player. hwdec: the decoding the program's page uses ("no" or "auto-safe").
    bool start(bool video, const char *hwdec = "no")
    {
        if (!m_dir.isValid())
            return false;
        const QString socket = m_dir.filePath("ipc");
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_process.start("mpv", {"--no-config", "--idle=yes", "--input-ipc-server=" + socket, "--ao=null",
                                QStringLiteral("--hwdec=") + hwdec, "--ytdl=no", "--osc=no", "--force-window=no",
                                "--msg-level=all=error", video ? "--vo=gpu" : "--vo=null", "--gpu-sw=yes"});
        if (!m_process.waitForStarted(5000))
            return false;
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < 10000) {
            m_socket.connectToServer(socket);
            if (m_socket.waitForConnected(200))
                return true;
            QThread::msleep(5);
        }
        return false;
    }
    ~CliPlayer()
    {
        if (m_process.state() != QProcess::NotRunning) {
            send(QJsonArray{"quit"});
            if (!m_process.waitForFinished(3000))
                m_process.kill();
            m_process.waitForFinished(1000);
        }
    }
    /// Milliseconds from the loadfile command to the player's playback-restart, or -1.
    double load(const QString &url)
    {
        m_socket.readAll();
        QElapsedTimer t;
        t.start();
        send(QJsonArray{"loadfile", url, "replace"});
        QByteArray buffer;
        while (t.elapsed() < kTimeoutMs) {
            if (!m_socket.waitForReadyRead(100))
                continue;
            buffer += m_socket.readAll();
            qsizetype nl;
            while ((nl = buffer.indexOf('\n')) >= 0) {
                const QJsonObject msg = QJsonDocument::fromJson(buffer.left(nl)).object();
                buffer.remove(0, nl + 1);
                if (msg.value("event").toString() == QLatin1String("playback-restart"))
                    return t.nsecsElapsed() / 1e6;
                if (msg.value("event").toString() == QLatin1String("end-file")
                    && msg.value("reason").toString() == QLatin1String("error")) {
                    std::fprintf(stderr, "mpv: %s\n", QJsonDocument(msg).toJson(QJsonDocument::Compact).constData());
                    return -1;
                }
            }
        }
        std::fprintf(stderr, "mpv: no playback-restart within the time-out\n");
        return -1;
    }

private:
    void send(const QJsonArray &command)
    {
        m_socket.write(QJsonDocument(QJsonObject{{"command", command}}).toJson(QJsonDocument::Compact) + '\n');
        m_socket.flush();
    }
    QTemporaryDir m_dir;
    QProcess m_process;
    QLocalSocket m_socket;
};

/// Watches the UI thread's event loop with a 1 ms timer: every gap longer than
/// 2 ms counts as blocked time, and the longest gap is the longest stall.
class StallMeter : public QObject {
public:
    void start()
    {
        m_blocked = 0;
        m_longest = 0;
        m_longestCpu = 0;
        m_mostCpu = 0;
        m_clock.start();
        m_last = 0;
        m_lastCpu = threadCpuMs();
        m_timer.setTimerType(Qt::PreciseTimer);
        m_timer.setInterval(1);
        if (!m_connected) {
            m_connected = true;
            connect(&m_timer, &QTimer::timeout, this, [this] {
                const qint64 now = m_clock.nsecsElapsed();
                const double cpu = threadCpuMs();
                const double gapMs = (now - m_last) / 1e6;
                if (gapMs > 2.0)
                    m_blocked += gapMs - 1.0;
                if (gapMs - 1.0 > m_longest) {
                    m_longest = gapMs - 1.0;
                    m_longestCpu = cpu - m_lastCpu;
                }
                m_mostCpu = std::max(m_mostCpu, cpu - m_lastCpu);
                m_last = now;
                m_lastCpu = cpu;
            });
        }
        m_timer.start();
    }
    /// Counts a stretch the caller knows it blocked (a synchronous call).
    void addBlocked(double ms)
    {
        m_blocked += ms;
        if (ms > m_longest) {
            m_longest = ms;
            m_longestCpu = ms; // a call the UI thread made itself: counted as its own work
        }
        m_mostCpu = std::max(m_mostCpu, ms);
    }
    /// The longest single stall since start().
    double longest() const { return m_longest; }
    /// The UI thread's own CPU time within that stall: the rest of it the thread
    /// waited (for the render thread, a lock) or was not run by the system.
    double longestCpu() const { return m_longestCpu; }
    /// The most CPU time the UI thread spent in any one turn away from its event loop.
    double mostCpu() const { return m_mostCpu; }
    void resync()
    {
        m_last = m_clock.nsecsElapsed();
        m_lastCpu = threadCpuMs();
    }
    double stop()
    {
        m_timer.stop();
        return m_blocked;
    }

private:
    QTimer m_timer;
    QElapsedTimer m_clock;
    qint64 m_last = 0;
    double m_lastCpu = 0;
    double m_blocked = 0;
    double m_longest = 0;
    double m_longestCpu = 0;
    double m_mostCpu = 0;
    bool m_connected = false;
};

inline void line(const char *what, double value, const char *unit, const char *target, bool ok)
{
    std::printf("%-58s %9.1f %-3s target %-22s %s\n", what, value, unit, target, ok ? "PASS" : "MISS");
    std::fflush(stdout);
}
} // namespace bench
