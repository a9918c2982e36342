#include "logic/cubits/download/download_cubit.h"

#include "logic/blocs/categories/caty_bloc.h"
#include "logic/cubits/download/playlist_download.h"
#include "repository/models/playlist_account.h"
#include "repository/api/iptv_api.h"
#include "repository/locale/guide_locale.h"
#include "repository/locale/live_locale.h"
#include "helpers/logging.h"
#include "repository/locale/movies_locale.h"
#include "repository/locale/serie_locale.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryFile>
#include <QtConcurrent>
#include <QPromise>
#include <algorithm>
#include <atomic>
#include <utility>
#include <limits>

DownloadCubit::DownloadCubit(IpTvApi *api, LiveLocale *lives, MoviesLocale *movies, SerieLocale *series,
                             QObject *parent)
    : QObject(parent)
    , m_api(api)
    , m_lives(lives)
    , m_movies(movies)
    , m_series(series)
{
}

QString DownloadCubit::stateName() const
{
    // The names are looked up by variant index, so they must follow the order of the alternatives
    // in DownloadState: index 1 gives "DoLivesLoading".
    static const char *const kNames[]
        = {"DownloadInitial", "DoLivesLoading", "DoMoviesLoading", "DoSeriesLoading", "DownloadAllDone"};
    return QString::fromLatin1(kNames[m_state.index()]);
}

bool DownloadCubit::isLoading() const
{
    return std::holds_alternative<DoLivesLoading>(m_state) || std::holds_alternative<DoMoviesLoading>(m_state)
           || std::holds_alternative<DoSeriesLoading>(m_state);
}

int DownloadCubit::liveCount() const
{
    // The counts exist only in DownloadAllDone; in the other states -1 stands for not known.
    const auto *done = std::get_if<DownloadAllDone>(&m_state);
    return done ? done->liveCount : -1;
}

int DownloadCubit::movieCount() const
{
    const auto *done = std::get_if<DownloadAllDone>(&m_state);
    return done ? done->movieCount : -1;
}

int DownloadCubit::serieCount() const
{
    const auto *done = std::get_if<DownloadAllDone>(&m_state);
    return done ? done->serieCount : -1;
}

void DownloadCubit::emitState(const DownloadState &state)
{
    // Stored before the signal, so a listener that reads the state back gets the new one.
    m_state = state;
    Q_EMIT stateChanged();
}

void DownloadCubit::setStarting(bool starting)
{
    if (m_starting == starting)
        return;
    const bool wasBusy = busy();
    m_starting = starting;
    if (busy() != wasBusy)
        Q_EMIT busyChanged();
}

bool DownloadCubit::busy() const
{
    return m_catalogueRunning || m_starting
           || std::any_of(m_running.begin(), m_running.end(), [](const auto &r) { return r.has_value(); });
}

void DownloadCubit::setCatalogueRunning(bool running)
{
    if (m_catalogueRunning == running)
        return;
    // busy() is compared before and after because it depends on the sections too. If a section is
    // already running when the catalogue starts, catalogueRunningChanged is sent but busyChanged
    // is not.
    const bool wasBusy = busy();
    m_catalogueRunning = running;
    Q_EMIT catalogueRunningChanged();
    if (busy() != wasBusy)
        Q_EMIT busyChanged();
}

void DownloadCubit::setRunning(Section section, std::optional<QFuture<bool>> running)
{
    // A section that ends during a catalogue download leaves busy() true, so no busyChanged goes
    // out between two sections.
    const bool wasBusy = busy();
    m_running[int(section)] = std::move(running);
    if (busy() != wasBusy)
        Q_EMIT busyChanged();
}

void DownloadCubit::reportProgress(quint64 run, qint64 bytes, qint64 rows)
{
    QMetaObject::invokeMethod(
        this,
        [this, run, bytes, rows] {
            if (run != 0 && run == m_progressRun)
                setProgress(bytes, rows);
        },
        Qt::QueuedConnection);
}

