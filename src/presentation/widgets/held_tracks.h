#pragma once
// The audio and subtitle tracks a player overlay offers in its track dialogs.
//
// An overlay keeps the longest lists the player has reported: a list is
// replaced only when the player reports more tracks than it holds, so a
// channel that reports its tracks late (or fewer of them) does not empty the
// dialogs. A choice goes to the player by position, and the player sets it only
// when the playing item has a track at that position.
//
// The languages chosen are kept per account: every item the player starts after
// that plays the kept audio language, and the kept subtitle language (or none,
// after "Off"), when it has a track in it. Every player overlay holds one of these,
// so live channels, movies and episodes all follow the same choice.
#include "player/media_track.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QVariantList>
#include <optional>
#include <QtQml/qqmlregistration.h>

class AuthLocale;
class PlayerController;
class SharedPreferService;
Q_MOC_INCLUDE("player/player_controller.h")
Q_MOC_INCLUDE("repository/db/shared_prefer_service.h")
Q_MOC_INCLUDE("repository/locale/auth_locale.h")

/// @brief Track lists held by an overlay for its dialogs, and the choice handed to its player.
class HeldTracks : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(PlayerController *player READ player WRITE setPlayer NOTIFY playerChanged FINAL)
    Q_PROPERTY(QVariantList audioTracks READ audioTrackList NOTIFY audioTracksChanged FINAL)
    Q_PROPERTY(QVariantList subtitleTracks READ subtitleTrackList NOTIFY subtitleTracksChanged FINAL)
    Q_PROPERTY(int audioCount READ audioCount NOTIFY audioTracksChanged FINAL)
    Q_PROPERTY(int subtitleCount READ subtitleCount NOTIFY subtitleTracksChanged FINAL)
    /// Where the chosen languages are kept (none: they are not kept).
    Q_PROPERTY(SharedPreferService *prefs READ prefs WRITE setPrefs NOTIFY dependenciesChanged FINAL)
    /// Whose they are: the active account's.
    Q_PROPERTY(AuthLocale *accounts READ accounts WRITE setAccounts NOTIFY dependenciesChanged FINAL)
    /// The position in audioTracks of the track that plays; -1 for none.
    Q_PROPERTY(int currentAudio READ currentAudio NOTIFY currentChanged FINAL)
    /// The position in subtitleTracks of the subtitle shown; -1 while they are off.
    Q_PROPERTY(int currentSubtitle READ currentSubtitle NOTIFY currentChanged FINAL)
public:
    /// The viewing keys the languages are kept under; the subtitle one holds kOff after "Off".
    static constexpr const char *kAudioKey = "track_audio_language";
    static constexpr const char *kSubtitleKey = "track_subtitle_language";
    static constexpr const char *kOff = "off";

    explicit HeldTracks(QObject *parent = nullptr);
    ~HeldTracks() override;

    PlayerController *player() const { return m_player; }
    void setPlayer(PlayerController *player);

    const QList<MediaTrack> &audioTracks() const { return m_audio; }
    const QList<MediaTrack> &subtitleTracks() const { return m_subtitles; }
    QVariantList audioTrackList() const;
    QVariantList subtitleTrackList() const;
    int audioCount() const { return int(m_audio.size()); }
    int subtitleCount() const { return int(m_subtitles.size()); }
    SharedPreferService *prefs() const { return m_prefs; }
    void setPrefs(SharedPreferService *prefs);
    AuthLocale *accounts() const { return m_accounts; }
    void setAccounts(AuthLocale *accounts);
    int currentAudio() const { return m_currentAudio; }
    int currentSubtitle() const { return m_currentSubtitle; }

    /// The same language, written as two or three letters ("en", "eng") or in any case.
    static bool sameLanguage(const QString &a, const QString &b);

    /// The viewer chose the entry at this position of the dialog: false when the playing item has none there.
    Q_INVOKABLE bool chooseAudio(int position);
    Q_INVOKABLE bool chooseSubtitle(int position);
    /// Turns the subtitles off (the chooser's "Off", also when the item has no subtitle).
    Q_INVOKABLE bool subtitlesOff();

Q_SIGNALS:
    void playerChanged();
    void audioTracksChanged();
    void subtitleTracksChanged();
    void dependenciesChanged();
    void currentChanged();

private:
    void takeReport();
    void readAccount();
    /// The item that plays gets the kept languages, once per item and kind.
    void applyKept();
    void keep(const char *key, const QString &language);
    void updateCurrent();

    QPointer<PlayerController> m_player;
    QList<MediaTrack> m_audio;
    QList<MediaTrack> m_subtitles;
    QPointer<SharedPreferService> m_prefs;
    QPointer<AuthLocale> m_accounts;
    std::optional<QString> m_account; // read once; none until then
    bool m_accountAsked = false;
    quint64 m_accountTicket = 0;
    // The item that plays has not been given the kept language of that kind yet.
    bool m_audioPending = true;
    bool m_subtitlePending = true;
    int m_currentAudio = -1;
    int m_currentSubtitle = -1;
};
