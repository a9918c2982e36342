#pragma once
// The short programme guide of one channel, for the guide card (CardEpgStream).
//
// The guide is asked for once per channel shown, and again when its last
// programme has ended; the "now" marker moves with the clock.
#include "presentation/widgets/channel_guide_model.h"
#include "repository/locale/guide_locale.h"

#include <QDateTime>
#include <QTimer>
#include <functional>
#include <optional>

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
class EpgGuide : public ChannelGuideModel {
    Q_OBJECT
    QML_ELEMENT
    /// The stored programme guide, read first for a channel with a guide id; the provider's
    /// short guide is asked for only when it holds nothing ahead for the channel.
    Q_PROPERTY(GuideLocale *guideStore READ guideStore WRITE setGuideStore NOTIFY guideStoreChanged FINAL)
    Q_PROPERTY(QString epgChannelId READ epgChannelId WRITE setEpgChannelId NOTIFY epgChannelIdChanged FINAL)

public:
    enum Role { TitleRole = Qt::UserRole + 1, DescriptionRole, IsNowRole };
    using Clock = std::function<QDateTime()>;
    /// An answer whose programmes have all ended is asked for again after this long, not at once.
    static constexpr int kEndedRetryMs = 60 * 1000;
    /// How much of the stored guide the card shows: the programme on now and a few after it.
    static constexpr int kStoredRows = 6;

    explicit EpgGuide(QObject *parent = nullptr);

    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;
    int count() const override { return int(m_lines.size()); }
    const QList<EpgLine> &lines() const { return m_lines; }

    /// Where "now" comes from (tests set a clock of their own).
    void setClock(Clock clock);
    GuideLocale *guideStore() const { return m_store; }
    void setGuideStore(GuideLocale *store);
    QString epgChannelId() const { return m_epgChannelId; }
    void setEpgChannelId(const QString &id);

Q_SIGNALS:
    void guideStoreChanged();
    void epgChannelIdChanged();

protected:
    QFuture<Fetched<QList<EpgModel>>> fetch(IpTvApi &api, const QString &streamId) override;
    void received(const QList<EpgModel> &entries) override { show(entries); }
    void clear() override;
    void redrawTimes() override;

private:
    QDateTime now() const { return m_clock ? m_clock() : QDateTime::currentDateTime(); }
    void show(const QList<EpgModel> &entries);
    QFuture<Fetched<QList<EpgModel>>> fetchStoredFirst(IpTvApi &api, const QString &streamId);
    void scheduleClock();
    void scheduleRefetch();
    void markNow();

    QList<EpgModel> m_entries; // as received, for a change of clock setting
    QList<EpgLine> m_lines;
    QList<bool> m_now;
    Clock m_clock;
    QPointer<GuideLocale> m_store;
    QString m_epgChannelId;
    quint64 m_fetchSerial = 0;
    QTimer m_clockTimer; // the next start or end: the "now" marker moves
    QTimer m_refetchTimer; // the last end: the guide is asked for again
};
