#include "walk_session.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonDocument>
#include <QThread>
#include <csignal>
#include <sys/prctl.h>

namespace {
qint64 nowMs()
{
    static QElapsedTimer clock = [] {
        QElapsedTimer c;
        c.start();
        return c;
    }();
    return clock.elapsed();
}

// A walk ended by a time-out takes its display and its program with it.
void endWithParent(QProcess &process)
{
    process.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
}

void pause(int ms)
{
    QCoreApplication::processEvents(QEventLoop::AllEvents, ms);
    QThread::msleep(ms);
}
} // namespace

QString WalkState::describeFocus() const
{
    QString text = focus.value(QStringLiteral("text")).toString();
    if (text.isEmpty())
        text = focus.value(QStringLiteral("title")).toString();
    const QString id = focusId().isEmpty() ? QStringLiteral("(nothing)") : focusId();
    return text.isEmpty() ? id : id + QStringLiteral(" \"") + text + QLatin1Char('"');
}

WalkSession::WalkSession(const QString &home, const QString &cache, const QString &language)
    : m_home(home)
    , m_cache(cache)
    , m_language(language)
{
}

WalkSession::~WalkSession()
{
    stop();
    if (m_keyer.state() != QProcess::NotRunning) {
        m_keyer.closeWriteChannel();
        if (!m_keyer.waitForFinished(3000))
            m_keyer.kill();
        m_keyer.waitForFinished(2000);
    }
    if (m_xvfb.state() != QProcess::NotRunning) {
        m_xvfb.terminate();
        if (!m_xvfb.waitForFinished(5000))
            m_xvfb.kill();
        m_xvfb.waitForFinished(2000);
    }
}

bool WalkSession::xdotool(const QStringList &arguments, QString *output)
{
    QProcess tool;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), m_display);
    tool.setProcessEnvironment(env);
    tool.start(QStringLiteral("xdotool"), arguments);
    if (!tool.waitForFinished(10000))
        return false;
    if (output)
        *output = QString::fromLocal8Bit(tool.readAllStandardOutput()).trimmed();
    return tool.exitStatus() == QProcess::NormalExit && tool.exitCode() == 0;
}

bool WalkSession::sendKey(const QString &key)
{
    if (m_keyer.state() == QProcess::NotRunning) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DISPLAY"), m_display);
        m_keyer.setProcessEnvironment(env);
        m_keyer.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        endWithParent(m_keyer);
        // "-": the commands come from standard input, each run as soon as its line is read.
        m_keyer.start(QStringLiteral("xdotool"), {QStringLiteral("-")});
        if (!m_keyer.waitForStarted(5000))
            return false;
    }
    // The same XTEST press and release as `xdotool key`, without the pause between keys.
    m_keyer.write(QStringLiteral("key --delay 0 %1\n").arg(key).toLatin1());
    const bool written = m_keyer.bytesToWrite() == 0 || m_keyer.waitForBytesWritten(5000);
    return written && m_keyer.state() == QProcess::Running;
}

