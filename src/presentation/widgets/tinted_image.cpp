/*
 * Draws a picture as a single-colour shape, using only its transparency. A new source, colour or
 * size runs render(), which takes the tinted image from a shared cache or reads, scales and
 * colours it, and then asks for a repaint. paint() only centres the finished image in the item, so
 * no file is read while painting.
 */
#include "presentation/widgets/tinted_image.h"

#include <QCache>
#include <QImageReader>
#include <QPainter>
#include <QQuickWindow>

namespace {
// QImageReader takes file names, not URLs: "qrc:/icons/a.svg" has to become ":/icons/a.svg" to be
// found among the resources.
QString localPath(const QUrl &url)
{
    if (url.scheme() == QLatin1String("qrc"))
        return QLatin1Char(':') + url.path();
    if (url.isLocalFile())
        return url.toLocalFile();
    return url.toString();
}

// The same few icons are drawn in every row of a list in the same colour and size:
// each is read and tinted once, so a list that fills its rows (a panel opening on
// row 20,000) does not read and draw the same picture again for each of them.
QCache<QString, QImage> &tintedCache()
{
    // Each entry counts as 1 whatever its size, so the limit is 256 images; beyond that the least
    // recently used ones are deleted.
    static QCache<QString, QImage> cache(256);
    return cache;
}
} // namespace

TintedImage::TintedImage(QQuickItem *parent)
    : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
}

void TintedImage::setSource(const QUrl &source)
{
    if (m_source == source)
        return;
    m_source = source;
    render();
    Q_EMIT sourceChanged();
}

void TintedImage::setColor(const QColor &color)
{
    if (m_color == color)
        return;
    m_color = color;
    render();
    Q_EMIT colorChanged();
}

void TintedImage::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickPaintedItem::geometryChange(newGeometry, oldGeometry);
    // The image is made for one size, so a mere move keeps it.
    if (newGeometry.size() != oldGeometry.size())
        render();
}

void TintedImage::render()
{
    const bool wasReady = m_ready;
    m_image = QImage();
    m_ready = false;
    if (!m_source.isEmpty() && width() > 0 && height() > 0) {
        const QString path = localPath(m_source);
        const qreal dpr = window() ? window()->effectiveDevicePixelRatio() : 1.0;
        // Measured in device pixels: an item of 24 by 24 at a ratio of 2 gets a box of 48 by 48.
        const QSize box = (QSizeF(width(), height()) * dpr).toSize();
        // Names everything that shapes the result. The ratio is needed beside the box, because 24
        // at ratio 2 and 48 at ratio 1 give the same box but images marked with different ratios.
        const QString key = QStringLiteral("%1|%2x%3|%4|%5")
                                .arg(path)
                                .arg(box.width())
                                .arg(box.height())
                                .arg(m_color.name(QColor::HexArgb))
                                .arg(dpr);
        if (const QImage *cached = tintedCache().object(key)) {
            m_image = *cached;
            m_ready = true;
        } else {
            QImageReader reader(path);
            QSize size = reader.size();
            if (size.isValid()) {
                // Keeps the proportions: a 100 by 50 picture in a 48 by 48 box becomes 48 by 24.
                size.scale(box, Qt::KeepAspectRatio);
                // Vector pictures are drawn at the size they are shown, not scaled up later.
                if (reader.supportsOption(QImageIOHandler::ScaledSize))
                    reader.setScaledSize(size);
            }
            QImage image = reader.read();
            if (!image.isNull()) {
                // Gives the image an alpha channel, which the composition below depends on.
                image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
                QPainter p(&image);
                // SourceIn keeps the colour only as far as the picture is opaque, so transparent
                // parts stay clear and soft edges stay soft.
                p.setCompositionMode(QPainter::CompositionMode_SourceIn);
                p.fillRect(image.rect(), m_color);
                p.end();
                image.setDevicePixelRatio(dpr);
                m_image = image;
                m_ready = true;
                // The cache owns this copy and may delete it later; m_image is a QImage of its own
                // and stays valid.
                tintedCache().insert(key, new QImage(image));
            }
        }
    }
    // Compared with the state before the call, so swapping one good image for another emits
    // nothing, though m_ready was false in between.
    if (wasReady != m_ready)
        Q_EMIT readyChanged();
    update();
}

void TintedImage::paint(QPainter *painter)
{
    if (m_image.isNull())
        return;
    const QSizeF shown = QSizeF(m_image.size()) / m_image.devicePixelRatio();
    QSizeF fitted = shown;
    // Fitted again because a format that cannot scale while reading keeps its own size. An image
    // shown as 48 by 24 in a 24 by 24 item is drawn as 24 by 12, starting 6 down.
    fitted.scale(width(), height(), Qt::KeepAspectRatio);
    const QRectF target((width() - fitted.width()) / 2, (height() - fitted.height()) / 2, fitted.width(),
                        fitted.height());
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    painter->drawImage(target, m_image);
}
