#pragma once
// The short programme guide of one channel, for the guide card (CardEpgStream).
//
// The guide is asked for once per channel shown: a redraw or a focus move asks
// nothing. An answer that is not for the channel shown now (the viewer moved
// on while it was on its way) is dropped, and so is every answer once the card
// has gone. The guide is asked for again when its last programme has ended, and
// the "now" marker moves with the clock.
#include "repository/models/epg_model.h"

#include <QAbstractListModel>
#include <QDateTime>
#include <QPointer>
#include <QTimer>
#include <QtQml/qqmlregistration.h>
#include <functional>
#include <optional>

class IpTvApi;
Q_MOC_INCLUDE("repository/api/iptv_api.h")

/// @brief One guide entry as the card shows it: texts decoded, times read.
struct EpgLine {
    QString title; ///< decoded programme title
    QString description; ///< decoded description
    QString startText; ///< as the clock setting formats it; empty when unreadable
    QString endText;
    std::optional<QDateTime> start;
    std::optional<QDateTime> end;

    /// Reads an entry: Base64 texts decoded as UTF-8; the times from the numeric timestamps
    /// when the entry has them (in local time), else from the start and end texts.
    static EpgLine from(const EpgModel &entry, bool is12H);
    /// Whether `now` lies strictly between start and end (false when a time is unreadable).
    bool isNow(const QDateTime &now) const;
    /// "<start> - <end> - <title>", the card's title line.
    QString headline() const;
};

/// @brief The guide card's list: one row per programme, in the order received.
class EpgGuide : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(IpTvApi *api READ api WRITE setApi NOTIFY apiChanged FINAL)
    /// The channel shown; empty shows nothing and asks nothing.
    Q_PROPERTY(QString streamId READ streamId WRITE setStreamId NOTIFY streamIdChanged FINAL)
    Q_PROPERTY(bool is12H READ is12H WRITE setIs12H NOTIFY is12HChanged FINAL)
    Q_PROPERTY(bool loading READ loading NOTIFY loadingChanged FINAL)
    Q_PROPERTY(int count READ count NOTIFY countChanged FINAL)

public:
    enum Role { TitleRole = Qt::UserRole + 1, DescriptionRole, IsNowRole };
    using Clock = std::function<QDateTime()>;
    /// An answer whose programmes have all ended is asked for again after this long, not at once.
    static constexpr int kEndedRetryMs = 60 * 1000;

    explicit EpgGuide(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

    IpTvApi *api() const { return m_api; }
    void setApi(IpTvApi *api);
    QString streamId() const { return m_streamId; }
    void setStreamId(const QString &streamId);
    bool is12H() const { return m_is12H; }
    void setIs12H(bool is12H);
    bool loading() const { return m_loading; }
    int count() const { return int(m_lines.size()); }
    const QList<EpgLine> &lines() const { return m_lines; }

    /// Where "now" comes from (tests set a clock of their own).
    void setClock(Clock clock);

Q_SIGNALS:
    void apiChanged();
    void streamIdChanged();
    void is12HChanged();
    void loadingChanged();
    void countChanged();

private:
    QDateTime now() const { return m_clock ? m_clock() : QDateTime::currentDateTime(); }
    void request();
    void show(const QList<EpgModel> &entries);
    void clear();
    void setLoading(bool loading);
    void scheduleClock();
    void scheduleRefetch();
    void markNow();

    QPointer<IpTvApi> m_api;
    QString m_streamId;
    bool m_is12H = false;
    bool m_loading = false;
    QList<EpgModel> m_entries; // as received, for a change of clock setting
    QList<EpgLine> m_lines;
    QList<bool> m_now;
    quint64 m_generation = 0; // the request whose answer is awaited; older ones are dropped
    Clock m_clock;
    QTimer m_clockTimer; // the next start or end: the "now" marker moves
    QTimer m_refetchTimer; // the last end: the guide is asked for again
};
