#include "logic/cubits/catchup/catchup_cubit.h"

#include "logic/blocs/categories/caty_bloc.h"
#include "logic/cubits/download/download_cubit.h"
#include "repository/locale/channels_locale.h"
#include "repository/locale/live_locale.h"

#include <QSet>

CatchupCubit::CatchupCubit(LiveLocale *lives, ChannelsLocale *categories, QObject *parent)
    : QObject(parent)
    , m_lives(lives)
    , m_categories(categories)
{
}

void CatchupCubit::followSaves(DownloadCubit *download, CatyBloc *categories)
{
    if (download) {
        connect(download, &DownloadCubit::sectionSaved, this, [this](DownloadCubit::Section section) {
            if (section == DownloadCubit::Section::Lives)
                initialCatchUp();
        });
    }
    if (categories) {
        connect(categories, &CatyBloc::categoriesSaved, this, [this](const QString &type) {
            if (type == QLatin1String("lives"))
                initialCatchUp();
        });
    }
}

QFuture<void> CatchupCubit::initialCatchUp()
{
    const quint64 run = ++m_run;
    if (!m_lives || !m_categories) {
        m_state = CatchupState{};
        Q_EMIT stateChanged();
        return QtFuture::makeReadyFuture();
    }
    auto result = std::make_shared<QList<CategoryModel>>();
    return m_lives->getCatchAll()
        .then(this,
              [this, result](const QList<ChannelLive> &channels) {
                  // Category ids in the order they first occur, without repeats.
                  QStringList ids;
                  QSet<QString> seen;
                  for (const ChannelLive &channel : channels) {
                      if (!channel.categoryId || seen.contains(*channel.categoryId))
                          continue;
                      seen.insert(*channel.categoryId);
                      ids << *channel.categoryId;
                  }
                  // One record after another, so the result keeps that order.
                  QFuture<void> chain = QtFuture::makeReadyFuture();
                  for (const QString &id : std::as_const(ids)) {
                      QPointer<ChannelsLocale> store = m_categories;
                      chain = chain
                                  .then(this,
                                        [store, id] {
                                            return store ? store->getCategoriesById(id)
                                                         : QtFuture::makeReadyFuture(std::optional<CategoryModel>());
                                        })
                                  .unwrap()
                                  .then(this, [result](const std::optional<CategoryModel> &category) {
                                      if (category)
                                          result->append(*category);
                                  });
                  }
                  return chain;
              })
        .unwrap()
        .then(this, [this, result, run] {
            if (run != m_run)
                return;
            m_state = CatchupState{*result};
            Q_EMIT stateChanged();
        });
}
