#pragma once
// A stand-in "yt-dlp" put first on the PATH: it answers the way the real one
// does (a JSON description on stdout) and points at a clip of the local test
// provider, so mpv's youtube-dl hook runs without the internet. It writes the
// arguments it was called with to a file, for checks.
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

/// @brief A yt-dlp on the PATH for as long as it lives (the PATH is restored after).
class StandInYtDlp {
public:
    /// clipAddress: what the stand-in resolves every video to. Empty: a PATH without any
    /// yt-dlp at all, as on a machine that lacks the package.
    explicit StandInYtDlp(const QString &clipAddress);
    ~StandInYtDlp();

    bool isValid() const { return m_valid; }
    QString argsFile() const { return m_bin.filePath(QStringLiteral("args.txt")); }
    /// The arguments of the last call, one per entry (empty when it was not called).
    QStringList recordedArgs() const;

private:
    QTemporaryDir m_bin;
    QByteArray m_oldPath;
    bool m_valid = false;
};
