#pragma once
// A provider catalogue for tests and benchmarks: the whole player interface
// (category lists, stream lists, movie and series details, short guide) served
// by the TestProvider from a generated catalogue of any size. The same seed
// always gives the same bytes. The odd shapes real providers send are mixed in:
// ids as numbers and as texts, empty texts, `info` as an empty array, series
// without `episodes`, non-ASCII and right-to-left names.
#include "demo/test_provider.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QHash>
#include <QMutex>
#include <QString>
#include <optional>

struct CatalogueSize {
    int lives = 60;
    int movies = 80;
    int series = 20;
    int categories = 12; ///< shared out over the three kinds (live, movies, series)
    quint32 seed = 1;
    /// Categories of each kind that hold nothing (listed after the others), as providers send them.
    /// Last, so the sizes written as {lives, movies, series, categories, seed} keep their meaning.
    int emptyCategories = 0;
};

/// @brief One programme of the short guide the provider serves (title and description go out in Base64).
struct GuideEntry {
    QString title;
    QString description;
    QDateTime start;
    QDateTime end;
    /// Also send `start_timestamp`/`stop_timestamp` (seconds since 1970).
    bool timestamps = true;
    /// The `start`/`end` texts as the provider's own clock writes them: this many seconds
    /// away from the true times (a provider in another time zone), to tell the two readings apart.
    int textOffsetSecs = 0;
};

/// Which optional members the detail answers ("get_vod_info", "get_series_info") carry.
enum class DetailShape {
    Full, ///< every member, with a value
    Absent, ///< every optional member left out
    Nulls, ///< every optional member null, or the text "null", or an empty text, mixed
};

/// @brief The generated catalogue and the handler that serves it under "/player_api.php".
class ProviderCatalogue {
public:
    static constexpr const char *kPath = "/player_api.php";

    explicit ProviderCatalogue(CatalogueSize size = {}, QString username = QStringLiteral("viewer"),
                               QString password = QStringLiteral("s3cret pass"));

    /// Registers the handler on the provider's "/player_api.php".
    void install(TestProvider &provider);

    const CatalogueSize &size() const { return m_size; }
    QString username() const { return m_username; }
    QString password() const { return m_password; }

    int liveCategoryCount() const;
    int movieCategoryCount() const;
    int seriesCategoryCount() const;

    /// The body of one action, generated once and kept (lists, "get_*_categories").
    QByteArray body(const QString &action) const;
    /// The answer to a request as the handler gives it (for direct use in benchmarks).
    ProviderResponse answer(const ProviderRequest &request) const;

    /// The short guide served for every channel from now on (in place of the fixed one),
    /// optionally a moment late (to let a test move on before the answer comes).
    void setGuide(const QList<GuideEntry> &entries, int delayMs = 0);
    /// The archive guide ("get_simple_data_table") of a channel at `now`: two-hour
    /// programmes from three days before the hour to six hours after it, titled
    /// "Programme <n> · <stream id>" (n from 0, oldest first); those that have ended carry
    /// `has_archive` 1, the others 0.
    static QList<GuideEntry> archiveProgrammes(const QDateTime &now);
    /// How the detail answers are shaped from now on (Full at first).
    void setDetailShape(DetailShape shape);
    /// Picture addresses in the answers point at the provider's own "/pictures/" (see
    /// installPictures) instead of an outside host.
    void setPictureBase(const QString &baseUrl);
    /// Serves small PNG pictures under "/pictures/<name>.png"; a name starting with "missing" gives 404.
    static void installPictures(TestProvider &provider);

    /// Replaces the answer of one action (a failure, another body, another charset) until cleared.
    void setActionResponse(const QString &action, const ProviderResponse &response);
    void clearActionResponse(const QString &action);

    // What the generator wrote, for checks.
    QString liveName(int index) const;
    QString movieName(int index) const;
    QString seriesName(int index) const;
    QString liveStreamId(int index) const { return QString::number(1000 + index); }
    QString movieStreamId(int index) const { return QString::number(500000 + index); }
    QString seriesId(int index) const { return QString::number(900000 + index); }
    /// Every 7th live channel keeps an archive.
    static bool liveHasArchive(int index) { return index % 7 == 3; }
    /// Every 5th series comes without `episodes`.
    static bool seriesHasEpisodes(int index) { return index % 5 != 4; }
    /// Every 6th movie has `info` as an empty array.
    static bool movieHasInfo(int index) { return index % 6 != 5; }

private:
    QByteArray generate(const QString &action) const;
    QByteArray categories(const char *base, int count, int firstId) const;
    QByteArray lives() const;
    QByteArray movies() const;
    QByteArray series() const;
    QByteArray movieInfo(int index) const;
    QByteArray seriesInfo(int index) const;
    QByteArray shortEpg(const QString &streamId) const;
    QByteArray guide(const QString &streamId) const;
    QByteArray archiveGuide(const QString &streamId) const;
    QByteArray picture(const QByteArray &name) const;
    QString name(const char *kind, int index) const;
    quint32 mix(quint32 a, quint32 b = 0) const;

    CatalogueSize m_size;
    QString m_username;
    QString m_password;
    mutable QMutex m_mutex;
    mutable QHash<QString, QByteArray> m_bodies;
    QHash<QString, ProviderResponse> m_overrides;
    std::optional<QList<GuideEntry>> m_guide;
    int m_guideDelayMs = 0;
    DetailShape m_detailShape = DetailShape::Full;
    /// A list entry's picture: at `elsewhere` + number + suffix, or served here when a picture base is set.
    QByteArray listPicture(const char *elsewhere, const char *name, quint32 number, const char *suffix) const;
    QString m_pictureBase;
};
