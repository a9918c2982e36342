#include "presentation/screens/user/add_playlist_view_model.h"

#include "logic/blocs/auth/auth_bloc.h"
#include "repository/models/playlist_account.h"

#include <QUrl>

namespace {
const QString kAccountName = QStringLiteral("accountName");
const QString kPlaylist = QStringLiteral("playlist");

bool isWebAddress(const QString &text)
{
    const QUrl url(text);
    const QString scheme = url.scheme().toLower();
    return (scheme == QLatin1String("http") || scheme == QLatin1String("https")) && !url.host().isEmpty();
}
} // namespace

void AddPlaylistViewModel::setAccountName(const QString &value)
{
    if (m_accountName == value)
        return;
    m_accountName = value;
    Q_EMIT fieldsChanged();
    if (!value.trimmed().isEmpty() && m_missing.contains(kAccountName)) {
        QStringList still = m_missing;
        still.removeAll(kAccountName);
        setProblems(still, m_addressProblem);
    }
}

void AddPlaylistViewModel::setPlaylist(const QString &value)
{
    if (m_playlist == value)
        return;
    m_playlist = value;
    Q_EMIT fieldsChanged();
    // What the last press said of the address no longer holds once it is edited.
    QStringList still = m_missing;
    if (!value.trimmed().isEmpty())
        still.removeAll(kPlaylist);
    setProblems(still, QString());
}

void AddPlaylistViewModel::setGuide(const QString &value)
{
    if (m_guide == value)
        return;
    m_guide = value;
    Q_EMIT fieldsChanged();
    setProblems(m_missing, QString());
}

void AddPlaylistViewModel::setProblems(const QStringList &missing, const QString &addressProblem)
{
    if (m_missing == missing && m_addressProblem == addressProblem)
        return;
    m_missing = missing;
    m_addressProblem = addressProblem;
    Q_EMIT missingChanged();
}

bool AddPlaylistViewModel::submit()
{
    if (loading())
        return false;
    QStringList empty;
    if (m_accountName.trimmed().isEmpty())
        empty << kAccountName;
    if (m_playlist.trimmed().isEmpty())
        empty << kPlaylist;
    QString problem;
    if (!m_playlist.trimmed().isEmpty() && !PlaylistAccount::refusal(m_playlist).isEmpty())
        problem = qtTrId("playlist_bad_address");
    else if (!m_guide.trimmed().isEmpty() && !isWebAddress(m_guide.trimmed()))
        problem = qtTrId("playlist_bad_guide");
    setProblems(empty, problem);
    if (!empty.isEmpty() || !problem.isEmpty() || !auth())
        return false;
    expectOutcome(QStringLiteral("welcome"));
    auth()->addPlaylist(m_accountName.trimmed(), m_playlist.trimmed(), m_guide.trimmed());
    return true;
}
