#pragma once
// The past programmes of one channel that its archive still holds, for the
// catch-up screen: asked for from the provider's archive guide, newest first,
// titles decoded and times in local time. Asked for once per channel.
#include "presentation/widgets/channel_guide_model.h"
#include "presentation/widgets/epg_guide.h"

#include <QDateTime>
#include <QPointer>
#include <functional>
#include <optional>

class GuideLocale;

/// @brief One programme of the archive: where it starts and how long it runs.
struct ArchiveProgramme {
    QString title;
    QDateTime start;
    QDateTime end;

    /// Its length in whole minutes, a started minute counted whole.
    qint64 minutes() const;
};

/// @brief The archive guide of one channel (rows: `heading`, `when`).
class ArchiveGuide : public ChannelGuideModel {
    Q_OBJECT
    QML_ELEMENT
public:
    enum Role { TitleRole = Qt::UserRole + 1, WhenRole };

    explicit ArchiveGuide(QObject *parent = nullptr);

    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;
    int count() const override { return int(m_programmes.size()); }

    std::optional<ArchiveProgramme> programmeAt(int row) const;
    /// The stored programme guide, read first for a channel with a guide id (a playlist
    /// account's channels have no other); the provider's archive guide when it holds none.
    void setGuideStore(GuideLocale *store) { m_store = store; }
    /// The guide id and archive days of the channel shown next: set before its stream id.
    void setStoredChannel(const QString &epgChannelId, int archiveDays);
    /// How the clock reads now (tests set a fixed one).
    void setClock(std::function<QDateTime()> clock) { m_clock = std::move(clock); }
    /// The programmes kept in the archive among these entries, newest first
    /// (entries without readable times are left out).
    static QList<ArchiveProgramme> archived(const QList<EpgModel> &entries);
    /// "Mon 14/12  21:00 - 22:30" in the clock setting's form.
    static QString whenText(const ArchiveProgramme &programme, bool is12H);

protected:
    QFuture<Fetched<QList<EpgModel>>> fetch(IpTvApi &api, const QString &streamId) override;
    void received(const QList<EpgModel> &entries) override;
    void clear() override;
    void redrawTimes() override;

private:
    void show(QList<ArchiveProgramme> programmes);

    QList<ArchiveProgramme> m_programmes;
    QPointer<GuideLocale> m_store;
    QString m_epgChannelId;
    int m_archiveDays = 0;
    std::function<QDateTime()> m_clock;
};
