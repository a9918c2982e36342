#include "repository/locale/serie_locale.h"

#include "helpers/logging.h"

namespace {
store::SectionRows<ChannelSerie> seriesSection()
{
    store::SectionRows<ChannelSerie> section;
    // Movies and series share `channels`, told apart by kind.
    section.table = "channels";
    section.categoryType = store::kSeriesCategories;
    section.where = QStringLiteral("account_name = ? AND stream_type IN (?, ?)");
    section.kinds = {QStringLiteral("series"), QStringLiteral("serie")};
    section.keyColumn = "series_id";
    section.keyOf = [](const ChannelSerie &r) { return r.seriesId; };
    // The provider's series list carries no kind of its own.
    section.setKind = [](ChannelSerie &r) { r.streamType = QStringLiteral("series"); };
    section.nameIndex = QString::fromLatin1(SqlDb::kChannelsNameIndex);
    section.nameIndexCreate = SqlDb::kChannelsNameIndexCreate;
    // What a tile draws (name, cover), and what the detail and seasons pages read from
    // the record; the rest comes from the provider's details.
    section.browseColumns
        = "id, name, stream_type, series_id, cover, rating, rating_5based, category_id, is_favourite, recent_viewed";
    section.toast = QStringLiteral("Error: could not save Series");
    section.saveErrorLine = QStringLiteral("Error save Series: ");
    section.saved = [](const QString &account, qsizetype n) {
        qCDebug(lcStore).noquote() << "Serie-Created: " + account + " || INDEX: " + QString::number(n);
    };
    return section;
}
} // namespace

SerieLocale::SerieLocale(SqlDb *db, QObject *parent)
    : QObject(parent)
    , m_section(db, this, seriesSection())
{
}

QFuture<bool> SerieLocale::saveAllSeries(const QList<ChannelSerie> &list) { return m_section.saveList(list); }

QFuture<store::BulkResult> SerieLocale::saveSeriesFromJson(QByteArray json, const std::optional<QString> &account,
                                                           store::RowProgress onRows)
{
    return m_section.saveJson(std::move(json), account, std::move(onRows));
}

QFuture<std::optional<QString>> SerieLocale::activeAccountName() const { return m_section.activeAccountName(); }

namespace {
const QString kAllLine = QStringLiteral("LIST SERIE: ");
const QString kAllError = QStringLiteral("Error All Series: ");
const QString kByCaty = QStringLiteral(" AND category_id = ?");
QString byCatyError(const QString &categoryId)
{
    return QStringLiteral("Error tv show by ") + categoryId + QStringLiteral(": ");
}
const QString kNameLine = QStringLiteral("SERIES: ");
const QString kNameError = QStringLiteral("Error Locale Get Series: ");
// A series' date is when the provider last changed it (see store::orderClause).
constexpr const char *kDateColumn = "last_modified";
} // namespace

QFuture<QList<ChannelSerie>> SerieLocale::getAllSeries() { return m_section.query({}, {}, {}, kAllLine, kAllError); }

QFuture<QList<ChannelSerie>> SerieLocale::getSeriesByCaty(const QString &categoryId)
{
    return m_section.query(kByCaty, {categoryId}, {}, {}, byCatyError(categoryId));
}

QFuture<QList<ChannelSerie>> SerieLocale::getSeriesByName(const QString &text)
{
    return m_section.searchName(text, kNameLine, kNameError);
}

QFuture<RowTable> SerieLocale::getAllSerieRows(store::FirstRows first, store::SortOrder order)
{
    return m_section.queryRows({}, {}, store::orderClause(order, kDateColumn), kAllLine, kAllError, std::move(first));
}

QFuture<RowTable> SerieLocale::getSerieRowsByCaty(const QString &categoryId, store::FirstRows first,
                                                  store::SortOrder order)
{
    return m_section.queryRows(kByCaty, {categoryId}, store::orderClause(order, kDateColumn), {},
                               byCatyError(categoryId), std::move(first));
}

QFuture<RowTable> SerieLocale::getSerieRowsByName(const QString &text, std::function<bool()> stop,
                                                  store::SortOrder order, store::FirstRows first)
{
    return m_section.searchNameRows(text, kNameLine, kNameError, std::move(stop),
                                    store::orderClause(order, kDateColumn), std::move(first));
}

// %account is plain text at this point; nothing in this method fills it in.
QFuture<int> SerieLocale::getSeriesCount() { return m_section.count(QStringLiteral("ACC:%account || SERIES COUNT: ")); }