void DownloadCubit::setProgress(qint64 bytes, qint64 rows)
{
    // A negative argument leaves its value alone: (4096, -1) sets only the bytes and (-1, 200)
    // only the rows.
    if (bytes >= 0)
        m_receivedBytes = bytes;
    if (rows >= 0)
        m_savedEntries = int(rows);
    Q_EMIT progressChanged();
}

void DownloadCubit::reportFailure(const QString &action, listfailure::Reason reason, int status)
{
    Q_EMIT shortMessage(listfailure::message(action, reason, status));
}

namespace {
QString actionOf(DownloadCubit::Section section)
{
    switch (section) {
    case DownloadCubit::Section::Lives: return QLatin1String(IpTvApi::kLiveStreams);
    case DownloadCubit::Section::Movies: return QLatin1String(IpTvApi::kVodStreams);
    case DownloadCubit::Section::Series: break;
    }
    return QLatin1String(IpTvApi::kSeries);
}
} // namespace

struct DownloadCubit::SectionFetch {
    QString action;
    QFuture<ListAnswer> answer;
    QFuture<std::optional<QString>> account;
    /// The progress run its byte counts are reported under: none (0) until the section is
    /// the one that loads, so a list asked for ahead does not move the bar of the one before.
    std::shared_ptr<std::atomic<quint64>> progressRun = std::make_shared<std::atomic<quint64>>(0);
};

std::shared_ptr<DownloadCubit::SectionFetch> DownloadCubit::fetchSection(Section section)
{
    auto fetch = std::make_shared<SectionFetch>();
    fetch->action = actionOf(section);
    // The rows belong to the account the request is made for. Its name is read in
    // the same turn as the request reads the account, and the database answers in
    // order, so both see the same one; an account switch while the list is on its
    // way no longer moves the rows to the account that is active when they arrive.
    if (m_api) {
        fetch->answer = m_api->fetchList(
            fetch->action, [this, run = fetch->progressRun](qint64 bytes) { reportProgress(run->load(), bytes, -1); });
    } else {
        ListAnswer answer;
        answer.error = QStringLiteral("the catalogue client is closing");
        answer.failure = ListAnswer::Failure::Connection;
        fetch->answer = QtFuture::makeReadyFuture(answer);
    }
    auto none = [] { return QtFuture::makeReadyFuture(std::optional<QString>()); };
    switch (section) {
    case Section::Lives: fetch->account = m_lives ? m_lives->activeAccountName() : none(); break;
    case Section::Movies: fetch->account = m_movies ? m_movies->activeAccountName() : none(); break;
    case Section::Series: fetch->account = m_series ? m_series->activeAccountName() : none(); break;
    }
    return fetch;
}

