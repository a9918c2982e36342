#include "presentation/widgets/held_tracks.h"

#include "helpers/logging.h"
#include "player/player_controller.h"
#include "repository/db/shared_prefer_service.h"
#include "repository/locale/auth_locale.h"

#include <QLocale>

namespace {
QVariantList toList(const QList<MediaTrack> &tracks)
{
    QVariantList out;
    out.reserve(tracks.size());
    for (const MediaTrack &t : tracks)
        out.append(QVariant::fromValue(t));
    return out;
}

int selectedIn(const QList<MediaTrack> &tracks)
{
    for (const MediaTrack &t : tracks) {
        if (t.selected)
            return t.id;
    }
    return 0;
}

int positionOf(const QList<MediaTrack> &tracks, int id)
{
    for (int i = 0; id > 0 && i < tracks.size(); ++i) {
        if (tracks.at(i).id == id)
            return i;
    }
    return -1;
}

const MediaTrack *inLanguage(const QList<MediaTrack> &tracks, const QString &language)
{
    for (const MediaTrack &t : tracks) {
        if (HeldTracks::sameLanguage(t.language, language))
            return &t;
    }
    return nullptr;
}
} // namespace

HeldTracks::HeldTracks(QObject *parent)
    : QObject(parent)
{
}

HeldTracks::~HeldTracks() = default;

bool HeldTracks::sameLanguage(const QString &a, const QString &b)
{
    if (a.isEmpty() || b.isEmpty())
        return false;
    if (a.compare(b, Qt::CaseInsensitive) == 0)
        return true;
    // Streams tag the same language as "en", "eng" or "EN": compared as languages.
    const QLocale::Language la = QLocale::codeToLanguage(a.toLower(), QLocale::AnyLanguageCode);
    return la != QLocale::AnyLanguage && la == QLocale::codeToLanguage(b.toLower(), QLocale::AnyLanguageCode);
}

void HeldTracks::setPrefs(SharedPreferService *prefs)
{
    if (m_prefs == prefs)
        return;
    m_prefs = prefs;
    readAccount();
    Q_EMIT dependenciesChanged();
}

void HeldTracks::setAccounts(AuthLocale *accounts)
{
    if (m_accounts == accounts)
        return;
    m_accounts = accounts;
    m_account.reset();
    m_accountAsked = false;
    readAccount();
    Q_EMIT dependenciesChanged();
}

void HeldTracks::readAccount()
{
    if (m_accountAsked || !m_prefs || !m_accounts)
        return;
    m_accountAsked = true;
    QPointer<HeldTracks> self(this);
    const quint64 ticket = ++m_accountTicket;
    m_accounts->getUser().then(this, [self, ticket](const std::optional<UserModel> &user) {
        // An answer of the accounts store handed in before the current one counts for nothing.
        if (!self || ticket != self->m_accountTicket)
            return;
        self->m_account = user ? user->accountName : QString();
        // Tracks reported before the account was known get its languages now.
        self->applyKept();
    });
}

void HeldTracks::setPlayer(PlayerController *player)
{
    if (m_player == player)
        return;
    if (m_player)
        disconnect(m_player, nullptr, this, nullptr);
    m_player = player;
    if (m_player) {
        connect(m_player, &PlayerController::tracksChanged, this, &HeldTracks::takeReport);
        // Each item starts with the kept languages.
        connect(m_player, &PlayerController::fileStarted, this, [this] {
            m_audioPending = true;
            m_subtitlePending = true;
        });
        takeReport();
    }
    Q_EMIT playerChanged();
}

void HeldTracks::takeReport()
{
    if (!m_player)
        return;
    const QList<MediaTrack> audio = m_player->audioTracks();
    const QList<MediaTrack> subtitles = m_player->subtitleTracks();
    qCDebug(lcUi).noquote() << QStringLiteral("AUDIOS: %1").arg(audio.size());
    qCDebug(lcUi).noquote() << QStringLiteral("SUBTITLES: %1").arg(subtitles.size());
    if (m_subtitles.size() < subtitles.size()) {
        m_subtitles = subtitles;
        Q_EMIT subtitleTracksChanged();
    }
    if (m_audio.size() < audio.size()) {
        m_audio = audio;
        Q_EMIT audioTracksChanged();
    }
    updateCurrent();
    applyKept();
}

void HeldTracks::updateCurrent()
{
    if (!m_player)
        return;
    const int audio = positionOf(m_audio, selectedIn(m_player->audioTracks()));
    const int subtitle = positionOf(m_subtitles, selectedIn(m_player->subtitleTracks()));
    if (audio == m_currentAudio && subtitle == m_currentSubtitle)
        return;
    m_currentAudio = audio;
    m_currentSubtitle = subtitle;
    Q_EMIT currentChanged();
}

void HeldTracks::applyKept()
{
    if (!m_player || !m_prefs || !m_account)
        return;
    const QList<MediaTrack> audio = m_player->audioTracks();
    if (m_audioPending && !audio.isEmpty()) {
        m_audioPending = false;
        const QString kept = m_prefs->viewing(QLatin1String(kAudioKey), *m_account).toString();
        if (const MediaTrack *track = inLanguage(audio, kept); track && !track->selected)
            m_player->setAudioTrack(*track);
    }
    const QList<MediaTrack> subtitles = m_player->subtitleTracks();
    if (m_subtitlePending && !subtitles.isEmpty()) {
        m_subtitlePending = false;
        const QString kept = m_prefs->viewing(QLatin1String(kSubtitleKey), *m_account).toString();
        if (kept == QLatin1String(kOff)) {
            if (selectedIn(subtitles) > 0)
                m_player->setSubtitleTrack(MediaTrack{});
        } else if (const MediaTrack *track = inLanguage(subtitles, kept); track && !track->selected) {
            m_player->setSubtitleTrack(*track);
        }
    }
}

void HeldTracks::keep(const char *key, const QString &language)
{
    // A track without a language has nothing to carry to the next item: what was kept
    // before goes (the viewer's latest choice counts, and an earlier "Off" no longer holds).
    if (!m_prefs || !m_account)
        return;
    m_prefs->setViewing(QLatin1String(key), *m_account, language);
}

QVariantList HeldTracks::audioTrackList() const { return toList(m_audio); }

QVariantList HeldTracks::subtitleTrackList() const { return toList(m_subtitles); }

bool HeldTracks::chooseAudio(int position)
{
    if (!m_player || position < 0 || position >= m_audio.size())
        return false;
    const bool set = m_player->selectAudioTrack(position);
    qCDebug(lcUi).noquote() << QStringLiteral("CHANGE AUDIO %1").arg(position);
    if (set) {
        m_audioPending = false; // the viewer's own choice for this item stands
        keep(kAudioKey, m_player->audioTracks().at(position).language);
    }
    return set;
}

bool HeldTracks::subtitlesOff()
{
    if (!m_player)
        return false;
    qCDebug(lcUi).noquote() << QStringLiteral("CHANGE SUBTITLE OFF");
    m_subtitlePending = false;
    keep(kSubtitleKey, QString::fromLatin1(kOff));
    return m_player->setSubtitleTrack(MediaTrack{});
}

bool HeldTracks::chooseSubtitle(int position)
{
    if (!m_player || position < 0 || position >= m_subtitles.size())
        return false;
    const bool set = m_player->selectSubtitleTrack(position);
    qCDebug(lcUi).noquote() << QStringLiteral("CHANGE SUBTITLE %1").arg(position);
    if (set) {
        m_subtitlePending = false;
        keep(kSubtitleKey, m_player->subtitleTracks().at(position).language);
    }
    return set;
}
