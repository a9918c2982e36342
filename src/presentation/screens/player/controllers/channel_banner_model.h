#pragma once
// The info banner of the full-screen live page: the programme on now (its times
// and how far it has run) and the one after it, and the clock, in the 12- or
// 24-hour form of the settings. The lines come from a ProgrammeSource when the
// page is given one, else as the guide card reads them: the stored guide first,
// then the provider's short guide.
#include "presentation/widgets/epg_guide.h"
#include "presentation/widgets/programme_source.h"

#include <QPointer>
#include <QTimer>

/// @brief Now, next and the clock for the channel banner.
class ChannelBannerModel : public EpgGuide {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ProgrammeSource *source READ source WRITE setSource NOTIFY sourceChanged FINAL)
    Q_PROPERTY(QString nowTitle READ nowTitle NOTIFY programmesChanged FINAL)
    /// "<start> - <end>" of the programme on now.
    Q_PROPERTY(QString nowTimes READ nowTimes NOTIFY programmesChanged FINAL)
    /// How much of the programme on now has run, 0 to 1; -1 without one.
    Q_PROPERTY(double nowProgress READ nowProgress NOTIFY programmesChanged FINAL)
    Q_PROPERTY(QString nextTitle READ nextTitle NOTIFY programmesChanged FINAL)
    Q_PROPERTY(QString nextTimes READ nextTimes NOTIFY programmesChanged FINAL)
    /// The time of day, "HH:mm" or "h:mm AP".
    Q_PROPERTY(QString clock READ clock NOTIFY programmesChanged FINAL)
public:
    explicit ChannelBannerModel(QObject *parent = nullptr);

    ProgrammeSource *source() const { return m_source; }
    void setSource(ProgrammeSource *source);
    QString nowTitle() const { return m_now ? m_now->title : QString(); }
    QString nowTimes() const { return m_now ? times(*m_now) : QString(); }
    double nowProgress() const;
    QString nextTitle() const { return m_next ? m_next->title : QString(); }
    QString nextTimes() const { return m_next ? times(*m_next) : QString(); }
    QString clock() const;

    /// Where "now" comes from (tests set a clock of their own).
    void setBannerClock(Clock clock);

Q_SIGNALS:
    void sourceChanged();
    void programmesChanged();

protected:
    QFuture<Fetched<QList<EpgModel>>> fetch(IpTvApi &api, const QString &streamId) override;

private:
    QDateTime current() const { return m_bannerClock ? m_bannerClock() : QDateTime::currentDateTime(); }
    /// "<start> - <end>" as times of day (the guide card's texts carry the date too).
    QString times(const EpgLine &line) const;
    QString timeOfDay(const QDateTime &at) const;
    void findNow();

    QPointer<ProgrammeSource> m_source;
    Clock m_bannerClock;
    std::optional<EpgLine> m_now;
    std::optional<EpgLine> m_next;
    QTimer m_tick; // the clock and the progress move on
};
