/*
 * Writes a shell script named yt-dlp into a temporary folder and puts that folder on PATH for the
 * object's lifetime, or makes an empty folder the whole PATH when no clip is given.
 */
#include "stand_in_ytdlp.h"

#include <QFile>

StandInYtDlp::StandInYtDlp(const QString &clipAddress)
    : m_oldPath(qgetenv("PATH"))
{
    if (!m_bin.isValid())
        return;
    if (clipAddress.isEmpty()) {
        // Only an empty folder: no yt-dlp to be found.
        qputenv("PATH", m_bin.path().toUtf8());
        m_valid = true;
        return;
    }
    QFile script(m_bin.filePath(QStringLiteral("yt-dlp")));
    if (!script.open(QIODevice::WriteOnly))
        return;
    const QByteArray json = QStringLiteral("{\"id\": \"abc\", \"title\": \"Trailer\", \"extractor\": \"youtube\", "
                                           "\"url\": \"%1\", \"protocol\": \"http\", \"ext\": \"ts\", "
                                           "\"webpage_url\": \"https://www.youtube.com/watch?v=abc\"}")
                                .arg(clipAddress)
                                .toUtf8();
    // A --version call exits before the arguments are written, so it does not replace those of a
    // real call; each later call overwrites the file. The quoted 'EOF' keeps the shell from
    // expanding anything in the JSON.
    script.write("#!/bin/sh\n"
                 "if [ \"$1\" = \"--version\" ]; then echo 2023.03.04; exit 0; fi\n"
                 "for a in \"$@\"; do printf '%s\\n' \"$a\"; done > '"
                 + argsFile().toUtf8() + "'\n" + "cat <<'EOF'\n" + json + "\nEOF\n");
    script.close();
    script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // The old PATH stays behind the folder because the script itself needs cat.
    qputenv("PATH", m_bin.path().toUtf8() + ':' + m_oldPath);
    m_valid = true;
}

StandInYtDlp::~StandInYtDlp() { qputenv("PATH", m_oldPath); }

QStringList StandInYtDlp::recordedArgs() const
{
    QFile f(argsFile());
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}
