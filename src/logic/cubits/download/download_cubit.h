#pragma once
// DownloadCubit: downloads the live channels, movies and series of the active
// account, saves them, and publishes which section is loading and how many
// items each section holds.
#include "logic/cubits/download/list_failure.h"

#include <QFuture>
#include <QUrl>
#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <variant>

class IpTvApi;
class LiveLocale;
class MoviesLocale;
class SerieLocale;
class CatyBloc;
class GuideLocale;
class PlaylistDownload;
struct UserModel;

struct DownloadInitial { };
struct DoLivesLoading { };
struct DoMoviesLoading { };
struct DoSeriesLoading { };
/// No download running; the stored counts of the active account.
struct DownloadAllDone {
    int liveCount = 0;
    int movieCount = 0;
    int serieCount = 0;
};
using DownloadState = std::variant<DownloadInitial, DoLivesLoading, DoMoviesLoading, DoSeriesLoading, DownloadAllDone>;

/// @brief State holder of the catalogue download.
class DownloadCubit : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("DownloadCubit is created by the application")
    Q_PROPERTY(QString stateName READ stateName NOTIFY stateChanged FINAL)
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY stateChanged FINAL)
    Q_PROPERTY(bool allDone READ allDone NOTIFY stateChanged FINAL)
    Q_PROPERTY(int liveCount READ liveCount NOTIFY stateChanged FINAL)
    Q_PROPERTY(int movieCount READ movieCount NOTIFY stateChanged FINAL)
    Q_PROPERTY(int serieCount READ serieCount NOTIFY stateChanged FINAL)
    Q_PROPERTY(bool catalogueRunning READ catalogueRunning NOTIFY catalogueRunningChanged FINAL)
    /// A section or the full download is running: no refresh may start now.
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged FINAL)
    /// How far the section that loads has come, for a viewer on a slow provider: the
    /// bytes of its list received so far, then the entries saved so far (-1: none yet).
    Q_PROPERTY(qint64 receivedBytes READ receivedBytes NOTIFY progressChanged FINAL)
    Q_PROPERTY(int savedEntries READ savedEntries NOTIFY progressChanged FINAL)
    /// The programme guide downloads in the background, beside everything else, with its
    /// own progress: megabytes received, then programmes saved (-1: none yet).
    Q_PROPERTY(bool guideLoading READ guideLoading NOTIFY guideChanged FINAL)
    Q_PROPERTY(qint64 guideReceivedBytes READ guideReceivedBytes NOTIFY guideChanged FINAL)
    Q_PROPERTY(int guideSavedEntries READ guideSavedEntries NOTIFY guideChanged FINAL)
public:
    /// A guide older than this is fetched again when the home screen opens.
    static constexpr int kGuideMaxAgeHours = 12;

    enum class Section { Lives, Movies, Series };

    DownloadCubit(IpTvApi *api, LiveLocale *lives, MoviesLocale *movies, SerieLocale *series,
                  QObject *parent = nullptr);

    const DownloadState &state() const { return m_state; }
    /// "DownloadInitial", "DoLivesLoading", ... for screens and debug lines.
    QString stateName() const;
    bool isLoading() const;
    bool allDone() const { return std::holds_alternative<DownloadAllDone>(m_state); }
    /// The count of DownloadAllDone, -1 in every other state (none).
    int liveCount() const;
    int movieCount() const;
    int serieCount() const;
    bool catalogueRunning() const { return m_catalogueRunning; }
    /// The section's list is being downloaded and saved.
    bool sectionRunning(Section section) const { return m_running[int(section)].has_value(); }
    bool busy() const;
    qint64 receivedBytes() const { return m_receivedBytes; }
    bool guideLoading() const { return m_guideRunning.has_value(); }
    qint64 guideReceivedBytes() const { return m_guideBytes; }
    int guideSavedEntries() const { return m_guideSaved; }

    /// Where the programme guide is stored (none: the guide is never fetched).
    void setGuide(GuideLocale *guide);
    /// How old a guide may get before guideIfOld() fetches it again.
    void setGuideMaxAgeHours(int hours) { m_guideMaxAgeHours = hours; }
    /// Fetches the active account's whole guide and stores it, after a live channel
    /// download that is still running (the guide is matched against its channels).
    /// True when it was stored; a failure keeps the stored guide and shows why. A guide
    /// already downloading is joined.
    /// address: a guide of its own (a playlist account's guide address) in place of the
    /// provider's "xmltv.php"; it is read and stored the same way.
    QFuture<bool> downloadGuide(const QUrl &address = QUrl());
    /// downloadGuide() when the account's guide is missing or older than the setting.
    QFuture<bool> guideIfOld(const QUrl &address = QUrl());
    Q_INVOKABLE void refreshGuide() { downloadGuide(); }
    int savedEntries() const { return m_savedEntries; }

    // Each gives true when the provider answered and the section was replaced;
    // a failed request, an unreadable answer or an empty list over stored rows
    // keeps what is stored and shows a short message. The rows are saved under the
    // account the request was made for. A section already downloading is not
    // asked for again: the call joins the running download.
    QFuture<bool> downloadLives();
    QFuture<bool> downloadMovies();
    QFuture<bool> downloadSeries();
    /// Publishes the counts; while a section is still downloading it publishes that
    /// section's loading state instead, since DownloadAllDone means nothing runs.
    QFuture<void> initialSizeData();

    // The screens' refresh actions: inert while anything downloads.
    Q_INVOKABLE void refreshLives();
    Q_INVOKABLE void refreshMovies();
    Q_INVOKABLE void refreshSeries();
    Q_INVOKABLE void refreshCounts() { initialSizeData(); }

    /// The full catalogue download: lives, movies and series one after another,
    /// then the counts, then the three category downloads of categories side by
    /// side. True when every list was downloaded and saved. Stops after the
    /// running step when owner goes away (the future is then canceled).
    QFuture<bool> downloadCatalogue(CatyBloc *categories, QObject *owner);

    /// Playlist accounts: their catalogue comes from their playlist (one download for
    /// every section) instead of the provider's lists. activeUser reads the active
    /// account with its secret revealed.
    /// rememberGuides keeps the guide addresses a playlist's header named with its account
    /// (the account, the addresses; true when stored), so the guide download finds them.
    void setPlaylists(PlaylistDownload *playlists, std::function<QFuture<std::optional<UserModel>>()> activeUser,
                      std::function<QFuture<bool>(const UserModel &, const QStringList &)> rememberGuides = {});
    /// The active account's playlist downloaded and stored (false: not a playlist
    /// account, or the playlist failed; then what is stored is kept and the viewer told why).
    QFuture<bool> downloadPlaylist();
    /// A section's list downloaded again, as the home screen's refresh buttons ask: the
    /// provider's list, its categories (and, for live TV, the guide), or for a playlist
    /// account its whole playlist and then its guide. Inert while anything downloads.
    void refreshSection(Section section, CatyBloc *categories);
    /// The action name a playlist's failure messages use.
    static constexpr const char *kPlaylistAction = "playlist";

