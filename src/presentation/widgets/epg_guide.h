#pragma once
// The short programme guide of one channel, for the guide card (CardEpgStream).
//
// The guide is asked for once per channel shown, and again when its last
// programme has ended; the "now" marker moves with the clock.
#include "presentation/widgets/channel_guide_model.h"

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

public:
    enum Role { TitleRole = Qt::UserRole + 1, DescriptionRole, IsNowRole };
    using Clock = std::function<QDateTime()>;
    /// An answer whose programmes have all ended is asked for again after this long, not at once.
    static constexpr int kEndedRetryMs = 60 * 1000;

    explicit EpgGuide(QObject *parent = nullptr);

    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;
    int count() const override { return int(m_lines.size()); }
    const QList<EpgLine> &lines() const { return m_lines; }

    /// Where "now" comes from (tests set a clock of their own).
    void setClock(Clock clock);

protected:
    QFuture<Fetched<QList<EpgModel>>> fetch(IpTvApi &api, const QString &streamId) override;
    void received(const QList<EpgModel> &entries) override { show(entries); }
    void clear() override;
    void redrawTimes() override;

private:
    QDateTime now() const { return m_clock ? m_clock() : QDateTime::currentDateTime(); }
    void show(const QList<EpgModel> &entries);
    void scheduleClock();
    void scheduleRefetch();
    void markNow();

    QList<EpgModel> m_entries; // as received, for a change of clock setting
    QList<EpgLine> m_lines;
    QList<bool> m_now;
    Clock m_clock;
    QTimer m_clockTimer; // the next start or end: the "now" marker moves
    QTimer m_refetchTimer; // the last end: the guide is asked for again
};
