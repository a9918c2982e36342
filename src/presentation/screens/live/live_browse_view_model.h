#pragma once
// What the live TV and catch-up screens share: a category column, the channel
// column of the latest request, the channel in the preview with its favourite
// mark, and full screen with the channel handed back.
#include "player/stream_addresses.h"
#include "presentation/models/record_list_model.h"
#include "presentation/screens/browse/category_column.h"
#include "presentation/widgets/channel_number_entry.h"
#include "repository/models/channel_live.h"

#include <QDateTime>
#include <QFuture>
#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>
#include <functional>
#include <optional>

class AppRouter;
class AuthLocale;
class FavoritesCubit;
class LiveLocale;
class PlayerController;
Q_MOC_INCLUDE("helpers/app_router.h")
Q_MOC_INCLUDE("logic/cubits/favorites/favorites_cubit.h")
Q_MOC_INCLUDE("player/player_controller.h")
Q_MOC_INCLUDE("repository/locale/auth_locale.h")
Q_MOC_INCLUDE("repository/locale/live_locale.h")

/// @brief State of a screen that previews live channels (LivesScreen, CatchUpScreen).
///
/// The preview plays from the list a channel was chosen in, which is not always
/// the list shown: a search or another category may have replaced the column
/// since. That list and the preview's place in it are kept apart from the shown
/// list, so the second OK on "the very same record" is decided by list and place
/// (it still holds for the channel handed back from full screen), and full
/// screen always opens what the preview plays, where it plays it.
///
/// Every load and every start carries a ticket: only the latest may show,
/// select, open or play. Answers that come after the screen has closed do nothing.
class LiveBrowseViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Use LivesViewModel or CatchUpViewModel")
    Q_PROPERTY(LiveLocale *liveLocale READ liveLocale WRITE setLiveLocale NOTIFY dependenciesChanged FINAL)
    Q_PROPERTY(AuthLocale *accounts READ accounts WRITE setAccounts NOTIFY dependenciesChanged FINAL)
    Q_PROPERTY(FavoritesCubit *favorites READ favorites WRITE setFavorites NOTIFY dependenciesChanged FINAL)
    Q_PROPERTY(PlayerController *player READ player WRITE setPlayer NOTIFY dependenciesChanged FINAL)
    Q_PROPERTY(AppRouter *router READ router WRITE setRouter NOTIFY dependenciesChanged FINAL)

    Q_PROPERTY(CategoryColumn *column READ column CONSTANT FINAL)
    /// The channel column: the list of the latest request.
    Q_PROPERTY(RecordListModel *channels READ channels CONSTANT FINAL)
    /// A request has produced a list (until then the channel column stays empty).
    Q_PROPERTY(bool loaded READ loaded NOTIFY loadedChanged FINAL)
    Q_PROPERTY(bool hasSelection READ hasSelection NOTIFY selectionChanged FINAL)
    /// Place of the previewed channel in the list it was chosen from; -1 for none.
    Q_PROPERTY(int selectedIndex READ selectedIndex NOTIFY selectionChanged FINAL)
    Q_PROPERTY(QString selectedStreamId READ selectedStreamId NOTIFY selectionChanged FINAL)
    Q_PROPERTY(QString selectedName READ selectedName NOTIFY selectionChanged FINAL)
    /// The previewed channel's guide id (empty: none), for the stored guide.
    Q_PROPERTY(QString selectedEpgChannelId READ selectedEpgChannelId NOTIFY selectionChanged FINAL)
    /// The previewed ChannelLive (an empty record for none).
    Q_PROPERTY(QVariant selectedChannel READ selectedChannel NOTIFY selectionChanged FINAL)
    /// The row of the channel column that holds the previewed record itself; -1 when
    /// the column shows another list.
    Q_PROPERTY(int selectedRow READ selectedRow NOTIFY selectionChanged FINAL)
    Q_PROPERTY(bool isFavourite READ isFavourite NOTIFY favouriteChanged FINAL)
    /// The list the preview plays has a channel after, or before, the previewed one.
    Q_PROPERTY(bool hasNext READ hasNext NOTIFY selectionChanged FINAL)
    Q_PROPERTY(bool hasPrevious READ hasPrevious NOTIFY selectionChanged FINAL)
    /// The full-screen page opened from here has not closed yet.
    Q_PROPERTY(bool fullScreenOpen READ fullScreenOpen NOTIFY fullScreenOpenChanged FINAL)
    /// A channel number typed on the remote (what it tunes to is the screen's to say).
    Q_PROPERTY(ChannelNumberEntry *numberEntry READ numberEntry CONSTANT FINAL)