template <class Loading, class Save>
QFuture<bool> DownloadCubit::downloadSection(Section section, Save save, std::shared_ptr<SectionFetch> ahead,
                                             std::function<void()> onArrived)
{
    if (m_running[int(section)]) {
        qCDebug(lcLogic).noquote() << "Already downloading " + actionOf(section) + ": joining the running download";
        return *m_running[int(section)];
    }
    const quint64 progressRun = ++m_progressRun;
    m_receivedBytes = -1;
    m_savedEntries = -1;
    Q_EMIT progressChanged();
    emitState(Loading{});
    if (!m_api)
        return initialSizeData().then([] { return false; });
    // Marked running before the chain is built: a continuation whose future is
    // already finished runs at once, so the end of the chain may come before the
    // line that would mark it.
    setRunning(section, QFuture<bool>());
    const std::shared_ptr<SectionFetch> fetch = ahead ? std::move(ahead) : fetchSection(section);
    fetch->progressRun->store(progressRun);
    const QString action = fetch->action;
    auto account = std::make_shared<std::optional<QString>>();
    auto saved = std::make_shared<bool>(false);
    QFuture<bool> run
        = fetch->account
              .then(this,
                    [account, answer = fetch->answer](const std::optional<QString> &name) {
                        *account = name;
                        return answer;
                    })
              .unwrap()
              .then(this,
                    [this, action, save, account, progressRun, onArrived](ListAnswer answer) {
                        // Before the save is asked for: what onArrived asks of the
                        // database then comes before the long save.
                        if (onArrived)
                            onArrived();
                        if (!answer.ok) {
                            reportFailure(action, listfailure::reasonOf(answer), answer.status);
                            return QtFuture::makeReadyFuture(store::BulkResult{});
                        }
                        if (!*account) {
                            reportFailure(action, listfailure::Reason::NoAccount);
                            return QtFuture::makeReadyFuture(store::BulkResult{});
                        }
                        if (progressRun == m_progressRun)
                            setProgress(answer.body.size(), -1);
                        return save(std::move(answer.body), **account,
                                    [this, progressRun](qsizetype rows) { reportProgress(progressRun, -1, rows); });
                    })
              .unwrap()
              .then(this,
                    [this, action, section, saved](const store::BulkResult &result) {
                        if (result.unreadable || result.keptEmpty) {
                            IpTvApi::logListError(action, result.error);
                            reportFailure(action, result.unreadable ? listfailure::Reason::Unreadable
                                                                    : listfailure::Reason::Empty);
                        } else if (result.dropped) {
                            qCDebug(lcLogic).noquote() << "Dropped " + action + ": " + result.error;
                        }
                        *saved = result.saved;
                        // Not running any more before the counts are published, so they
                        // end this section's loading state.
                        setRunning(section, std::nullopt);
                        if (result.saved)
                            Q_EMIT sectionSaved(section);
                        return initialSizeData();
                    })
              .unwrap()
              .then(this, [saved] { return *saved; });
    if (m_running[int(section)])
        m_running[int(section)] = run; // still running: later callers join it
    return run;
}

QFuture<bool> DownloadCubit::downloadLives() { return downloadLivesFrom({}, {}); }
QFuture<bool> DownloadCubit::downloadMovies() { return downloadMoviesFrom({}, {}); }
QFuture<bool> DownloadCubit::downloadSeries() { return downloadSeriesFrom({}, {}); }

QFuture<bool> DownloadCubit::downloadLivesFrom(std::shared_ptr<SectionFetch> ahead, std::function<void()> onArrived)
{
    QPointer<LiveLocale> lives = m_lives;
    return downloadSection<DoLivesLoading>(
        Section::Lives,
        [lives](QByteArray body, const QString &account, store::RowProgress onRows) {
            return lives ? lives->saveLivesFromJson(std::move(body), account, std::move(onRows))
                         : QtFuture::makeReadyFuture(store::BulkResult{});
        },
        std::move(ahead), std::move(onArrived));
}

QFuture<bool> DownloadCubit::downloadMoviesFrom(std::shared_ptr<SectionFetch> ahead, std::function<void()> onArrived)
{
    QPointer<MoviesLocale> movies = m_movies;
    return downloadSection<DoMoviesLoading>(
        Section::Movies,
        [movies](QByteArray body, const QString &account, store::RowProgress onRows) {
            return movies ? movies->saveMoviesFromJson(std::move(body), account, std::move(onRows))
                          : QtFuture::makeReadyFuture(store::BulkResult{});
        },
        std::move(ahead), std::move(onArrived));
}

QFuture<bool> DownloadCubit::downloadSeriesFrom(std::shared_ptr<SectionFetch> ahead, std::function<void()> onArrived)
{
    QPointer<SerieLocale> series = m_series;
    return downloadSection<DoSeriesLoading>(
        Section::Series,
        [series](QByteArray body, const QString &account, store::RowProgress onRows) {
            if (!series)
                return QtFuture::makeReadyFuture(store::BulkResult{});
            qCDebug(lcLogic).noquote() << "Start Saving " + QString::number(body.count("\"series_id\""));
            return series->saveSeriesFromJson(std::move(body), account, std::move(onRows));
        },
        std::move(ahead), std::move(onArrived));
}

