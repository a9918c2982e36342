#pragma once
// GuideLocale: the provider's whole programme guide, stored per account
// (tables `epg_programmes` and `epg_updates`).
//
// A guide is saved from a downloaded file in one job on the database thread
// and one transaction: a file that is cut, unreadable or holds no programme for
// the account's channels leaves the stored guide exactly as it was. A save
// replaces today and the days ahead; past programmes stay as far back as an
// archived channel can still play them, so "watch from the start" keeps working
// after a refresh. Programmes are stored under the guide's channel id (trimmed,
// lower case), once, whatever the number of channels that share the id.
#include "repository/db/sql_db.h"
#include "repository/locale/store_support.h"

#include <QFuture>
#include <QHash>
#include <QObject>
#include <QtQml/qqmlregistration.h>
#include <functional>
#include <optional>

/// @brief One stored programme.
struct StoredProgramme {
    QString channelKey; ///< the guide's channel id, trimmed and in lower case
    qint64 start = 0; ///< UTC seconds
    qint64 stop = 0;
    QString title;
    QString subTitle;
    QString description;
    QString category;
    QString episodeNum;
    QString icon;
    QString rating;

    bool isOn(qint64 at) const { return start <= at && at < stop; }
};

/// @brief What is on a channel at a moment and what comes after it.
struct GuideNowNext {
    std::optional<StoredProgramme> now;
    std::optional<StoredProgramme> next;
};

/// @brief The outcome of saving a guide.
struct GuideSaveResult {
    bool saved = false; ///< the guide was replaced
    bool dropped = false; ///< the account it was asked for is gone: nothing was saved
    bool empty = false; ///< the file holds no programme for the account's channels: nothing was changed
    bool unreadable = false; ///< the file could not be read: nothing was changed
    qint64 programmes = 0; ///< programmes stored by this save
    QString error;
};

/// @brief The stored programme guide of the active account.
class GuideLocale : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("GuideLocale is created by the application")
public:
    /// UTC seconds now; tests set a clock of their own.
    using Clock = std::function<qint64()>;
    /// How far ahead of now a guide is kept: a provider that lists the year 9999 is not believed.
    static constexpr qint64 kAheadLimit = qint64(31) * 86400;

    explicit GuideLocale(SqlDb *db, QObject *parent = nullptr);

    void setClock(Clock clock) { m_clock = std::move(clock); }
    qint64 now() const;
    /// The start of today in the viewer's own clock, as UTC seconds.
    static qint64 localDayStart(qint64 utc);
    /// The form a channel's `epg_channel_id` is stored and looked up under.
    static QString channelKey(const QString &epgChannelId) { return epgChannelId.trimmed().toLower(); }

    /// Reads a guide file (plain or gzip XMLTV) and stores it for account, in one
    /// transaction. onRows (when set) hears on the database thread how many programmes
    /// have been stored so far.
    QFuture<GuideSaveResult> saveGuideFile(const QString &path, const QString &account, store::RowProgress onRows = {});
    /// When the account's guide was last saved (UTC seconds); none: never.
    QFuture<std::optional<qint64>> lastUpdate(const QString &account);
    /// Removes an account's whole guide (the account is being deleted).
    QFuture<int> deleteGuide(const QString &account);

    /// Now and next at `at` for each channel key of the active account (keys without a
    /// programme on or ahead are left out).
    QFuture<QHash<QString, GuideNowNext>> nowNext(const QStringList &keys, qint64 at);
    /// The programmes of each key that overlap [from, to), by start, overlaps removed:
    /// a programme that starts before the one before it ends is cut to start there, or
    /// dropped when nothing is left of it.
    QFuture<QHash<QString, QList<StoredProgramme>>> programmes(const QStringList &keys, qint64 from, qint64 to);
    /// The first and last time the active account's guide covers for these keys.
    QFuture<std::pair<qint64, qint64>> span(const QStringList &keys);
    /// Programmes whose title holds text, of the given keys, ending after `from`, by start.
    QFuture<QList<StoredProgramme>> search(const QString &text, const QStringList &keys, qint64 from, int limit = 200);

private:
    SqlDb *m_db;
    Clock m_clock;
};
