#pragma once
// The past programmes of one channel that its archive still holds, for the
// catch-up screen: asked for from the provider's archive guide, newest first,
// titles decoded and times in local time.
#include "presentation/widgets/epg_guide.h"

#include <QAbstractListModel>
#include <QDateTime>
#include <QPointer>
#include <QtQml/qqmlregistration.h>
#include <optional>

class IpTvApi;
Q_MOC_INCLUDE("repository/api/iptv_api.h")

/// @brief One programme of the archive: where it starts and how long it runs.
struct ArchiveProgramme {
    QString title;
    QDateTime start;
    QDateTime end;

    /// Its length in whole minutes, a started minute counted whole.
    qint64 minutes() const;
};

/// @brief The archive guide of one channel (rows: `heading`, `when`).
///
/// Asked for once per channel; an answer for a channel no longer shown, or one
/// that arrives after the guide has gone, is dropped.
class ArchiveGuide : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(IpTvApi *api READ api WRITE setApi NOTIFY apiChanged FINAL)
    /// The channel whose archive is listed; empty lists nothing and asks nothing.
    Q_PROPERTY(QString streamId READ streamId WRITE setStreamId NOTIFY streamIdChanged FINAL)
    Q_PROPERTY(bool is12H READ is12H WRITE setIs12H NOTIFY is12HChanged FINAL)
    Q_PROPERTY(bool loading READ loading NOTIFY loadingChanged FINAL)
    Q_PROPERTY(int count READ count NOTIFY countChanged FINAL)
public:
    enum Role { TitleRole = Qt::UserRole + 1, WhenRole };

    explicit ArchiveGuide(QObject *parent = nullptr);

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
    int count() const { return int(m_programmes.size()); }

    std::optional<ArchiveProgramme> programmeAt(int row) const;
    /// The programmes kept in the archive among these entries, newest first
    /// (entries without readable times are left out).
    static QList<ArchiveProgramme> archived(const QList<EpgModel> &entries);
    /// "Mon 14/12  21:00 - 22:30" in the clock setting's form.
    static QString whenText(const ArchiveProgramme &programme, bool is12H);

Q_SIGNALS:
    void apiChanged();
    void streamIdChanged();
    void is12HChanged();
    void loadingChanged();
    void countChanged();

private:
    void request();
    void show(QList<ArchiveProgramme> programmes);
    void setLoading(bool loading);

    QPointer<IpTvApi> m_api;
    QString m_streamId;
    bool m_is12H = false;
    bool m_loading = false;
    QList<ArchiveProgramme> m_programmes;
    quint64 m_generation = 0;
};