void DownloadCubit::refreshLives()
{
    if (!busy())
        providerOrPlaylist(Section::Lives, [this] { return downloadLives(); });
}

void DownloadCubit::refreshMovies()
{
    if (!busy())
        providerOrPlaylist(Section::Movies, [this] { return downloadMovies(); });
}

void DownloadCubit::refreshSeries()
{
    if (!busy())
        providerOrPlaylist(Section::Series, [this] { return downloadSeries(); });
}

QFuture<void> DownloadCubit::initialSizeData()
{
    if (!m_lives || !m_movies || !m_series) {
        emitState(DownloadAllDone{});
        return QtFuture::makeReadyFuture();
    }
    auto counts = std::make_shared<DownloadAllDone>();
    return m_lives->getLiveCount()
        .then(this,
              [this, counts](int lives) {
                  counts->liveCount = lives;
                  return m_movies ? m_movies->getMovieCount() : QtFuture::makeReadyFuture(0);
              })
        .unwrap()
        .then(this,
              [this, counts](int movies) {
                  counts->movieCount = movies;
                  return m_series ? m_series->getSeriesCount() : QtFuture::makeReadyFuture(0);
              })
        .unwrap()
        .then(this, [this, counts](int series) {
            counts->serieCount = series;
            // A screen that asks for the counts while a list is still downloading (the
            // home screen coming back from the update page) must keep showing it.
            if (isLoading() && (m_starting || m_running[m_state.index() - 1]))
                emitState(m_state);
            else if (sectionRunning(Section::Lives))
                emitState(DoLivesLoading{});
            else if (sectionRunning(Section::Movies))
                emitState(DoMoviesLoading{});
            else if (sectionRunning(Section::Series))
                emitState(DoSeriesLoading{});
            else
                emitState(*counts);
        });
}

void DownloadCubit::setPlaylists(PlaylistDownload *playlists,
                                 std::function<QFuture<std::optional<UserModel>>()> activeUser,
                                 std::function<QFuture<bool>(const UserModel &, const QStringList &)> rememberGuides)
{
    m_playlists = playlists;
    m_activeUser = std::move(activeUser);
    m_rememberGuides = std::move(rememberGuides);
}

void DownloadCubit::refreshSection(Section section, CatyBloc *categories)
{
    if (busy())
        return;
    QPointer<CatyBloc> caty(categories);
    providerOrPlaylist(
        section,
        [this, section, caty] {
            switch (section) {
            case Section::Lives:
                if (caty)
                    caty->add(DownloadLiveEvent{});
                {
                    QFuture<bool> lives = downloadLives();
                    downloadGuide(); // waits for the channels it is matched against
                    return lives;
                }
            case Section::Movies:
                if (caty)
                    caty->add(DownloadMovieEvent{});
                return downloadMovies();
            case Section::Series:
                if (caty)
                    caty->add(DownloadSerieEvent{});
                return downloadSeries();
            }
            return QtFuture::makeReadyFuture(false);
        },
        [this, caty](bool) {
            // The groups were stored with the entries: the category lists read them.
            if (caty)
                caty->add(InitialCatyEvent{});
            downloadGuide();
        });
}

QFuture<bool> DownloadCubit::providerOrPlaylist(Section section, std::function<QFuture<bool>()> provider,
                                                std::function<void(bool)> afterPlaylist)
{
    if (!m_playlists || !m_activeUser)
        return provider();
    // Busy and loading from this turn on, while the account is read: a second press starts
    // nothing, and whoever waits for the end never sees the idle state before the start.
    setStarting(true);
    switch (section) {
    case Section::Lives: emitState(DoLivesLoading{}); break;
    case Section::Movies: emitState(DoMoviesLoading{}); break;
    case Section::Series: emitState(DoSeriesLoading{}); break;
    }
    return m_activeUser()
        .then(this,
              [this, provider, afterPlaylist](const std::optional<UserModel> &user) {
                  setStarting(false);
                  if (!user || !PlaylistAccount::isPlaylist(*user))
                      return provider();
                  if (!afterPlaylist)
                      return downloadPlaylist();
                  return downloadPlaylist().then(this, [afterPlaylist](bool ok) {
                      afterPlaylist(ok);
                      return ok;
                  });
              })
        .unwrap();
}

