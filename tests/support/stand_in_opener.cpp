/*
 * Puts a small shell script ahead of the real xdg-open by changing this process's PATH, which
 * child processes inherit, and reads back what the script wrote. The old environment is saved
 * first and put back on destruction.
 */
#include "stand_in_opener.h"

#include <QFile>
#include <QStringList>

StandInOpener::StandInOpener()
    : m_oldPath(qgetenv("PATH"))
    , m_oldBrowser(qgetenv("BROWSER"))
    , m_oldDefaultBrowser(qgetenv("DEFAULT_BROWSER"))
{
    if (!m_bin.isValid())
        return;
    QFile script(m_bin.filePath(QStringLiteral("xdg-open")));
    if (!script.open(QIODevice::WriteOnly))
        return;
    // Appends, so repeated calls pile up in order, one address to a line.
    script.write("#!/bin/sh\nprintf '%s\\n' \"$1\" >> '" + recordFile().toUtf8() + "'\n");
    script.close();
    // Without the execute bit the search along PATH would pass over the script.
    script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("PATH", m_bin.path().toUtf8() + ':' + m_oldPath);
    qunsetenv("BROWSER");
    qunsetenv("DEFAULT_BROWSER");
    m_valid = true;
}

StandInOpener::~StandInOpener()
{
    qputenv("PATH", m_oldPath);
    if (!m_oldBrowser.isEmpty())
        qputenv("BROWSER", m_oldBrowser);
    if (!m_oldDefaultBrowser.isEmpty())
        qputenv("DEFAULT_BROWSER", m_oldDefaultBrowser);
}

QStringList StandInOpener::opened() const
{
    QFile f(recordFile());
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}
