/*
 * Redirects Qt's message handler into one list guarded by a mutex, for tests that check log lines,
 * and reads file permissions. While a capture lives, messages are stored and not passed on to the
 * earlier handler.
 */
#include "test_helpers.h"

#include <QFile>
#include <QMutexLocker>

namespace {
QMutex g_mutex;
QStringList g_lines;
int g_captures = 0;
} // namespace

// The list is shared by all captures, so a new one starts by emptying it.
LogCapture::LogCapture()
{
    QMutexLocker lock(&g_mutex);
    g_lines.clear();
    ++g_captures;
    m_previous = qInstallMessageHandler(&LogCapture::handler);
}

LogCapture::~LogCapture()
{
    qInstallMessageHandler(m_previous);
    QMutexLocker lock(&g_mutex);
    --g_captures;
}

void LogCapture::handler(QtMsgType, const QMessageLogContext &, const QString &message)
{
    QMutexLocker lock(&g_mutex);
    g_lines.append(message);
}

QStringList LogCapture::lines() const
{
    QMutexLocker lock(&g_mutex);
    return g_lines;
}

bool LogCapture::contains(const QString &text) const
{
    // Works on a copy, so the lock is not held during the search.
    const QStringList all = lines();
    return std::any_of(all.cbegin(), all.cend(), [&](const QString &l) { return l.contains(text); });
}

int LogCapture::countStartingWith(const QString &prefix) const
{
    const QStringList all = lines();
    return int(std::count_if(all.cbegin(), all.cend(), [&](const QString &l) { return l.startsWith(prefix); }));
}

void LogCapture::clear()
{
    QMutexLocker lock(&g_mutex);
    g_lines.clear();
}

int LogCapture::count(const QString &text) const
{
    const QStringList all = lines();
    return int(std::count_if(all.cbegin(), all.cend(), [&](const QString &l) { return l == text; }));
}

// Drops the file type and keeps the permission, set-id and sticky bits: 0100644 becomes 0644.
int modeOf(const QString &path)
{
    struct stat info {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return -1;
    return int(info.st_mode & 07777);
}