QFuture<bool> DownloadCubit::downloadPlaylist()
{
    if (!m_playlists || !m_activeUser)
        return QtFuture::makeReadyFuture(false);
    if (m_running[int(Section::Lives)])
        return *m_running[int(Section::Lives)]; // join the download on its way
    auto done = std::make_shared<QPromise<bool>>();
    done->start();
    QFuture<bool> run = done->future();
    setRunning(Section::Lives, run);
    emitState(DoLivesLoading{});
    auto user = std::make_shared<std::optional<UserModel>>();
    m_activeUser()
        .then(this,
              [this, user](const std::optional<UserModel> &active) {
                  *user = active;
                  const auto sources = active ? PlaylistAccount::sources(*active) : std::nullopt;
                  if (!sources || !m_playlists) {
                      PlaylistDownloadResult none;
                      none.failure = PlaylistAnswer::Failure::InvalidSource;
                      return QtFuture::makeReadyFuture(none);
                  }
                  return m_playlists->download(sources->playlist);
              })
        .unwrap()
        .then(this, [this, done, user](const PlaylistDownloadResult &result) {
            if (!result.ok) {
                using F = PlaylistAnswer::Failure;
                listfailure::Reason reason = listfailure::Reason::Unreadable;
                switch (result.failure) {
                case F::Status:
                    reason = result.status == 401 || result.status == 403 ? listfailure::Reason::Refused
                                                                          : listfailure::Reason::Status;
                    break;
                case F::Connection: reason = listfailure::Reason::Unreachable; break;
                case F::TimedOut: reason = listfailure::Reason::Timeout; break;
                case F::InvalidSource: reason = listfailure::Reason::NoAccount; break;
                case F::Empty: reason = listfailure::Reason::Empty; break;
                case F::NotPlaylist:
                case F::None: break;
                }
                reportFailure(QString::fromLatin1(kPlaylistAction), reason, result.status);
            }
            // The guide addresses the header names go with the account before anything
            // ends: a guide download waiting for this one reads them.
            const auto sources = *user ? PlaylistAccount::sources(**user) : std::nullopt;
            QFuture<bool> remembered = QtFuture::makeReadyFuture(true);
            if (result.ok && sources && sources->headerGuides != result.guideUrls && m_rememberGuides)
                remembered = m_rememberGuides(**user, result.guideUrls);
            remembered.then(this, [this, done, ok = result.ok](bool) {
                setRunning(Section::Lives, std::nullopt);
                initialSizeData().then(this, [done, ok] {
                    done->addResult(ok);
                    done->finish();
                });
            });
        });
    return run;
}

QFuture<bool> DownloadCubit::downloadCatalogue(CatyBloc *categories, QObject *owner)
{
    if (!m_playlists || !m_activeUser)
        return downloadProviderCatalogue(categories, owner);
    QPointer<CatyBloc> caty(categories);
    QPointer<QObject> guard(owner);
    setCatalogueRunning(true);
    return m_activeUser()
        .then(this,
              [this, caty, guard](const std::optional<UserModel> &user) {
                  setCatalogueRunning(false);
                  if (!guard)
                      return QtFuture::makeReadyFuture(false);
                  if (!user || !PlaylistAccount::isPlaylist(*user))
                      return downloadProviderCatalogue(caty, guard);
                  setCatalogueRunning(true);
                  return downloadPlaylist().then(this, [this, caty](bool ok) {
                      setCatalogueRunning(false);
                      // The groups were stored with the entries: the category lists read them.
                      if (caty)
                          caty->add(InitialCatyEvent{});
                      // As after a provider's catalogue: the guide follows in the background.
                      downloadGuide();
                      return ok;
                  });
              })
        .unwrap();
}

