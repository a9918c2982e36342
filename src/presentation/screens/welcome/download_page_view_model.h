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
// The properties' types, whole, for the meta-object code.
Q_MOC_INCLUDE("logic/blocs/categories/caty_bloc.h")
Q_MOC_INCLUDE("logic/cubits/download/download_cubit.h")

/// @brief View-model of the catalogue update page (DownloadPage).
class DownloadPageViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // The holders, injected by the page (the application's own ones by default).
    Q_PROPERTY(DownloadCubit *download READ download WRITE setDownload NOTIFY dependenciesChanged FINAL)
    Q_PROPERTY(CatyBloc *caty READ caty WRITE setCaty NOTIFY dependenciesChanged FINAL)
    Q_PROPERTY(int leaveDelay READ leaveDelay WRITE setLeaveDelay NOTIFY dependenciesChanged FINAL)
public:
    static constexpr int kLeaveDelayMs = 5000;

    explicit DownloadPageViewModel(QObject *parent = nullptr);
    DownloadPageViewModel(DownloadCubit *download, CatyBloc *caty, QObject *parent = nullptr);

    DownloadCubit *download() const;
    CatyBloc *caty() const;
    void setDownload(DownloadCubit *download);
    void setCaty(CatyBloc *caty);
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