public:
    ~LiveBrowseViewModel() override;

    LiveLocale *liveLocale() const;
    void setLiveLocale(LiveLocale *store);
    AuthLocale *accounts() const;
    void setAccounts(AuthLocale *accounts);
    FavoritesCubit *favorites() const;
    void setFavorites(FavoritesCubit *favorites);
    PlayerController *player() const;
    void setPlayer(PlayerController *player);
    AppRouter *router() const;
    void setRouter(AppRouter *router);

    CategoryColumn *column() const { return m_column; }
    RecordListModel *channels() const { return m_channels; }
    const QList<ChannelLive> &shownChannels() const { return m_channels->records(); }
    bool loaded() const { return m_loaded; }
    bool hasSelection() const { return m_selected.has_value(); }
    int selectedIndex() const { return m_selected ? m_playIndex : -1; }
    QString selectedStreamId() const;
    QString selectedEpgChannelId() const
    {
        return m_selected ? m_selected->epgChannelId.value_or(QString()) : QString();
    }
    QString selectedName() const;
    QVariant selectedChannel() const;
    int selectedRow() const;
    bool isFavourite() const;
    bool hasNext() const { return m_selected && m_playIndex + 1 < m_playList.size(); }
    bool hasPrevious() const { return m_selected && m_playIndex > 0; }
    bool fullScreenOpen() const { return m_fullScreenOpen; }
    /// The list the preview plays from (the one full screen opens).
    const QList<ChannelLive> &playingList() const { return m_playList; }
    ChannelNumberEntry *numberEntry() { return &m_numberEntry; }

    /// The channel entry's title: its name, or "channel", a blank and its place from 0.
    Q_INVOKABLE QString titleAt(int row) const;
    /// OK on the channel shown at `row`; while a number is typed, OK enters it instead.
    Q_INVOKABLE virtual void chooseChannel(int row);
    /// A digit typed on the screen (0-9).
    Q_INVOKABLE void typeDigit(int digit) { m_numberEntry.typeDigit(digit); }
    /// OK while a number is typed: it is entered at once. False when none is typed.
    Q_INVOKABLE bool enterNumber() { return m_numberEntry.enter(); }
    /// The preview moves `delta` channels along the list it plays (the desktop's next
    /// and previous), whatever the column shows; past either end nothing changes.
    Q_INVOKABLE void step(int delta);
    /// The overlay's full-screen button: opens what the preview plays.
    Q_INVOKABLE void openFullScreen();
    /// The favourite toggle of the previewed channel.
    Q_INVOKABLE void toggleFavourite();
    /// The screen is leaving: the preview player is let go and late answers do nothing.
    Q_INVOKABLE void closing();
    /// The full-screen page closed with this result ([position, ChannelLive], or nothing).
    void fullScreenClosed(const QVariant &result);
    bool isClosed() const { return m_closed; }

Q_SIGNALS:
    void dependenciesChanged();
    void loadedChanged();
    void selectionChanged();
    void favouriteChanged();
    void fullScreenOpenChanged();
    /// The channel column now shows the answer of the latest request.
    void channelsShown();
    /// The preview was handed what to play (a playlist or one stream).
    void previewStarted();
    /// A typed number put its channel in the preview: the channel column's row of it takes the focus.
    void tunedByNumber();

