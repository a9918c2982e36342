#include "presentation/screens/welcome/welcome_view_model.h"

#include "logic/blocs/auth/auth_bloc.h"
#include "logic/cubits/catchup/catchup_cubit.h"
#include "logic/blocs/categories/caty_bloc.h"
#include "logic/cubits/download/download_cubit.h"
#include "logic/cubits/favorites/favorites_cubit.h"
#include "presentation/screens/holder_slot.h"
#include "presentation/screens/welcome/initial_blocs.h"
#include "helpers/logging.h"
#include "repository/db/shared_prefer_service.h"
#include "logic/cubits/watch/watching_cubit.h"
#include "presentation/screens/welcome/continue_watching_model.h"
#include "repository/api/iptv_api.h"
#include "repository/locale/movies_locale.h"
#include "repository/models/video_serie_model.h"

WelcomeViewModel::WelcomeViewModel(QObject *parent)
    : QObject(parent)
{
    init();
}

WelcomeViewModel::WelcomeViewModel(CatyBloc *caty, DownloadCubit *download, FavoritesCubit *favourites,
                                   WatchingCubit *watching, CatchupCubit *catchup, SharedPreferService *prefs,
                                   QObject *parent)
    : QObject(parent)
    , m_caty(caty)
    , m_favourites(favourites)
    , m_watching(watching)
    , m_catchup(catchup)
    , m_prefs(prefs)
{
    init();
    setDownload(download);
    if (m_watching)
        connect(m_watching, &WatchingCubit::stateChanged, this, &WelcomeViewModel::readContinueRow);
    readContinueRow();
}

void WelcomeViewModel::init()
{
    m_continueRow = new ContinueWatchingModel(this);
    m_firstCheck.setSingleShot(true);
    m_firstCheck.setInterval(kFirstCheckDelayMs);
    // The timer belongs to this screen: when the screen goes, the check never runs.
    connect(&m_firstCheck, &QTimer::timeout, this, [this] { firstTimeCheck(); });
}

AuthBloc *WelcomeViewModel::auth() const { return m_auth; }
CatyBloc *WelcomeViewModel::caty() const { return m_caty; }
DownloadCubit *WelcomeViewModel::download() const { return m_download; }
FavoritesCubit *WelcomeViewModel::favorites() const { return m_favourites; }
WatchingCubit *WelcomeViewModel::watching() const { return m_watching; }
CatchupCubit *WelcomeViewModel::catchup() const { return m_catchup; }
SharedPreferService *WelcomeViewModel::prefs() const { return m_prefs; }

void WelcomeViewModel::setAuth(AuthBloc *auth)
{
    if (!viewmodel::swapHolder(this, m_auth, auth))
        return;
    if (m_auth)
        connect(m_auth, &AuthBloc::stateChanged, this, &WelcomeViewModel::accountChanged);
    // Two signals are needed: the first announces the new holder, the second the values read
    // through it, since hasAccount, expDate and createdAt notify through accountChanged.
    Q_EMIT dependenciesChanged();
    Q_EMIT accountChanged();
}

void WelcomeViewModel::setCaty(CatyBloc *caty)
{
    // A plain assignment is enough here, as in the three setters after setDownload(): this class
    // connects to no signal of these holders.
    m_caty = caty;
    Q_EMIT dependenciesChanged();
}

void WelcomeViewModel::setDownload(DownloadCubit *download)
{
    if (!viewmodel::swapHolder(this, m_download, download))
        return;
    if (m_download) {
        // Both signals lead to sectionsChanged because isDisabled() reads the published state as
        // well as busy(), and either may change without the other.
        connect(m_download, &DownloadCubit::stateChanged, this, &WelcomeViewModel::sectionsChanged);
        connect(m_download, &DownloadCubit::busyChanged, this, &WelcomeViewModel::sectionsChanged);
    }
    Q_EMIT dependenciesChanged();
    Q_EMIT sectionsChanged();
}

void WelcomeViewModel::setFavorites(FavoritesCubit *favorites)
{
    m_favourites = favorites;
    Q_EMIT dependenciesChanged();
}

