#pragma once
// A stand-in "xdg-open" put first on the PATH: the desktop's opener of addresses,
// which writes the address it was asked to open to a file instead of starting a
// browser. The browser variables that would be asked before it are cleared.
#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

/// @brief An xdg-open on the PATH for as long as it lives (PATH and BROWSER restored after).
class StandInOpener {
public:
    StandInOpener();
    ~StandInOpener();

    bool isValid() const { return m_valid; }
    /// The addresses opened so far, one per line, oldest first.
    QStringList opened() const;

private:
    QString recordFile() const { return m_bin.filePath(QStringLiteral("opened.txt")); }

    QTemporaryDir m_bin;
    QByteArray m_oldPath;
    QByteArray m_oldBrowser;
    QByteArray m_oldDefaultBrowser;
    bool m_valid = false;
};
