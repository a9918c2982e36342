/*
 * Sets owner-only modes with direct POSIX calls: mkdir and open get the mode at creation, and
 * chmod or fchmod then repeats it for entries the umask cut or that existed before.
 */
#include "repository/db/private_files.h"

#include <QDir>
#include <QFile>
#include <QStringList>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace private_files {
namespace {
constexpr mode_t kFolderMode = S_IRWXU; // 0700
constexpr mode_t kFileMode = S_IRUSR | S_IWUSR; // 0600
} // namespace

bool makeFolder(const QString &path)
{
    if (path.isEmpty())
        return false;
    const QString absolute = QDir::cleanPath(QDir(path).absolutePath());
    // Walk down from the root, making each missing folder private as it is made.
    const QStringList parts = absolute.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    QString current;
    for (const QString &part : parts) {
        current += QLatin1Char('/') + part;
        const QByteArray native = QFile::encodeName(current);
        if (::mkdir(native.constData(), kFolderMode) == 0) {
            ::chmod(native.constData(), kFolderMode); // the umask may have taken more than asked
            continue;
        }
        // mkdir also fails for a folder that is already there, so the walk goes on when the path
        // is a directory. Existing parents keep their mode.
        struct stat existing { };
        if (::stat(native.constData(), &existing) != 0 || !S_ISDIR(existing.st_mode))
            return false;
    }
    const QByteArray native = QFile::encodeName(absolute);
    struct stat info { };
    if (::stat(native.constData(), &info) != 0 || !S_ISDIR(info.st_mode))
        return false;
    // Only the last folder is narrowed: 0755 owned by this user becomes 0700, while 01777 stays as
    // it is because of its sticky bit.
    if (info.st_uid == ::geteuid() && !(info.st_mode & S_ISVTX) && (info.st_mode & 07777) != kFolderMode)
        ::chmod(native.constData(), kFolderMode);
    return true;
}

bool makeFile(const QString &path)
{
    const QByteArray native = QFile::encodeName(path);
    const int fd = ::open(native.constData(), O_WRONLY | O_CREAT | O_CLOEXEC, kFileMode);
    if (fd >= 0) {
        // An existing file keeps the mode it had: narrow it too.
        const int rc = ::fchmod(fd, kFileMode);
        ::close(fd);
        return rc == 0;
    }
    // The owner can still set the mode of a file that does not open for writing, such as one with
    // 0400.
    return ::chmod(native.constData(), kFileMode) == 0;
}

void narrowIfPresent(const QString &path) { ::chmod(QFile::encodeName(path).constData(), kFileMode); }
} // namespace private_files