void WelcomeViewModel::setWatching(WatchingCubit *watching)
{
    if (!viewmodel::swapHolder(this, m_watching, watching))
        return;
    if (m_watching)
        connect(m_watching, &WatchingCubit::stateChanged, this, &WelcomeViewModel::readContinueRow);
    readContinueRow();
    Q_EMIT dependenciesChanged();
}

MoviesLocale *WelcomeViewModel::moviesLocale() const { return m_movies; }
IpTvApi *WelcomeViewModel::iptv() const { return m_iptv; }

void WelcomeViewModel::setMoviesLocale(MoviesLocale *store)
{
    if (store == m_movies)
        return;
    m_movies = store;
    Q_EMIT dependenciesChanged();
}

void WelcomeViewModel::setIptv(IpTvApi *api)
{
    if (api == m_iptv)
        return;
    m_iptv = api;
    Q_EMIT dependenciesChanged();
}

void WelcomeViewModel::readContinueRow()
{
    m_continueRow->setEntries(m_watching ? m_watching->state().continueWatching : QList<WatchingModel>());
}

void WelcomeViewModel::removeContinue(int row)
{
    if (!m_watching || row < 0 || row >= m_continueRow->count())
        return;
    m_watching->removeWatching(m_continueRow->entries().at(row).id);
}

void WelcomeViewModel::openContinue(int row)
{
    if (!m_watching || row < 0 || row >= m_continueRow->count())
        return;
    const WatchingModel entry = m_continueRow->entries().at(row);
    const quint64 ticket = ++m_openTicket;
    if (entry.typeVod == TypeVOD::movie) {
        if (!m_movies) {
            Q_EMIT openFailed(row);
            return;
        }
        m_movies->getMovieByStreamId(entry.id).then(this, [this, entry, row, ticket](const QList<ChannelMovie> &found) {
            if (ticket != m_openTicket)
                return;
            if (found.isEmpty() || !m_watching) {
                Q_EMIT openFailed(row);
                return;
            }
            m_watching->resumeAtOnce(entry.id);
            Q_EMIT openRequested(QStringLiteral("full-movie"), QVariant::fromValue(found.first()));
        });
        return;
    }
    if (!m_iptv) {
        Q_EMIT openFailed(row);
        return;
    }
    // The episode page plays from the series' details: asked afresh, the episode found
    // by its id (its season and place may have moved since it was saved).
    m_iptv->fetchSerieDetails(entry.seriesId)
        .then(this, [this, entry, row, ticket](const Fetched<SerieDetails> &answer) {
            if (ticket != m_openTicket)
                return;
            if (answer.value && answer.value->episodes && m_watching) {
                for (const SeasonEpisodes &season : *answer.value->episodes) {
                    for (int i = 0; i < season.second.size(); ++i) {
                        if (season.second.at(i).id != entry.id)
                            continue;
                        VideoSerieModel model;
                        model.season = season.first;
                        model.episodeIndex = i;
                        model.serieDetails = *answer.value;
                        model.seriesId = entry.seriesId;
                        m_watching->resumeAtOnce(entry.id);
                        Q_EMIT openRequested(QStringLiteral("full-serie"), QVariant::fromValue(model));
                        return;
                    }
                }
            }
            Q_EMIT openFailed(row);
        });
}

void WelcomeViewModel::setCatchup(CatchupCubit *catchup)
{
    m_catchup = catchup;
    Q_EMIT dependenciesChanged();
}

void WelcomeViewModel::setPrefs(SharedPreferService *prefs)
{
    m_prefs = prefs;
    Q_EMIT dependenciesChanged();
}

bool WelcomeViewModel::hasAccount() const { return m_auth && m_auth->user().has_value(); }

namespace {
QVariant optionalText(const std::optional<QString> &text)
{
    // A QVariant holding nullptr reaches QML as null, whereas an empty QVariant would arrive there
    // as undefined.
    return text ? QVariant(*text) : QVariant::fromValue(nullptr);
}
} // namespace

QVariant WelcomeViewModel::expDate() const
{
    const auto user = m_auth ? m_auth->user() : std::nullopt;
    // An account may come without userInfo, so that is checked before the date is read; no auth
    // holder, no account and no date all end as null.
    return optionalText(user && user->userInfo ? user->userInfo->expDate : std::nullopt);
}

