#include "logic/cubits/download/download_cubit.h"

#include "logic/blocs/categories/caty_bloc.h"
#include "repository/api/iptv_api.h"
#include "repository/locale/live_locale.h"
#include "helpers/logging.h"
#include "repository/locale/movies_locale.h"
#include "repository/locale/serie_locale.h"

DownloadCubit::DownloadCubit(IpTvApi *api, LiveLocale *lives, MoviesLocale *movies, SerieLocale *series,
                             QObject *parent)
    : QObject(parent), m_api(api), m_lives(lives), m_movies(movies), m_series(series)
{
}

QString DownloadCubit::stateName() const
{
    static const char *const kNames[] = {"DownloadInitial", "DoLivesLoading", "DoMoviesLoading", "DoSeriesLoading",
                                         "DownloadAllDone"};
    return QString::fromLatin1(kNames[m_state.index()]);
}

bool DownloadCubit::isLoading() const
{
    return std::holds_alternative<DoLivesLoading>(m_state) || std::holds_alternative<DoMoviesLoading>(m_state)
           || std::holds_alternative<DoSeriesLoading>(m_state);
}

int DownloadCubit::liveCount() const
{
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
    m_state = state;
    Q_EMIT stateChanged();
}

void DownloadCubit::setCatalogueRunning(bool running)
{
    if (m_catalogueRunning == running)
        return;
    m_catalogueRunning = running;
    Q_EMIT catalogueRunningChanged();
}

template <class Loading, class Save>
QFuture<bool> DownloadCubit::downloadSection(const QString &action, Save save)
{
    emitState(Loading{});
    if (!m_api)
        return initialSizeData().then([] { return false; });
    auto saved = std::make_shared<bool>(false);
    // The answer goes to the database thread whole and is read there straight
    // into rows: no list of records of the whole catalogue is ever held.
    return m_api->fetchList(action)
        .then(this,
              [action, save](ListAnswer answer) {
                  if (!answer.ok)
                      return QtFuture::makeReadyFuture(store::BulkResult{});
                  return save(std::move(answer.body));
              })
        .unwrap()
        .then(this,
              [this, action, saved](const store::BulkResult &result) {
                  if (result.unreadable)
                      IpTvApi::logListError(action, result.error);
                  *saved = result.saved;
                  return initialSizeData();
              })
        .unwrap()
        .then(this, [saved] { return *saved; });
}

QFuture<bool> DownloadCubit::downloadLives()
{
    QPointer<LiveLocale> lives = m_lives;
    return downloadSection<DoLivesLoading>(QLatin1String(IpTvApi::kLiveStreams), [lives](QByteArray body) {
        return lives ? lives->saveLivesFromJson(std::move(body)) : QtFuture::makeReadyFuture(store::BulkResult{});
    });
}

QFuture<bool> DownloadCubit::downloadMovies()
{
    QPointer<MoviesLocale> movies = m_movies;
    return downloadSection<DoMoviesLoading>(QLatin1String(IpTvApi::kVodStreams), [movies](QByteArray body) {
        return movies ? movies->saveMoviesFromJson(std::move(body)) : QtFuture::makeReadyFuture(store::BulkResult{});
    });
}

QFuture<bool> DownloadCubit::downloadSeries()
{
    QPointer<SerieLocale> series = m_series;
    return downloadSection<DoSeriesLoading>(QLatin1String(IpTvApi::kSeries), [series](QByteArray body) {
        if (!series)
            return QtFuture::makeReadyFuture(store::BulkResult{});
        qCDebug(lcLogic).noquote() << "Start Saving " + QString::number(body.count("\"series_id\"")) ;
        return series->saveSeriesFromJson(std::move(body));
    });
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
            emitState(*counts);
        });
}

QFuture<bool> DownloadCubit::downloadCatalogue(CatyBloc *categories, QObject *owner)
{
    setCatalogueRunning(true);
    auto ok = std::make_shared<bool>(true);
    QPointer<CatyBloc> caty(categories);
    QFuture<bool> chain =
        downloadLives()
            .then(owner,
                  [this, ok](bool lives) {
                      *ok = *ok && lives;
                      return downloadMovies();
                  })
            .unwrap()
            .then(owner,
                  [this, ok](bool movies) {
                      *ok = *ok && movies;
                      return downloadSeries();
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
                  return all;
              })
        .onCanceled(this, [this] {
            setCatalogueRunning(false);
            return false;
        });
}
