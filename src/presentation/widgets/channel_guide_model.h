#pragma once
// What the guide card and the catch-up list have in common: the guide of one
// channel, asked for from the provider once per channel shown.
//
// A redraw or a focus move asks nothing. An answer that is not for the channel
// shown now (the viewer moved on while it was on its way) is dropped, and so is
// every answer once the list has gone.
#include "repository/api/fetched.h"
#include "repository/models/epg_model.h"

#include <QAbstractListModel>
#include <QFuture>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

class IpTvApi;
Q_MOC_INCLUDE("repository/api/iptv_api.h")

/// @brief A list model over the guide of one channel; subclasses say which guide
/// they ask for and how its entries become rows.
class ChannelGuideModel : public QAbstractListModel {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(IpTvApi *api READ api WRITE setApi NOTIFY apiChanged FINAL)
    /// The channel shown; empty shows nothing and asks nothing.
    Q_PROPERTY(QString streamId READ streamId WRITE setStreamId NOTIFY streamIdChanged FINAL)
    Q_PROPERTY(bool is12H READ is12H WRITE setIs12H NOTIFY is12HChanged FINAL)
    Q_PROPERTY(bool loading READ loading NOTIFY loadingChanged FINAL)
    Q_PROPERTY(int count READ count NOTIFY countChanged FINAL)
    /// The last request failed (as opposed to a guide that is really empty).
    Q_PROPERTY(bool failed READ failed NOTIFY failureChanged FINAL)
    /// "Could not load the guide: the provider did not answer"; empty without a failure.
    Q_PROPERTY(QString failureText READ failureText NOTIFY failureChanged FINAL)

public:
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;

    IpTvApi *api() const { return m_api; }
    void setApi(IpTvApi *api);
    QString streamId() const { return m_streamId; }
    void setStreamId(const QString &streamId);
    bool is12H() const { return m_is12H; }
    void setIs12H(bool is12H);
    bool loading() const { return m_loading; }
    virtual int count() const = 0;
    bool failed() const { return m_failure != FetchFailure::None; }
    QString failureText() const;
    /// Asks for the shown channel's guide again (the Reload under a failure).
    Q_INVOKABLE void reload();

Q_SIGNALS:
    void apiChanged();
    void streamIdChanged();
    void is12HChanged();
    void loadingChanged();
    void countChanged();
    void failureChanged();

protected:
    explicit ChannelGuideModel(QObject *parent = nullptr);

    /// Asks for the shown channel's guide (or, without a channel or an API, stops waiting).
    void request();
    /// The provider's guide of one channel.
    virtual QFuture<Fetched<QList<EpgModel>>> fetch(IpTvApi &api, const QString &streamId) = 0;
    /// The answer for the channel shown now.
    virtual void received(const QList<EpgModel> &entries) = 0;
    /// Another channel is shown: nothing of the last one stays.
    virtual void clear() = 0;
    /// The clock setting changed: the times are written again, nothing is asked for.
    virtual void redrawTimes() = 0;

private:
    void setLoading(bool loading);
    void setFailure(FetchFailure failure, int status);

    QPointer<IpTvApi> m_api;
    QString m_streamId;
    bool m_is12H = false;
    bool m_loading = false;
    FetchFailure m_failure = FetchFailure::None;
    int m_failureStatus = 0;
    quint64 m_generation = 0; // the request whose answer is awaited; older ones are dropped
};
