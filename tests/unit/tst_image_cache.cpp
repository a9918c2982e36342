#include "app/image_network_factory.h"
#include "repository/api/user_agent.h"
#include "demo/test_provider.h"
#include "test_helpers.h"

#include <QDir>
#include <QDirIterator>
#include <QNetworkAccessManager>
#include <QNetworkDiskCache>
#include <QNetworkReply>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

// Network pictures are fetched once, then served from the disk cache.
class TstImageCache : public QObject {
    Q_OBJECT

    static QNetworkReply *fetch(QNetworkAccessManager &manager, const QUrl &url)
    {
        // The manager is the reply's parent, yet the callers hold it in a unique_ptr. That works
        // because they declare the reply after the manager, so it is deleted first.
        QNetworkReply *reply = manager.get(QNetworkRequest(url));
        QSignalSpy finished(reply, &QNetworkReply::finished);
        // A reply that is already finished does not signal again, and waiting for it would cost
        // the full five seconds.
        if (!reply->isFinished())
            finished.wait(5000);
        return reply;
    }

private Q_SLOTS:
    void secondFetchComesFromTheCache()
    {
        const UsualMask mask;
        QTemporaryDir dir;
        TestProvider provider;
        const QByteArray picture(2048, 'p');
        provider.route(QStringLiteral("/logo.png"), [picture](const ProviderRequest &) {
            ProviderResponse response = ProviderResponse::text(picture, "image/png");
            response.headers.append(qMakePair(QByteArray("Cache-Control"), QByteArray("max-age=3600")));
            return response;
        });
        QVERIFY(provider.start());
        const QUrl url(provider.baseUrl() + QStringLiteral("/logo.png"));

        ImageNetworkFactory factory(dir.filePath(QStringLiteral("image_cache")));
        std::unique_ptr<QNetworkAccessManager> manager(factory.create(nullptr));
        QCOMPARE(manager->transferTimeout(), ImageNetworkFactory::kTransferTimeoutMs);

        std::unique_ptr<QNetworkReply> first(fetch(*manager, url));
        QCOMPARE(first->error(), QNetworkReply::NoError);
        QCOMPARE(first->readAll(), picture);
        QVERIFY(!first->attribute(QNetworkRequest::SourceIsFromCacheAttribute).toBool());
        // Pictures come from the provider as well: the program names itself the same way.
        QCOMPARE(provider.requests().constLast().headers.value("user-agent"), QByteArray(http::kUserAgent));

        std::unique_ptr<QNetworkReply> second(fetch(*manager, url));
        QCOMPARE(second->error(), QNetworkReply::NoError);
        QCOMPARE(second->readAll(), picture);
        QVERIFY(second->attribute(QNetworkRequest::SourceIsFromCacheAttribute).toBool());
        QCOMPARE(provider.requestCount(QStringLiteral("/logo.png")), 1);

        // Its folders, the ones laid out at once and the ones made as pictures are stored,
        // are the owner's only.
        QStringList folders{factory.folder()};
        for (QDirIterator it(factory.folder(), QDir::Dirs | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
             it.hasNext();)
            folders << it.next();
        QVERIFY(folders.size() > 2);
        for (const QString &folder : std::as_const(folders))
            QVERIFY2(modeOf(folder) == 0700,
                     qPrintable(folder + QStringLiteral(": ") + QString::number(modeOf(folder), 8)));

        // The cache is on disk, in the folder given: a new manager (next start) finds it.
        std::unique_ptr<QNetworkAccessManager> later(ImageNetworkFactory(factory.folder()).create(nullptr));
        std::unique_ptr<QNetworkReply> third(fetch(*later, url));
        QVERIFY(third->attribute(QNetworkRequest::SourceIsFromCacheAttribute).toBool());
        QCOMPARE(provider.requestCount(QStringLiteral("/logo.png")), 1);
    }

    void managersDoNotShareAFolder()
    {
        QTemporaryDir dir;
        ImageNetworkFactory factory(dir.filePath(QStringLiteral("image_cache")));
        std::unique_ptr<QNetworkAccessManager> a(factory.create(nullptr));
        std::unique_ptr<QNetworkAccessManager> b(factory.create(nullptr));
        // The cast is unchecked: it relies on the factory installing a QNetworkDiskCache.
        const auto folderOf
            = [](QNetworkAccessManager &m) { return static_cast<QNetworkDiskCache *>(m.cache())->cacheDirectory(); };
        QVERIFY(folderOf(*a) != folderOf(*b));
    }

    void defaultFolderIsInTheDataFolder()
    {
        QTemporaryDir dir;
        useDataFolder(dir.path());
        QCOMPARE(ImageNetworkFactory().folder(), QDir(dir.path()).filePath(QStringLiteral("image_cache")));
    }
};

QTEST_GUILESS_MAIN(TstImageCache)
#include "tst_image_cache.moc"
