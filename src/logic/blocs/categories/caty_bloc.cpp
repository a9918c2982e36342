#include "logic/blocs/categories/caty_bloc.h"

#include "helpers/logging.h"
#include "repository/api/iptv_api.h"
#include "repository/locale/channels_locale.h"
#include "repository/models/json_list.h"

#include <QtConcurrent>

namespace {
// One spelling serves for the store's reads, the keys of m_running and the type field of the
// update events, so the three have to stay alike.
const QString kLives = QStringLiteral("lives");
const QString kMovies = QStringLiteral("movies");
const QString kSeries = QStringLiteral("series");

// Carries the outcome of parsing back from the pool thread. ok is needed beside records because an
// empty list can come from a readable answer as well as from a failed one.
struct ParsedCategories {
    QList<CategoryModel> records;
    QString error;
    bool ok = false;
};
} // namespace

CatyBloc::CatyBloc(IpTvApi *api, ChannelsLocale *store, QObject *parent)
    : QObject(parent)
    , m_api(api)
    , m_store(store)
{
}

QFuture<bool> CatyBloc::clearLocks()
{
    if (!m_store)
        return QtFuture::makeReadyFuture(false);
    return m_store->clearLocks().then(this, [this](bool ok) {
        initial();
        return ok;
    });
}

// copyWith takes lives, movies, series in that order, though CatyState declares movies first;
// nullopt keeps a list as it is. For "movies" the call is copyWith(nullopt, list), so lives and
// series stay. Any type other than the first two lands in series, which is why update() checks the
// type beforehand.
void CatyBloc::replace(const QString &type, const QList<CategoryModel> &list)
{
    if (type == kLives)
        m_state = m_state.copyWith(list);
    else if (type == kMovies)
        m_state = m_state.copyWith(std::nullopt, list);
    else
        m_state = m_state.copyWith(std::nullopt, std::nullopt, list);
    Q_EMIT stateChanged();
}

QFuture<bool> CatyBloc::add(const CatyEvent &event)
{
    // Both are QPointers and turn null when their object is destroyed. The event then ends with
    // false and nothing is published.
    if (!m_store || !m_api)
        return QtFuture::makeReadyFuture(false);
    if (std::holds_alternative<InitialCatyEvent>(event)) {
        // Three reads one after another, each published as it arrives.
        return m_store->getCategoriesByType(kLives)
            .then(this,
                  [this](const QList<CategoryModel> &lives) {
                      replace(kLives, lives);
                      // The store is checked again in each step, since it may be destroyed between
                      // two reads; an empty list then stands in for the answer.
                      return m_store ? m_store->getCategoriesByType(kMovies)
                                     : QtFuture::makeReadyFuture(QList<CategoryModel>());
                  })
            .unwrap()
            .then(this,
                  [this](const QList<CategoryModel> &movies) {
                      replace(kMovies, movies);
                      return m_store ? m_store->getCategoriesByType(kSeries)
                                     : QtFuture::makeReadyFuture(QList<CategoryModel>());
                  })
            .unwrap()
            .then(this, [this](const QList<CategoryModel> &series) {
                replace(kSeries, series);
                return true;
            });
    }
    if (std::holds_alternative<DownloadLiveEvent>(event))
        return download(QLatin1String(IpTvApi::kLiveCategories), kLives);
    if (std::holds_alternative<DownloadMovieEvent>(event))
        return download(QLatin1String(IpTvApi::kVodCategories), kMovies);
    if (std::holds_alternative<DownloadSerieEvent>(event))
        return download(QLatin1String(IpTvApi::kSeriesCategories), kSeries);
    if (const auto *parental = std::get_if<UpdateParentalEvent>(&event))
        return update(true, parental->id, parental->type, parental->value);
    // The checks above leave UpdateHideCatyEvent as the one remaining alternative. An event type
    // added to CatyEvent without its own branch would make std::get throw here.
    const auto &hide = std::get<UpdateHideCatyEvent>(event);
    return update(false, hide.id, hide.type, hide.value);
}

void CatyBloc::reportFailure(const QString &action, listfailure::Reason reason, int status)
{
    Q_EMIT shortMessage(listfailure::message(action, reason, status));
}

