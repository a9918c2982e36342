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
    QML_UNCREATABLE("DownloadPageViewModel is created with the page")
public:
    static constexpr int kLeaveDelayMs = 5000;

    DownloadPageViewModel(DownloadCubit *download, CatyBloc *caty, QObject *parent = nullptr);

    /// The page is shown: listen from now on and start a download if none runs.
    Q_INVOKABLE void opened();
    void setLeaveDelay(int ms) { m_leave.setInterval(ms); }

Q_SIGNALS:
    /// Replace the whole navigation stack with the home screen.
    void leave();

private:
    QPointer<DownloadCubit> m_download;
    QPointer<CatyBloc> m_caty;
    QTimer m_leave;
    bool m_listening = false;
};
