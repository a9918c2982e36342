#include "repository/models/playlist_catalogue.h"

#include "player/stream_addresses.h"

#include <QUrl>

namespace {

QString flag(bool set) { return set ? QStringLiteral("1") : QStringLiteral("0"); }

std::optional<QString> text(const QString &value)
{
    return value.isEmpty() ? std::nullopt : std::optional<QString>(value);
}

} // namespace

QString PlaylistCatalogue::stableId(const QString &text)
{
    quint64 hash = 14695981039346656037ULL;
    for (const char byte : text.toUtf8()) {
        hash ^= quint8(byte);
        hash *= 1099511628211ULL;
    }
    return QString::number(hash & ((quint64(1) << 53) - 1));
}

QString PlaylistCatalogue::entryKey(const PlaylistEntry &entry)
{
    return entry.tvgId.isEmpty() ? entry.url : entry.tvgId + QLatin1Char('\n') + entry.name;
}

QString PlaylistCatalogue::categoryOf(const QString &group, QList<CategoryModel> &into, QHash<QString, QString> &ids)
{
    const auto found = ids.constFind(group);
    if (found != ids.constEnd())
        return *found;
    CategoryModel category;
    category.categoryId = stableId(group);
    category.categoryName = group;
    category.parentId = QStringLiteral("0");
    category.parentalControl = flag(false);
    category.isHide = flag(false);
    into.append(category);
    ids.insert(group, category.categoryId);
    return category.categoryId;
}

void PlaylistCatalogue::add(const PlaylistEntry &entry)
{
    const QString key = stableId(entryKey(entry));
    if (entry.kind() == PlaylistEntry::Kind::Movie) {
        ChannelMovie movie;
        movie.name = entry.name;
        movie.title = entry.name;
        movie.streamType = QStringLiteral("movie");
        movie.streamId = key;
        movie.streamIcon = text(entry.logo);
        movie.categoryId = categoryOf(entry.group, m_movieCategories, m_movieCategoryIds);
        const QString file = QUrl(entry.url).fileName();
        const qsizetype dot = file.lastIndexOf(QLatin1Char('.'));
        if (dot > 0)
            movie.containerExtension = file.sliced(dot + 1);
        movie.directSource = StreamAddresses::withHeaders({entry.url, entry.userAgent, entry.referrer});
        movie.isFavourite = flag(false);
        movie.recentViewed = flag(false);
        m_movies.append(std::move(movie));
        return;
    }
    ChannelLive live;
    live.name = entry.name;
    live.streamType = entry.radio ? QStringLiteral("radio_streams") : QStringLiteral("live");
    live.streamId = key;
    live.streamIcon = text(entry.logo);
    // The guide matches by tvg-id, and by tvg-name for entries without one.
    live.epgChannelId = text(entry.tvgId.isEmpty() ? entry.tvgName : entry.tvgId);
    live.categoryId = categoryOf(entry.group, m_liveCategories, m_liveCategoryIds);
    live.tvArchive = flag(entry.catchupDays > 0);
    live.tvArchiveDuration = QString::number(entry.catchupDays);
    live.directSource = StreamAddresses::withHeaders({entry.url, entry.userAgent, entry.referrer});
    live.isFavourite = flag(false);
    live.recentViewed = flag(false);
    m_lives.append(std::move(live));
}
