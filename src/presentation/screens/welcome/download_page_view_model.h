#pragma once
// The catalogue update page: starts the full download of the active account
// when none is running (so the page never waits forever), and asks to go home
// five seconds after the first DownloadAllDone published after it opened.
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QtQml/qqmlregistration.h>

class CatyBloc;
class DownloadCubit;

/// @brief View-model of the catalogue update page (DownloadPage).
class DownloadPageViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // The holders, injected by the page (the application's own ones by default).
    Q_PROPERTY(QObject *download READ downloadObject WRITE setDownload NOTIFY dependenciesChanged FINAL)
    Q_PROPERTY(QObject *caty READ catyObject WRITE setCaty NOTIFY dependenciesChanged FINAL)
    Q_PROPERTY(int leaveDelay READ leaveDelay WRITE setLeaveDelay NOTIFY dependenciesChanged FINAL)
public:
    static constexpr int kLeaveDelayMs = 5000;

    explicit DownloadPageViewModel(QObject *parent = nullptr);
    DownloadPageViewModel(DownloadCubit *download, CatyBloc *caty, QObject *parent = nullptr);

    QObject *downloadObject() const;
    QObject *catyObject() const;
    void setDownload(QObject *download);
    void setCaty(QObject *caty);
    int leaveDelay() const { return m_leave.interval(); }

    /// The page is shown: listen from now on and start a download if none runs.
    Q_INVOKABLE void opened();
    void setLeaveDelay(int ms);

Q_SIGNALS:
    void dependenciesChanged();
    /// Replace the whole navigation stack with the home screen.
    void leave();

private:
    QPointer<DownloadCubit> m_download;
    QPointer<CatyBloc> m_caty;
    QTimer m_leave;
    bool m_listening = false;
};