QFuture<bool> CatyBloc::download(const QString &action, const QString &type)
{
    // A list already on its way is not asked for a second time.
    if (const auto running = m_running.constFind(type); running != m_running.constEnd())
        return *running;
    // As for the sections: the account is read in the same turn as the request reads
    // it, and the list is saved under that one whatever is active when it arrives.
    // Marked before the chain is built: a continuation of a finished future runs at
    // once, so the chain may end before the line after it.
    m_running.insert(type, QFuture<bool>());
    QFuture<ListAnswer> fetched = m_api->fetchList(action);
    QFuture<std::optional<QString>> requestedFor = m_store->activeAccountName();
    auto account = std::make_shared<std::optional<QString>>();
    auto saved = std::make_shared<bool>(false);
    QFuture<bool> run
        = requestedFor
              .then(this,
                    [account, fetched](const std::optional<QString> &name) {
                        *account = name;
                        return fetched;
                    })
              .unwrap()
              .then(this,
                    [this, action, type, account](ListAnswer answer) -> QFuture<store::BulkResult> {
                        if (!answer.ok) {
                            reportFailure(action, listfailure::reasonOf(answer), answer.status);
                            return QtFuture::makeReadyFuture(store::BulkResult{});
                        }
                        if (!*account) {
                            reportFailure(action, listfailure::Reason::NoAccount);
                            return QtFuture::makeReadyFuture(store::BulkResult{});
                        }
                        // Read on a pool thread; only the finished list comes back.
                        return QtConcurrent::run([body = std::move(answer.body)]() mutable {
                                   ParsedCategories parsed;
                                   try {
                                       parsed.records = reading::readList<CategoryModel>(std::move(body));
                                       parsed.ok = true;
                                   } catch (const std::exception &e) {
                                       parsed.error = QString::fromUtf8(e.what());
                                   }
                                   return parsed;
                               })
                            .then(this,
                                  [this, action, type, account](const ParsedCategories &parsed) {
                                      if (!parsed.ok) {
                                          IpTvApi::logListError(action, parsed.error);
                                          reportFailure(action, listfailure::Reason::Unreadable);
                                          return QtFuture::makeReadyFuture(store::BulkResult{});
                                      }
                                      if (!m_store)
                                          return QtFuture::makeReadyFuture(store::BulkResult{});
                                      return m_store->replaceFromProvider(parsed.records, type, **account);
                                  })
                            .unwrap();
                    })
              .unwrap()
              .then(this,
                    [this, action, type, saved](const store::BulkResult &result) {
                        // Only a real answer replaces the stored list: a failed request or
                        // an empty list keeps what the viewer had, locks included.
                        if (result.keptEmpty) {
                            IpTvApi::logListError(action, result.error);
                            reportFailure(action, listfailure::Reason::Empty);
                        } else if (result.dropped) {
                            qCDebug(lcLogic).noquote() << "Dropped " + action + ": " + result.error;
                        }
                        *saved = result.saved;
                        m_running.remove(type);
                        return m_store ? m_store->getCategoriesByType(type)
                                       : QtFuture::makeReadyFuture(QList<CategoryModel>());
                    })
              .unwrap()
              .then(this, [this, type, saved](const QList<CategoryModel> &list) {
                  replace(type, list);
                  if (*saved)
                      Q_EMIT categoriesSaved(type);
                  return *saved;
              });
    if (m_running.contains(type))
        m_running.insert(type, run); // still running: later callers join it
    return run;
}

QFuture<bool> CatyBloc::update(bool parental, const QString &id, const QString &type, const QString &value)
{
    // Refused before the store is touched, because replace() would file an unknown type under
    // series.
    if (type != kLives && type != kMovies && type != kSeries)
        return QtFuture::makeReadyFuture(false);
    QFuture<QList<CategoryModel>> change
        = parental ? m_store->updateParentalItem(type, id, value) : m_store->updateHideItem(type, id, value);
    // The list comes from the store after the change, so the flags shown are the stored ones.
    return change.then(this, [this, type](const QList<CategoryModel> &list) {
        replace(type, list);
        return true;
    });
}