QFuture<bool> DownloadCubit::downloadProviderCatalogue(CatyBloc *categories, QObject *owner)
{
    setCatalogueRunning(true);
    auto ok = std::make_shared<bool>(true);
    QPointer<CatyBloc> caty(categories);
    // Each list is asked for as soon as the one before it has come, so it comes while that
    // one is saved; the sections are still saved one after another, in the same order.
    auto next = std::make_shared<std::shared_ptr<SectionFetch>>();
    // Not once the owner has gone: the download then stops after the running step.
    auto askFor = [this, next, guard = QPointer<QObject>(owner)](Section section) {
        return [this, next, guard, section] {
            if (guard)
                *next = fetchSection(section);
        };
    };
    QFuture<bool> chain
        = downloadLivesFrom({}, askFor(Section::Movies))
              .then(owner,
                    [this, ok, next, askFor](bool lives) {
                        *ok = *ok && lives;
                        return downloadMoviesFrom(std::exchange(*next, {}), askFor(Section::Series));
                    })
              .unwrap()
              .then(owner,
                    [this, ok, next](bool movies) {
                        *ok = *ok && movies;
                        return downloadSeriesFrom(std::exchange(*next, {}), {});
                    })
              .unwrap()
              .then(owner,
                    [this, ok](bool series) {
                        *ok = *ok && series;
                        return initialSizeData();
                    })
              .unwrap()
              .then(owner,
                    [caty, ok]() {
                        if (!caty)
                            return QtFuture::makeReadyFuture(false);
                        // The three category downloads run side by side.
                        QList<QFuture<bool>> downloads{caty->add(DownloadLiveEvent{}), caty->add(DownloadMovieEvent{}),
                                                       caty->add(DownloadSerieEvent{})};
                        return QtFuture::whenAll(downloads.begin(), downloads.end())
                            .then([ok](const QList<QFuture<bool>> &done) {
                                for (const QFuture<bool> &f : done)
                                    *ok = *ok && !f.isCanceled() && f.resultCount() > 0 && f.result();
                                return *ok;
                            });
                    })
              .unwrap();
    return chain
        .then(this,
              [this](bool all) {
                  setCatalogueRunning(false);
                  // The guide follows the catalogue in the background: the home screen
                  // opens without waiting for it.
                  downloadGuide();
                  return all;
              })
        .onCanceled(this, [this] {
            setCatalogueRunning(false);
            return false;
        });
}

void DownloadCubit::setGuide(GuideLocale *guide) { m_guide = guide; }

QFuture<bool> DownloadCubit::guideIfOld(const QUrl &address)
{
    if (!m_guide || !m_lives)
        return QtFuture::makeReadyFuture(false);
    if (m_guideRunning)
        return *m_guideRunning;
    QPointer<GuideLocale> guide = m_guide;
    const int maxAgeHours = m_guideMaxAgeHours;
    return m_lives->activeAccountName()
        .then(this,
              [guide](const std::optional<QString> &account) {
                  if (!account || !guide)
                      return QtFuture::makeReadyFuture(std::optional<qint64>(std::numeric_limits<qint64>::max()));
                  return guide->lastUpdate(*account);
              })
        .unwrap()
        .then(this,
              [this, guide, maxAgeHours, address](const std::optional<qint64> &updated) {
                  if (!guide || (updated && guide->now() - *updated < qint64(maxAgeHours) * 3600))
                      return QtFuture::makeReadyFuture(false);
                  return downloadGuide(address);
              })
        .unwrap();
}

