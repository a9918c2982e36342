#include "repository/locale/catalogue_search.h"

#include "helpers/logging.h"
#include "helpers/search_fold.h"
#include "repository/locale/store_support.h"
#include "repository/locale/visible_rows.h"

#include <QHash>
#include <QSet>

namespace {

// What the name of a row is matched with: its folded key, and the typed accents when
// there are some (then on the rows the key found only).
struct NameMatch {
    QString sql;
    SqlArgs args;
};
NameMatch nameMatch(const QString &text, const char *keyColumn, const char *nameColumn)
{
    NameMatch match{QStringLiteral(" AND instr(%1, ?) > 0").arg(QLatin1String(keyColumn)), {search::foldKey(text)}};
    if (search::hasAccents(text)) {
        match.sql += QStringLiteral(" AND instr(search_case(%1), ?) > 0").arg(QLatin1String(nameColumn));
        match.args.append(search::foldCase(text));
    }
    return match;
}

// The account's category names by type and id: a few hundred rows, read once per search.
QHash<QString, QString> categoryNames(const SqlConnection &c, const QString &account)
{
    SqlStatement statement
        = c.prepare("SELECT type, category_id, category_name FROM categories WHERE account_name = ?");
    statement.bindAll({account});
    QHash<QString, QString> names;
    while (statement.step())
        names.insert(statement.column(0).toString() + QLatin1Char('/') + statement.column(1).toString(),
                     statement.column(2).toString());
    return names;
}

QString categoryOf(const QHash<QString, QString> &names, const char *type, const std::optional<QString> &id)
{
    return id ? names.value(QLatin1String(type) + QLatin1Char('/') + *id) : QString();
}

template <class R>
QList<R> readSection(const SqlConnection &c, const ParentalLock &lock, const QString &account, const char *table,
                     const char *type, const QString &kinds, const SqlArgs &kindArgs, const NameMatch &match,
                     bool throughIndex, int limit)
{
    SqlArgs args{account};
    args.append(kindArgs);
    QString where = QStringLiteral("account_name = ?") + kinds;
    QString condition;
    if (throughIndex) {
        // As the section's own title search: the keys are matched in the name index, the
        // rows found read by their keys in stored order, and the first `limit` are enough.
        condition = QStringLiteral(" AND id IN (SELECT id FROM ") + QLatin1String(table)
                    + QStringLiteral(" INDEXED BY ") + QLatin1String(SqlDb::kChannelsNameIndex)
                    + QStringLiteral(" WHERE ") + where + QStringLiteral(" AND instr(name_key, ?) > 0)");
        args.append(account);
        args.append(kindArgs);
        args.append(match.args.first());
        if (match.args.size() > 1) {
            condition += QStringLiteral(" AND instr(search_case(name), ?) > 0");
            args.append(match.args.at(1));
        }
    } else {
        condition = match.sql;
        args.append(match.args);
    }
    const store::RowFilter visible = store::visibleRows(c, lock, account, QLatin1String(type));
    condition += visible.sql;
    args.append(visible.args);
    args.append(limit);
    const QByteArray sql = "SELECT * FROM " + QByteArray(table) + (throughIndex ? " NOT INDEXED" : "") + " WHERE "
                           + where.toUtf8() + condition.toUtf8() + " ORDER BY id LIMIT ?";
    return store::readRecords<R>(c, sql.toStdString(), args);
}

SearchHit hitOf(const char *section, const std::optional<QString> &title, const QString &category,
                const std::optional<QString> &picture)
{
    SearchHit hit;
    hit.section = QLatin1String(section);
    hit.title = title.value_or(QString());
    hit.category = category;
    hit.picture = picture.value_or(QString());
    return hit;
}

} // namespace

CatalogueSearch::CatalogueSearch(SqlDb *db, QObject *parent)
    : QObject(parent)
    , m_db(db)
{
}

