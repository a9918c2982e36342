#pragma once
// The provider's whole programme guide ("/xmltv.php"), generated for the live
// channels of a ProviderCatalogue: a programme guide of several days around
// now, a few days of past programmes on the archived channels, and the shapes
// a real provider sends (a gzip file, a gzip Content-Encoding, a cut answer,
// an empty one, broken XML, an HTML error page, a slow trickle).
#include "demo/provider_catalogue.h"

#include <QMutex>

/// @brief The generated XMLTV guide of a catalogue's live channels.
class ProviderGuide {
public:
    static constexpr const char *kPath = "/xmltv.php";
    enum class Shape { Plain, GzipBody, GzipEncoding, Cut, Empty, Broken, Html, Slow };
    /// Days served before today on archived channels, and days after today on all.
    static constexpr int kPastDays = 3;
    static constexpr int kDaysAhead = 2;

    struct Programme {
        qint64 start = 0; ///< UTC seconds
        qint64 stop = 0;
        QString title;
        QString description;
        QString category;
    };

    explicit ProviderGuide(const ProviderCatalogue &catalogue);

    /// Registers the handler on the provider's "/xmltv.php".
    /// Serves the guide at path (the provider's "xmltv.php", or a guide address of its own).
    void install(TestProvider &provider, const QString &path = QString::fromLatin1(kPath));
    /// How the answer is shaped from now on (Plain at first).
    void setShape(Shape shape);
    /// The time the guide is written around (default: the clock at each request).
    void setNow(std::optional<qint64> now);

    /// The answer to a request as the handler gives it.
    ProviderResponse answer(const ProviderRequest &request) const;
    /// The whole guide as served at `now`.
    QByteArray body(qint64 now) const;
    /// The guide id of a live channel as the catalogue lists it (empty: none), and as the
    /// guide writes it (in another case for some, as providers do).
    static QString channelId(int liveIndex);
    static QString writtenChannelId(int liveIndex);
    /// The programmes served for a live channel at `now`.
    QList<Programme> programmesOf(int liveIndex, qint64 now) const;

    static QByteArray gzip(const QByteArray &data);
    /// Writes a large generated guide straight to a file (channels "bench<i>", `days` days
    /// of programmes from `from`), a piece at a time; returns the programmes written.
    static qint64 writeLargeGuide(const QString &path, int channels, int days, qint64 from, bool compress = false);

private:
    const ProviderCatalogue &m_catalogue;
    mutable QMutex m_mutex;
    Shape m_shape = Shape::Plain;
    std::optional<qint64> m_now;
};