QFuture<bool> DownloadCubit::downloadGuide(const QUrl &address)
{
    if (m_guideRunning)
        return *m_guideRunning;
    if (!m_api || !m_guide || !m_lives)
        return QtFuture::makeReadyFuture(false);
    const quint64 run = ++m_guideRun;
    m_guideRunning = QFuture<bool>();
    m_guideBytes = -1;
    m_guideSaved = -1;
    Q_EMIT guideChanged();
    const QString action = QLatin1String(IpTvApi::kGuide);
    // The file lives as long as the chain: the guide is read from it on the database
    // thread once it is whole, and it goes when the chain ends.
    auto spool = std::make_shared<QTemporaryFile>(QDir::tempPath() + QStringLiteral("/tavolin-guide-XXXXXX.xml"));
    if (!spool->open()) {
        qCDebug(lcLogic).noquote() << "Error " + action + ": no temporary file: " + spool->errorString();
        m_guideRunning.reset();
        Q_EMIT guideChanged();
        return QtFuture::makeReadyFuture(false);
    }
    spool->close();
    const QString path = spool->fileName();
    // After a live channel download that still runs: the guide is matched against its channels.
    QFuture<bool> lives
        = m_running[int(Section::Lives)] ? *m_running[int(Section::Lives)] : QtFuture::makeReadyFuture(true);
    auto account = std::make_shared<std::optional<QString>>();
    QPointer<GuideLocale> guide = m_guide;
    QPointer<LiveLocale> livesStore = m_lives;
    auto report = [this, run](qint64 bytes, qint64 rows) {
        QMetaObject::invokeMethod(
            this,
            [this, run, bytes, rows] {
                if (run != m_guideRun)
                    return;
                if (bytes >= 0)
                    m_guideBytes = bytes;
                if (rows >= 0)
                    m_guideSaved = int(rows);
                Q_EMIT guideChanged();
            },
            Qt::QueuedConnection);
    };
    QFuture<bool> chain
        = lives
              .then(this,
                    [livesStore](bool) {
                        return livesStore ? livesStore->activeAccountName()
                                          : QtFuture::makeReadyFuture(std::optional<QString>());
                    })
              .unwrap()
              .then(this,
                    [this, account, path, report, address](const std::optional<QString> &name) {
                        // The account is read in the same turn as the request reads it, so the
                        // guide is stored under the account it was asked for.
                        *account = name;
                        if (!m_api) {
                            ListAnswer none;
                            none.failure = ListAnswer::Failure::NoAccount;
                            return QtFuture::makeReadyFuture(none);
                        }
                        return m_api->fetchGuideFile(
                            path, [report](qint64 bytes) { report(bytes, -1); }, address);
                    })
              .unwrap()
              .then(this,
                    [this, action, account, guide, path, report](const ListAnswer &answer) {
                        if (!answer.ok) {
                            // A playlist that names no guide has none to miss.
                            if (answer.failure != ListAnswer::Failure::NoGuide)
                                reportFailure(action, listfailure::reasonOf(answer), answer.status);
                            return QtFuture::makeReadyFuture(GuideSaveResult{});
                        }
                        if (!*account || !guide) {
                            reportFailure(action, listfailure::Reason::NoAccount);
                            return QtFuture::makeReadyFuture(GuideSaveResult{});
                        }
                        report(QFileInfo(path).size(), -1);
                        return guide->saveGuideFile(path, **account, [report](qsizetype rows) { report(-1, rows); });
                    })
              .unwrap()
              .then(this, [this, action, spool](const GuideSaveResult &result) {
                  if (!result.saved && !result.dropped && !result.error.isEmpty()) {
                      IpTvApi::logListError(action, result.error);
                      reportFailure(action,
                                    result.empty ? listfailure::Reason::Empty : listfailure::Reason::Unreadable);
                  }
                  // A guide file can be hundreds of megabytes: unlinking it is no work for the UI thread.
                  spool->setAutoRemove(false);
                  (void)QtConcurrent::run([path = spool->fileName()] { QFile::remove(path); });
                  m_guideRunning.reset();
                  Q_EMIT guideChanged();
                  if (result.saved)
                      Q_EMIT guideSaved();
                  return result.saved;
              });
    if (m_guideRunning)
        m_guideRunning = chain;
    return chain;
}