protected:
    explicit LiveBrowseViewModel(QObject *parent);

    /// Catch-up pages play every entry time-shifted.
    virtual bool catchUpMode() const = 0;
    /// Starts the preview on playList()[index] (a new list or a new stream).
    virtual void startPreview(int index) = 0;
    /// Moves the preview to another entry of the list it already plays.
    virtual void moveTo(int index) = 0;

    /// A past programme of the previewed channel, which full screen opens on.
    struct PreviewProgramme {
        QDateTime start;
        qint64 minutes = 0;
        QString title;
    };
    /// The past programme the preview plays; none while the channel itself plays.
    virtual std::optional<PreviewProgramme> previewProgramme() const { return std::nullopt; }
    /// A number was typed and entered. Here: a channel of the column with it, else "No channel N".
    virtual void tuneNumber(int number);
    /// The channel of the column numbered `number` goes into the preview (the one already
    /// there stays as it is) and tunedByNumber() follows; false when the column has none.
    bool tuneInColumn(int number);
    /// The next list loaded with play opens on this channel, and tunedByNumber() follows.
    void openOnNumberedChannel(const QString &streamId);
    /// Back from full screen still on the preview's programme, at this second of it.
    virtual void resumeProgramme(int index, qint64 seconds)
    {
        Q_UNUSED(seconds);
        startPreview(index);
    }

    /// Shows the answer of this request when no later request was made meanwhile;
    /// with play, its first channel goes into the preview (none: the preview stops).
    void load(QFuture<QList<ChannelLive>> request, bool play);
    /// Shows this answer, which holds the list shown at its start and more after it (a
    /// first page, then the whole list): the rows after are added to the column, so
    /// what a view made for the first ones stays. Another answer is shown as load() does.
    void loadMore(QFuture<QList<ChannelLive>> request);
    /// Reads the active account once per screen; `then` runs with it unless the screen
    /// closed or a later read was asked for meanwhile.
    void withAccount(std::function<void(const StreamAccount &)> then);
    void stopPreview();
    /// The previewed channel becomes `playList[index]`.
    void select(const QList<ChannelLive> &playList, qint64 listId, int index);
    void clearSelection();
    /// The next load with play puts this channel in the preview (its first channel
    /// when the list does not hold it).
    void wantStream(const QString &streamId) { m_wantedStream = streamId; }
    /// The preview now plays another entry of the same list.
    void moveSelection(int index);
    qint64 shownListId() const { return m_shownListId; }
    bool playsShownList() const { return m_selected && m_playListId == m_shownListId; }
    const std::optional<ChannelLive> &selected() const { return m_selected; }
    int playIndex() const { return m_playIndex; }

private:
    void setLoaded();
    void setFullScreenOpen(bool open);

    QPointer<LiveLocale> m_liveLocale;
    QPointer<AuthLocale> m_accounts;
    QPointer<FavoritesCubit> m_favorites;
    QPointer<PlayerController> m_player;
    QPointer<AppRouter> m_router;
    CategoryColumn *m_column;
    RecordList<ChannelLive> *m_channels;
    bool m_loaded = false;
    bool m_closed = false;
    bool m_fullScreenOpen = false;
    quint64 m_loadTicket = 0;
    quint64 m_accountTicket = 0;
    std::optional<StreamAccount> m_account;

    // Every list the column shows gets a new id; the preview remembers the id of its own.
    qint64 m_nextListId = 1;
    qint64 m_shownListId = 0;
    QList<ChannelLive> m_playList;
    qint64 m_playListId = -1;
    int m_playIndex = -1;
    std::optional<ChannelLive> m_selected;
    QString m_wantedStream;
    ChannelNumberEntry m_numberEntry;
    QString m_numberStream; // a list is loading for the channel of a typed number
};
