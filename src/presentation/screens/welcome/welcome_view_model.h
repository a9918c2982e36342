#pragma once
// The home screen's state and algorithms: the first loads of the catalogue
// state holders, the first-time download check and the three section tiles.
// The QML screen only lays these out and forwards key presses.
#include <QFuture>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QtQml/qqmlregistration.h>

class CatyBloc;
class DownloadCubit;
class FavoritesCubit;
class WatchingCubit;
class CatchupCubit;
class SharedPreferService;

/// @brief View-model of the home screen (WelcomeScreen).
class WelcomeViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("WelcomeViewModel is created with the screen's state holders")
    Q_PROPERTY(int liveCount READ liveCount NOTIFY sectionsChanged FINAL)
    Q_PROPERTY(int movieCount READ movieCount NOTIFY sectionsChanged FINAL)
    Q_PROPERTY(int serieCount READ serieCount NOTIFY sectionsChanged FINAL)
    Q_PROPERTY(bool isDisabled READ isDisabled NOTIFY sectionsChanged FINAL)
    Q_PROPERTY(bool liveLoading READ liveLoading NOTIFY sectionsChanged FINAL)
    Q_PROPERTY(bool moviesLoading READ moviesLoading NOTIFY sectionsChanged FINAL)
    Q_PROPERTY(bool seriesLoading READ seriesLoading NOTIFY sectionsChanged FINAL)
public:
    enum Section { Live, Movies, Series };
    Q_ENUM(Section)

    static constexpr int kFirstCheckDelayMs = 1000;

    WelcomeViewModel(CatyBloc *caty, DownloadCubit *download, FavoritesCubit *favourites, WatchingCubit *watching,
                     CatchupCubit *catchup, SharedPreferService *prefs, QObject *parent = nullptr);

    /// -1 when no count is known (any state but DownloadAllDone).
    int liveCount() const;
    int movieCount() const;
    int serieCount() const;
    /// Every refresh button is inert while any section loads.
    bool isDisabled() const;
    bool liveLoading() const;
    bool moviesLoading() const;
    bool seriesLoading() const;

    /// The first loads of the catalogue state holders, in order and without waiting.
    Q_INVOKABLE void initialBlocs();
    /// The screen opened: starts the first loads.
    Q_INVOKABLE void opened();
    /// The first frame is on screen: the first-time check runs one second later.
    Q_INVOKABLE void firstFrameShown();
    /// A section's refresh button: its categories and its items, side by side.
    Q_INVOKABLE void refresh(Section section);

    /// The first-time check itself (public for the screen's tests). Gives true
    /// when it ran a full download that succeeded.
    QFuture<bool> firstTimeCheck();

Q_SIGNALS:
    void sectionsChanged();

private:
    QPointer<CatyBloc> m_caty;
    QPointer<DownloadCubit> m_download;
    QPointer<FavoritesCubit> m_favourites;
    QPointer<WatchingCubit> m_watching;
    QPointer<CatchupCubit> m_catchup;
    QPointer<SharedPreferService> m_prefs;
    QTimer m_firstCheck;
};