QVariant WelcomeViewModel::createdAt() const
{
    const auto user = m_auth ? m_auth->user() : std::nullopt;
    return optionalText(user && user->userInfo ? user->userInfo->createdAt : std::nullopt);
}

void WelcomeViewModel::redrawn(int windowHeight) const
{
    qCDebug(lcUi).noquote() << QStringLiteral("HEIGHT: ") + QString::number(windowHeight);
}

int WelcomeViewModel::liveCount() const { return m_download ? m_download->liveCount() : -1; }
int WelcomeViewModel::movieCount() const { return m_download ? m_download->movieCount() : -1; }
int WelcomeViewModel::serieCount() const { return m_download ? m_download->serieCount() : -1; }
// The tiles follow what runs, not only the last published state: a screen that
// opens while a list is still downloading (back from the update page, or between
// two sections of the full download) keeps showing it and keeps its refresh inert.
bool WelcomeViewModel::isDisabled() const { return m_download && (m_download->isLoading() || m_download->busy()); }
bool WelcomeViewModel::liveLoading() const
{
    // Either sign is enough: the published state is the loading one of this section, or the
    // section is reported as running. Without a download holder the answer is false. The two
    // methods below follow the same pattern.
    return m_download
           && (std::holds_alternative<DoLivesLoading>(m_download->state())
               || m_download->sectionRunning(DownloadCubit::Section::Lives));
}
bool WelcomeViewModel::moviesLoading() const
{
    return m_download
           && (std::holds_alternative<DoMoviesLoading>(m_download->state())
               || m_download->sectionRunning(DownloadCubit::Section::Movies));
}
bool WelcomeViewModel::seriesLoading() const
{
    return m_download
           && (std::holds_alternative<DoSeriesLoading>(m_download->state())
               || m_download->sectionRunning(DownloadCubit::Section::Series));
}

void WelcomeViewModel::initialBlocs() { ::initialBlocs({m_caty, m_favourites, m_download, m_watching, m_catchup}); }

void WelcomeViewModel::opened() { initialBlocs(); }

// Calling this again before the delay has passed restarts the timer, so the pending check moves
// back and still runs once.
void WelcomeViewModel::firstFrameShown() { m_firstCheck.start(); }

void WelcomeViewModel::refresh(Section section)
{
    if (!m_caty || !m_download || isDisabled())
        return;
    // A playlist account refreshes its whole playlist from any of the three.
    switch (section) {
    case Live: m_download->refreshSection(DownloadCubit::Section::Lives, m_caty); break;
    case Movies: m_download->refreshSection(DownloadCubit::Section::Movies, m_caty); break;
    case Series: m_download->refreshSection(DownloadCubit::Section::Series, m_caty); break;
    }
}

QFuture<bool> WelcomeViewModel::firstTimeCheck()
{
    if (!m_prefs || !m_download || !m_caty)
        return QtFuture::makeReadyFuture(false);
    const bool firstTime = m_prefs->firstTimeDownload();
    qCDebug(lcUi).noquote() << QStringLiteral("firstTime: ") + (firstTime ? "true" : "false");
    if (firstTime) {
        qCDebug(lcUi).noquote() << "Channels already loaded, skipping download.";
        m_download->initialSizeData();
        m_download->guideIfOld();
        return QtFuture::makeReadyFuture(false);
    }
    if (m_download->catalogueRunning())
        return QtFuture::makeReadyFuture(false); // the update page already started one
    qCDebug(lcUi).noquote() << "Starting download for first time login...";
    QPointer<SharedPreferService> prefs = m_prefs;
    // Owned by this screen: when it goes, the download stops after the running step.
    return m_download->downloadCatalogue(m_caty, this)
        .then(this,
              [prefs](bool complete) {
                  // Only a complete download marks the account as loaded; otherwise
                  // the next visit tries again instead of leaving a section empty.
                  if (complete && prefs)
                      prefs->setFirstTimeDownload(true);
                  else
                      qCDebug(lcUi).noquote() << "Error downloading channels: a list was not downloaded and saved";
                  return complete;
              })
        .onCanceled([] {
            qCDebug(lcUi).noquote() << "Error downloading channels: the home screen was closed";
            return false;
        });
}