bool WalkSession::start(QString *error)
{
    if (m_display.isEmpty()) {
        // Its own display, numbered by the server itself: walks in other languages run beside it.
        endWithParent(m_xvfb);
        m_xvfb.start(QStringLiteral("Xvfb"),
                     {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"), QStringLiteral("0"),
                      QStringLiteral("1280x800x24"), QStringLiteral("-nolisten"), QStringLiteral("tcp")});
        if (!m_xvfb.waitForStarted(5000)) {
            *error = QStringLiteral("Xvfb does not start: ") + m_xvfb.errorString();
            return false;
        }
        QByteArray number;
        QDeadlineTimer deadline(10000);
        while (!number.contains('\n') && !deadline.hasExpired() && m_xvfb.state() == QProcess::Running) {
            m_xvfb.waitForReadyRead(200);
            number += m_xvfb.readAllStandardOutput();
        }
        if (!number.contains('\n')) {
            *error = QStringLiteral("Xvfb gave no display number");
            return false;
        }
        m_display = QLatin1Char(':') + QString::fromLatin1(number.trimmed());
    }
    m_reportPath = m_home + QStringLiteral("/walk-report-%1.jsonl").arg(nowMs());
    m_readOffset = 0;
    m_partial.clear();
    m_state = WalkState();
    m_sentKeys = 0;
    m_log.clear();

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), m_display);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    env.insert(QStringLiteral("HOME"), m_home);
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), m_home + QStringLiteral("/config"));
    env.insert(QStringLiteral("XDG_DATA_HOME"), m_home + QStringLiteral("/share"));
    env.insert(QStringLiteral("XDG_CACHE_HOME"), m_cache);
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_home + QStringLiteral("/run"));
    QDir().mkpath(m_home + QStringLiteral("/run"));
    QFile::setPermissions(m_home + QStringLiteral("/run"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    env.remove(QStringLiteral("LC_ALL"));
    env.remove(QStringLiteral("LANGUAGE"));
    env.remove(QStringLiteral("LC_MESSAGES"));
    env.insert(QStringLiteral("LANG"),
               m_language == QLatin1String("ar") ? QStringLiteral("ar_EG.UTF-8") : QStringLiteral("en_GB.UTF-8"));
    env.remove(QStringLiteral("TAVOLIN_DATA_DIR"));
    env.remove(QStringLiteral("TAVOLIN_CONFIG_FILE"));
    env.insert(QStringLiteral("TAVOLIN_WALK_REPORT"), m_reportPath);
    m_program.setProcessEnvironment(env);
    m_program.setProcessChannelMode(QProcess::MergedChannels);
    endWithParent(m_program);
    QObject::connect(&m_program, &QProcess::readyRead, &m_program, [this] { m_log += m_program.readAll(); });
    m_program.start(QStringLiteral(TAVOLIN_PROGRAM),
                    {QStringLiteral("--demo"), QStringLiteral("--data-dir"), dataFolder()});
    if (!m_program.waitForStarted(10000)) {
        *error = QStringLiteral("the program does not start: ") + m_program.errorString();
        return false;
    }
    const QString pid = QString::number(m_program.processId());
    QDeadlineTimer deadline(30000);
    m_window.clear();
    while (m_window.isEmpty() && !deadline.hasExpired() && m_program.state() == QProcess::Running) {
        QString found;
        if (xdotool({QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--pid"), pid}, &found))
            m_window = found.section(QLatin1Char('\n'), 0, 0);
        if (m_window.isEmpty())
            pause(100);
    }
    if (m_window.isEmpty()) {
        *error = QStringLiteral("no window appeared:\n") + log();
        return false;
    }
    // No window manager: the window gets the keyboard only when asked to.
    if (!xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), m_window})) {
        *error = QStringLiteral("the window does not take the keyboard");
        return false;
    }
    if (!waitFor([](const WalkState &s) { return !s.route.isEmpty(); }, 30000)) {
        *error = QStringLiteral("the program does not report:\n") + log();
        return false;
    }
    return true;
}

void WalkSession::stop()
{
    if (m_program.state() == QProcess::NotRunning)
        return;
    m_program.terminate();
    if (!m_program.waitForFinished(10000)) {
        m_program.kill();
        m_program.waitForFinished(3000);
    }
    m_log += m_program.readAll();
}

QString WalkSession::log() const
{
    QString text = QString::fromUtf8(m_log);
    if (m_program.state() == QProcess::NotRunning)
        text += QStringLiteral("\n[ended: exit code %1]").arg(m_program.exitCode());
    return text.right(6000);
}

void WalkSession::readReport()
{
    QFile file(m_reportPath);
    if (!file.open(QIODevice::ReadOnly))
        return;
    if (!file.seek(m_readOffset))
        return;
    const QByteArray chunk = file.readAll();
    m_readOffset += chunk.size();
    m_partial += chunk;
    qsizetype end;
    while ((end = m_partial.indexOf('\n')) >= 0) {
        const QByteArray line = m_partial.left(end);
        m_partial.remove(0, end + 1);
        const QJsonObject o = QJsonDocument::fromJson(line).object();
        if (o.isEmpty())
            continue;
        WalkState s;
        s.seq = o.value(QStringLiteral("seq")).toInt();
        s.keys = o.value(QStringLiteral("keys")).toInt();
        s.route = o.value(QStringLiteral("route")).toString();
        s.path = o.value(QStringLiteral("path")).toString();
        s.screen = o.value(QStringLiteral("screen")).toString();
        s.depth = o.value(QStringLiteral("depth")).toInt();
        s.popups = o.value(QStringLiteral("popups")).toInt();
        s.popup = o.value(QStringLiteral("popup")).toString();
        s.settled = o.value(QStringLiteral("settled")).toBool();
        s.focus = o.value(QStringLiteral("focus")).toObject();
        s.window = QSize(o.value(QStringLiteral("width")).toInt(), o.value(QStringLiteral("height")).toInt());
        s.fullScreen = o.value(QStringLiteral("fullScreen")).toBool();
        const QJsonArray controls = o.value(QStringLiteral("controls")).toArray();
        for (const QJsonValue &c : controls)
            s.controls << c.toString();
        const QJsonArray looks = o.value(QStringLiteral("looks")).toArray();
        for (const QJsonValue &v : looks) {
            const QJsonObject look = v.toObject();
            m_looks.insert(look.value(QStringLiteral("key")).toString(),
                           look.value(QStringLiteral("differs")).toBool());
        }
        m_state = s;
        m_lastLineMs = nowMs();
    }
}

bool WalkSession::waitFor(const std::function<bool(const WalkState &)> &pred, int timeoutMs)
{
    QDeadlineTimer deadline(timeoutMs);
    while (true) {
        readReport();
        if (m_state.settled && m_state.keys >= m_sentKeys && pred(m_state))
            return true;
        if (deadline.hasExpired() || m_program.state() == QProcess::NotRunning)
            return false;
        pause(1);
    }
}

bool WalkSession::settle(int quietMs, int timeoutMs)
{
    QDeadlineTimer deadline(timeoutMs);
    while (true) {
        readReport();
        if (m_state.settled && m_state.keys >= m_sentKeys && nowMs() - m_lastLineMs >= quietMs)
            return true;
        if (deadline.hasExpired() || m_program.state() == QProcess::NotRunning)
            return false;
        pause(2);
    }
}

bool WalkSession::press(const QString &key, bool quiet)
{
    ++m_sentKeys;
    const qint64 begin = nowMs();
    if (!sendKey(key))
        return false;
    timing.sendMs += nowMs() - begin;
    const auto answer = [&] { return quiet ? settle() : waitFor([](const WalkState &) { return true; }, 15000); };
    bool answered = answer();
    if (!answered && m_program.state() == QProcess::Running) {
        readReport();
        // The program never saw the key (the window had lost the keyboard, the key was sent
        // while the keyer was still connecting): give the window the keyboard, send it again.
        if (m_state.keys < m_sentKeys && xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), m_window})
            && sendKey(key))
            answered = answer();
    }
    if (answered && m_state.keys > m_sentKeys) {
        // The program counted more keys than were sent: every answer from here on would be
        // taken from the report of the key before. Say so, and count from the program's figure.
        qWarning().noquote() << QStringLiteral("key %1 counted as %2 keys").arg(key).arg(m_state.keys - m_sentKeys + 1);
        m_sentKeys = m_state.keys;
    }
    (quiet ? timing.quietMs : timing.plainMs) += nowMs() - begin;
    ++(quiet ? timing.quiet : timing.plain);
    return answered;
}
