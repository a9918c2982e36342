#include "app/image_network_factory.h"

#include "repository/api/user_agent.h"
#include "repository/db/private_files.h"
#include "repository/db/sql_db.h"

#include <QDir>
#include <QDirIterator>
#include <QNetworkAccessManager>
#include <QNetworkDiskCache>

ImageNetworkFactory::ImageNetworkFactory(const QString &folder)
    : m_folder(folder.isEmpty() ? QDir(SqlDb::defaultFolder()).filePath(QStringLiteral("image_cache")) : folder)
{
}

QNetworkAccessManager *ImageNetworkFactory::create(QObject *parent)
{
    // The engine asks from its image loader thread and from the UI thread. Two disk
    // caches must not share one folder, so each manager after the first gets its own.
    const int index = m_made.fetchAndAddOrdered(1);
    const QString folder = index == 0 ? m_folder : QStringLiteral("%1-%2").arg(m_folder).arg(index + 1);
    // Pictures come from the provider too: they carry the same User-Agent as every other request.
    auto *manager = new http::IdentifiedNetworkManager(parent);
    auto *cache = new QNetworkDiskCache(manager);
    // The pictures tell which provider and which catalogue the viewer has: the
    // owner's only, like the rest of the data folder. The cache lays out its
    // folders when it is given the directory, and its "prepared" one before the
    // first picture is stored: each is made, or narrowed, 0700 here.
    private_files::makeFolder(folder);
    cache->setCacheDirectory(folder);
    private_files::makeFolder(QDir(folder).filePath(QStringLiteral("prepared")));
    for (QDirIterator it(folder, QDir::Dirs | QDir::NoDotAndDotDot, QDirIterator::Subdirectories); it.hasNext();)
        private_files::makeFolder(it.next());
    cache->setMaximumCacheSize(kCacheBytes);
    manager->setCache(cache);
    // A provider that stops answering ends in a failed image, not a spinner forever.
    manager->setTransferTimeout(kTransferTimeoutMs);
    return manager;
}
