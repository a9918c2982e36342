#include "presentation/screens/welcome/download_page_view_model.h"

#include "logic/blocs/categories/caty_bloc.h"
#include "logic/cubits/download/download_cubit.h"

DownloadPageViewModel::DownloadPageViewModel(QObject *parent)
    : DownloadPageViewModel(nullptr, nullptr, parent)
{
}

DownloadPageViewModel::DownloadPageViewModel(DownloadCubit *download, CatyBloc *caty, QObject *parent)
    : QObject(parent)
    , m_download(download)
    , m_caty(caty)
{
    m_leave.setSingleShot(true);
    m_leave.setInterval(kLeaveDelayMs);
    connect(&m_leave, &QTimer::timeout, this, &DownloadPageViewModel::leave);
}

DownloadCubit *DownloadPageViewModel::download() const { return m_download; }
CatyBloc *DownloadPageViewModel::caty() const { return m_caty; }

void DownloadPageViewModel::setDownload(DownloadCubit *download)
{
    // Listening starts at opened(); a holder swapped in afterwards would not be heard.
    if (m_listening)
        return;
    m_download = download;
    Q_EMIT dependenciesChanged();
}

void DownloadPageViewModel::setCaty(CatyBloc *caty)
{
    m_caty = caty;
    Q_EMIT dependenciesChanged();
}

void DownloadPageViewModel::setLeaveDelay(int ms)
{
    if (ms == m_leave.interval())
        return;
    m_leave.setInterval(ms);
    Q_EMIT dependenciesChanged();
}

void DownloadPageViewModel::opened()
{
    if (!m_download || m_listening)
        return;
    m_listening = true;
    // Only states published from now on count, not the one current at opening.
    connect(m_download, &DownloadCubit::stateChanged, this, [this] {
        if (m_download && m_download->allDone() && !m_leave.isActive())
            m_leave.start();
    });
    if (!m_download->busy() && !m_download->isLoading() && m_caty) {
        // The download belongs to the holder, not to the page: it finishes even
        // after the page has gone home.
        m_download->downloadCatalogue(m_caty, m_download);
    }
}
