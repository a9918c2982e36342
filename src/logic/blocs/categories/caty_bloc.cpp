#include "logic/blocs/categories/caty_bloc.h"

#include "repository/locale/channels_locale.h"
#include "repository/api/iptv_api.h"

namespace {
const QString kLives = QStringLiteral("lives");
const QString kMovies = QStringLiteral("movies");
const QString kSeries = QStringLiteral("series");
} // namespace

CatyBloc::CatyBloc(IpTvApi *api, ChannelsLocale *store, QObject *parent)
    : QObject(parent), m_api(api), m_store(store)
{
}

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
    if (!m_store || !m_api)
        return QtFuture::makeReadyFuture(false);
    if (std::holds_alternative<InitialCatyEvent>(event)) {
        // Three reads one after another, each published as it arrives.
        return m_store->getCategoriesByType(kLives)
            .then(this,
                  [this](const QList<CategoryModel> &lives) {
                      replace(kLives, lives);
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
    const auto &hide = std::get<UpdateHideCatyEvent>(event);
    return update(false, hide.id, hide.type, hide.value);
}

QFuture<bool> CatyBloc::download(const QString &action, const QString &type)
{
    auto saved = std::make_shared<bool>(false);
    return m_api->fetchCategories(action)
        .then(this,
              [this, type, saved](const std::optional<QList<CategoryModel>> &answer) {
                  // Only a real answer replaces the stored list: a failed request
                  // keeps what the viewer had, locks included.
                  if (!answer || !m_store)
                      return QtFuture::makeReadyFuture(false);
                  return m_store->saveChannels(*answer, type);
              })
        .unwrap()
        .then(this,
              [this, type, saved](bool ok) {
                  *saved = ok;
                  return m_store ? m_store->getCategoriesByType(type)
                                 : QtFuture::makeReadyFuture(QList<CategoryModel>());
              })
        .unwrap()
        .then(this, [this, type, saved](const QList<CategoryModel> &list) {
            replace(type, list);
            return *saved;
        });
}

QFuture<bool> CatyBloc::update(bool parental, const QString &id, const QString &type, const QString &value)
{
    if (type != kLives && type != kMovies && type != kSeries)
        return QtFuture::makeReadyFuture(false);
    QFuture<QList<CategoryModel>> change =
        parental ? m_store->updateParentalItem(type, id, value) : m_store->updateHideItem(type, id, value);
    return change.then(this, [this, type](const QList<CategoryModel> &list) {
        replace(type, list);
        return true;
    });
}