QFuture<QList<SearchHit>> CatalogueSearch::searchCatalogue(const QString &text, int perSection,
                                                           std::function<bool()> stop)
{
    return store::run(m_db, [lock = &m_db->parentalLock(), text, perSection, stop = std::move(stop)](SqlConnection &c) {
        QList<SearchHit> hits;
        if (text.trimmed().isEmpty() || (stop && stop()))
            return hits;
        try {
            const QString account = store::requireAccount(c);
            std::optional<SqlConnection::Interrupt> interrupt;
            if (stop)
                interrupt.emplace(c, stop);
            const NameMatch match = nameMatch(text, "name_key", "name");
            const QHash<QString, QString> names = categoryNames(c, account);
            for (ChannelLive &live : readSection<ChannelLive>(c, *lock, account, "lives", store::kLiveCategories,
                                                              QString(), {}, match, false, perSection)) {
                SearchHit hit = hitOf("live", live.name, categoryOf(names, store::kLiveCategories, live.categoryId),
                                      live.streamIcon);
                hit.live = std::move(live);
                hits.append(std::move(hit));
            }
            for (ChannelMovie &movie : readSection<ChannelMovie>(c, *lock, account, "channels", store::kMovieCategories,
                                                                 QStringLiteral(" AND stream_type IN (?, ?)"),
                                                                 {QStringLiteral("movie"), QStringLiteral("movies")},
                                                                 match, true, perSection)) {
                SearchHit hit = hitOf("movies", movie.name,
                                      categoryOf(names, store::kMovieCategories, movie.categoryId), movie.streamIcon);
                hit.movie = std::move(movie);
                hits.append(std::move(hit));
            }
            for (ChannelSerie &serie : readSection<ChannelSerie>(
                     c, *lock, account, "channels", store::kSeriesCategories,
                     QStringLiteral(" AND stream_type IN (?, ?)"), {QStringLiteral("series"), QStringLiteral("serie")},
                     match, true, perSection)) {
                SearchHit hit = hitOf("series", serie.name,
                                      categoryOf(names, store::kSeriesCategories, serie.categoryId), serie.cover);
                hit.serie = std::move(serie);
                hits.append(std::move(hit));
            }
        } catch (const std::exception &e) {
            // A search stopped on purpose is no error.
            if (!stop || !stop())
                qCDebug(lcStore).noquote() << QStringLiteral("Error search catalogue: ") + QString::fromUtf8(e.what());
            return QList<SearchHit>();
        }
        return hits;
    });
}

QFuture<QList<SearchHit>> CatalogueSearch::searchProgrammes(const QString &text, qint64 now, int limit,
                                                            std::function<bool()> stop)
{
    return store::run(m_db, [lock = &m_db->parentalLock(), text, now, limit, stop = std::move(stop)](SqlConnection &c) {
        QList<SearchHit> hits;
        if (text.trimmed().isEmpty() || (stop && stop()))
            return hits;
        try {
            const QString account = store::requireAccount(c);
            std::optional<SqlConnection::Interrupt> interrupt;
            if (stop)
                interrupt.emplace(c, stop);
            // The guide keeps no folded titles: each title in the window is folded here.
            const NameMatch match = nameMatch(text, "search_key(title)", "title");
            SqlArgs args{account, now - 6 * 3600, now + kProgrammesAhead, now};
            args.append(match.args);
            // More than asked for: some may be on channels the viewer may not reach.
            args.append(limit * 4);
            SqlStatement programmes = c.prepare(
                ("SELECT channel_key, start, stop, title FROM epg_programmes WHERE account_name = ? AND start >= ? "
                 "AND start < ? AND stop > ?"
                 + match.sql.toUtf8() + " ORDER BY start LIMIT ?")
                    .toStdString());
            programmes.bindAll(args);
            struct Found {
                QString key, title;
                qint64 start, stop;
            };
            QList<Found> found;
            QSet<QString> keys;
            while (programmes.step()) {
                found.append({programmes.column(0).toString(), programmes.column(3).toString(),
                              programmes.column(1).toLongLong(), programmes.column(2).toLongLong()});
                keys.insert(found.last().key);
            }
            if (found.isEmpty())
                return hits;
            // The channels that show them, read once, the parental rule applied to them.
            SqlArgs channelArgs{account};
            QString marks;
            for (const QString &key : keys) {
                marks += marks.isEmpty() ? QStringLiteral("?") : QStringLiteral(", ?");
                channelArgs.append(key);
            }
            const store::RowFilter visible
                = store::visibleRows(c, *lock, account, QLatin1String(store::kLiveCategories));
            channelArgs.append(visible.args);
            const QByteArray sql = "SELECT * FROM lives WHERE account_name = ? AND lower(trim(epg_channel_id)) IN ("
                                   + marks.toUtf8() + ")" + visible.sql.toUtf8() + " ORDER BY id";
            QHash<QString, ChannelLive> channels;
            for (ChannelLive &live : store::readRecords<ChannelLive>(c, sql.toStdString(), channelArgs)) {
                const QString key = live.epgChannelId.value_or(QString()).trimmed().toLower();
                if (!channels.contains(key))
                    channels.insert(key, std::move(live));
            }
            const QHash<QString, QString> names = categoryNames(c, account);
            for (const Found &programme : found) {
                const auto channel = channels.constFind(programme.key);
                if (channel == channels.constEnd())
                    continue;
                SearchHit hit
                    = hitOf("programmes", programme.title,
                            categoryOf(names, store::kLiveCategories, channel->categoryId), channel->streamIcon);
                hit.channel = channel->name.value_or(QString());
                hit.start = programme.start;
                hit.stop = programme.stop;
                hit.live = *channel;
                hits.append(std::move(hit));
                if (hits.size() == limit)
                    break;
            }
        } catch (const std::exception &e) {
            if (!stop || !stop())
                qCDebug(lcStore).noquote() << QStringLiteral("Error search programmes: ") + QString::fromUtf8(e.what());
            return QList<SearchHit>();
        }
        return hits;
    });
}