Q_SIGNALS:
    /// Every publication, equal to the previous state or not.
    void stateChanged();
    void catalogueRunningChanged();
    void busyChanged();
    void progressChanged();
    void guideChanged();
    /// A new guide was stored: lists showing now and next read it again.
    void guideSaved();
    /// A short message for the viewer (a list that could not be updated, and why).
    void shortMessage(const QString &text);
    /// A section's list was saved (the stored one replaced), before its counts are published.
    void sectionSaved(DownloadCubit::Section section);

private:
    void emitState(const DownloadState &state);
    QFuture<bool> downloadProviderCatalogue(CatyBloc *categories, QObject *owner);
    /// Runs provider(), or the playlist download when the active account is a playlist.
    /// afterPlaylist (when set) runs once a playlist download ended, with its outcome.
    QFuture<bool> providerOrPlaylist(Section section, std::function<QFuture<bool>()> provider,
                                     std::function<void(bool)> afterPlaylist = {});
    void setStarting(bool starting);
    /// A section's list on its way (see fetchSection).
    struct SectionFetch;
    /// Asks for the section's list and reads the account it is asked for, in one turn.
    std::shared_ptr<SectionFetch> fetchSection(Section section);
    /// Downloads and saves one section: from the list already asked for (ahead), or from a
    /// new request. onArrived runs as its list has come, before the save starts (the full
    /// download asks for the next section's list there, so it comes while this one is saved).
    template <class Loading, class Save>
    QFuture<bool> downloadSection(Section section, Save save, std::shared_ptr<SectionFetch> ahead = {},
                                  std::function<void()> onArrived = {});
    QFuture<bool> downloadLivesFrom(std::shared_ptr<SectionFetch> ahead, std::function<void()> onArrived);
    QFuture<bool> downloadMoviesFrom(std::shared_ptr<SectionFetch> ahead, std::function<void()> onArrived);
    QFuture<bool> downloadSeriesFrom(std::shared_ptr<SectionFetch> ahead, std::function<void()> onArrived);
    void reportFailure(const QString &action, listfailure::Reason reason, int status = 0);
    void setRunning(Section section, std::optional<QFuture<bool>> running);
    void setCatalogueRunning(bool running);
    /// Posts a progress report from another thread (negative values leave that figure as it
    /// is); dropped unless run is the section download that loads now.
    void reportProgress(quint64 run, qint64 bytes, qint64 rows);
    void setProgress(qint64 bytes, qint64 rows);

    QPointer<IpTvApi> m_api;
    QPointer<LiveLocale> m_lives;
    QPointer<MoviesLocale> m_movies;
    QPointer<SerieLocale> m_series;
    QPointer<GuideLocale> m_guide;
    std::optional<QFuture<bool>> m_guideRunning;
    qint64 m_guideBytes = -1;
    int m_guideSaved = -1;
    quint64 m_guideRun = 0;
    int m_guideMaxAgeHours = kGuideMaxAgeHours;
    QPointer<PlaylistDownload> m_playlists;
    std::function<QFuture<std::optional<UserModel>>()> m_activeUser;
    std::function<QFuture<bool>(const UserModel &, const QStringList &)> m_rememberGuides;
    DownloadState m_state;
    bool m_catalogueRunning = false;
    bool m_starting = false; // a refresh reads whose account it is for
    std::array<std::optional<QFuture<bool>>, 3> m_running;
    qint64 m_receivedBytes = -1;
    int m_savedEntries = -1;
    // Which section download the progress belongs to: reports of an earlier one are dropped.
    quint64 m_progressRun = 0;
};
