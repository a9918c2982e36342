#pragma once
// Network images (channel logos, posters) go through a disk cache in the data
// folder, so a catalogue's pictures are fetched once and not at every visit.
#include <QAtomicInt>
#include <QQmlNetworkAccessManagerFactory>
#include <QString>

/// @brief Makes the QML engine's network managers, each with a disk cache under `folder`.
class ImageNetworkFactory : public QQmlNetworkAccessManagerFactory {
public:
    static constexpr qint64 kCacheBytes = 256LL * 1024 * 1024;
    static constexpr int kTransferTimeoutMs = 30000;

    /// folder empty → "<data folder>/image_cache".
    explicit ImageNetworkFactory(const QString &folder = QString());
    QNetworkAccessManager *create(QObject *parent) override;
    QString folder() const { return m_folder; }

private:
    QString m_folder;
    QAtomicInt m_made = 0;
};
