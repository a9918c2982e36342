#pragma once
// GuideGridViewModel: the programme guide as a grid, channels (in the live list's
// order) against time, one day at a time, driven by the remote.
//
// The cursor is one programme of one channel. Left and Right step along the
// channel's time line (mirrored in right-to-left languages, where time runs the
// other way), Up and Down go to the programme of the next channel at the same
// time, a page of channels at a time with PageUp and PageDown, and Home and End
// reach the first and last channel. OK on a programme on now plays the channel,
// on a past programme of an archived channel it plays the programme from its
// start for its length (OK on the one that plays carries it to full screen, at
// its place), and on a future programme it shows its details.
// Programmes are read from the stored guide for the rows in view only. The rows
// are every channel ("all") or the channels of one chosen live category; locked
// and hidden categories follow the parental rules of the live list.
#include "presentation/screens/live/live_browse_view_model.h"
#include "repository/locale/guide_locale.h"

#include <QHash>
#include <QSet>
#include <QTimer>

class CatyBloc;
class SettingsCubit;
Q_MOC_INCLUDE("logic/blocs/categories/caty_bloc.h")
Q_MOC_INCLUDE("logic/cubits/settings/settings_cubit.h")
Q_MOC_INCLUDE("repository/locale/guide_locale.h")

/// @brief View-model of the guide grid screen.
class GuideGridViewModel : public LiveBrowseViewModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(GuideLocale *guideLocale READ guideLocale WRITE setGuideLocale NOTIFY dependenciesChanged FINAL)
    Q_PROPERTY(SettingsCubit *settings READ settings WRITE setSettings NOTIFY dependenciesChanged FINAL)
    /// The account's live categories, for the category choice.
    Q_PROPERTY(CatyBloc *caty READ caty WRITE setCaty NOTIFY dependenciesChanged FINAL)
    /// The chosen category's name; empty while every channel is shown ("all").
    Q_PROPERTY(QString categoryName READ categoryName NOTIFY categoryChanged FINAL)
    /// Changes whenever the programmes read for the rows may have changed (and what
    /// is past, on now or ahead): the blocks read their place, length and title again.
    Q_PROPERTY(int revision READ revision NOTIFY revisionChanged FINAL)
    Q_PROPERTY(int cursorRow READ cursorRow NOTIFY cursorChanged FINAL)
    Q_PROPERTY(int cursorIndex READ cursorIndex NOTIFY cursorChanged FINAL)
    /// The day shown: 0 today, negative before, positive after.
    Q_PROPERTY(int day READ day NOTIFY dayChanged FINAL)
    Q_PROPERTY(QString dayLabel READ dayLabel NOTIFY dayChanged FINAL)
    /// The first second of the day shown (UTC seconds) and now, relative to it.
    Q_PROPERTY(qint64 windowStart READ windowStart NOTIFY dayChanged FINAL)
    Q_PROPERTY(qint64 nowOffset READ nowOffset NOTIFY nowChanged FINAL)
    /// The seconds of the day the cursor is at (the grid scrolls to keep it in view).
    Q_PROPERTY(qint64 cursorOffset READ cursorOffset NOTIFY cursorChanged FINAL)
    /// The details of a future programme chosen with OK (empty title: none shown).
    Q_PROPERTY(QString detailTitle READ detailTitle NOTIFY detailChanged FINAL)
    Q_PROPERTY(QString detailTime READ detailTime NOTIFY detailChanged FINAL)
    Q_PROPERTY(QString detailText READ detailText NOTIFY detailChanged FINAL)
    Q_PROPERTY(QString detailCategory READ detailCategory NOTIFY detailChanged FINAL)
    Q_PROPERTY(QString detailEpisode READ detailEpisode NOTIFY detailChanged FINAL)
    /// Programmes found by a title search (now, ahead and the playable past of the channels shown).
    Q_PROPERTY(int resultCount READ resultCount NOTIFY resultsChanged FINAL)
    /// The preview plays a past programme, not a channel live.
    Q_PROPERTY(bool programmePlaying READ programmePlaying NOTIFY previewStarted FINAL)
public:
    enum Kind { Past, PastPlayable, Now, Future };
    Q_ENUM(Kind)
    static constexpr int kPageRows = 8;
    /// "all" shows its first rows at once and the whole list right after they are drawn:
    /// over 30,000 channels the whole list alone takes longer than a first frame may.
    static constexpr int kFirstRows = 40;
    /// Days the grid reaches before today at most (an archive reaches no further here).
    static constexpr int kMostDaysBack = 14;

    explicit GuideGridViewModel(QObject *parent = nullptr);

    GuideLocale *guideLocale() const { return m_guide; }
    void setGuideLocale(GuideLocale *guide);
    SettingsCubit *settings() const { return m_settings; }
    void setSettings(SettingsCubit *settings);
    /// How many rows of "all" come first (tests make it small).
    void setFirstRows(int rows) { m_firstRows = std::max(1, rows); }
    CatyBloc *caty() const { return m_caty; }
    void setCaty(CatyBloc *caty);
    QString categoryName() const { return m_categoryName; }
    int revision() const { return m_revision; }
    int cursorRow() const { return m_row; }
    int cursorIndex() const { return m_index; }
    int day() const { return m_day; }
    QString dayLabel() const;
    qint64 windowStart() const { return m_windowStart; }
    qint64 nowOffset() const { return now() - m_windowStart; }
    qint64 cursorOffset() const { return m_time - m_windowStart; }
    QString detailTitle() const { return m_detail ? m_detail->title : QString(); }
    QString detailTime() const;
    QString detailText() const { return m_detail ? m_detail->description : QString(); }
    QString detailCategory() const { return m_detail ? m_detail->category : QString(); }
    QString detailEpisode() const { return m_detail ? m_detail->episodeNum : QString(); }

    /// Reads the active account's channels and shows today around now.
    Q_INVOKABLE void start();
    /// The category choice's "all": every channel of the account.
    Q_INVOKABLE void showAll();
    /// The rows become the channels of the category shown at `row` of the column (its
    /// code, when it has a lock, was given already).
    Q_INVOKABLE void openCategory(int row);
    /// The rows of a channel and its programmes, read on demand (rows in view ask).
    Q_INVOKABLE int programmeCount(int row);
    /// Where a programme starts in the day shown (seconds, clipped to the day) and how long it shows.
    Q_INVOKABLE qint64 programmeOffset(int row, int index);
    Q_INVOKABLE qint64 programmeLength(int row, int index);
    Q_INVOKABLE QString programmeTitle(int row, int index);
    Q_INVOKABLE int programmeKind(int row, int index);
    Q_INVOKABLE bool archivedAt(int row) const;
    /// The programme of a row shown at this second of the day; -1 for none.
    Q_INVOKABLE int programmeAt(int row, qint64 offset);
    /// A key of the remote: true when the grid used it. mirrored: time runs right to left.
    Q_INVOKABLE bool handleKey(int key, bool mirrored);
    /// Up on the first channel: the key leaves the grid (for the search above it).
    Q_INVOKABLE bool leavesUp(int key) const;
    /// OK on the cursor's programme.
    Q_INVOKABLE void activate();
    /// A click on a block: the cursor goes there, then does what OK does.
    Q_INVOKABLE void clickAt(int row, int index);
    Q_INVOKABLE void closeDetail();
    /// Wheel: channels by rows.
    Q_INVOKABLE void scrollRows(int rows);
    int resultCount() const { return int(m_results.size()); }
    bool programmePlaying() const { return m_playingProgramme.has_value(); }
    /// Searches the titles of the stored guide; an empty text clears the results.
    Q_INVOKABLE void search(const QString &text);
    /// "<day time>  <channel>: <title>" of a result.
    Q_INVOKABLE QString resultLine(int index) const;
    /// The grid goes to the result's channel and day, the cursor onto it, and OK is pressed there.
    Q_INVOKABLE void chooseResult(int index);
    /// Waits for the search asked for last (tests).
    QFuture<void> searching() const { return m_searching; }
    /// Waits for every programme read asked for so far (tests).
    QFuture<void> pending() const { return m_pending; }

    // Remote steps, also for tests.
    void moveAlong(int step);
    void moveAcross(int rows);
    void switchDay(int step);

Q_SIGNALS:
    void revisionChanged();
    void cursorChanged();
    void dayChanged();
    void nowChanged();
    void detailChanged();
    void resultsChanged();
    void categoryChanged();

protected:
    bool catchUpMode() const override { return false; }
    void startPreview(int index) override;
    void moveTo(int index) override { startPreview(index); }
    std::optional<PreviewProgramme> previewProgramme() const override;
    void resumeProgramme(int index, qint64 seconds) override;

private:
    const QList<StoredProgramme> *row(int row);
    QString keyAt(int row) const;
    int rowOfKey(const QString &key) const;
    void readAsked();
    void readCategories();
    void readSpan();
    void readWholeList();
    void setCategoryName(const QString &name);
    void placeCursor(int row, qint64 time);
    /// Every block reads its programme again (the programmes or the time moved on).
    void bump();
    /// The next moment a programme of the list begins or ends, after now.
    qint64 nextKindChange(const QList<StoredProgramme> &list) const;
    /// The day shown changed (or today did): its first second is worked out once here,
    /// not in every block's binding (the local clock is costly to ask).
    void setDay(int day);
    void tick();
    void forgetProgrammes();
    /// Reads the rows about the cursor (after a day switch no block asks again before the
    /// new day's programmes are there, and rows about to come into view are read ahead).
    void askAround(int row);
    qint64 now() const { return m_guide ? m_guide->now() : QDateTime::currentSecsSinceEpoch(); }
    void play(const QString &address, const QString &password, qint64 fromSeconds = 0);
    /// The past programme on the previewed channel, from this second of it.
    void playProgramme(const StoredProgramme &programme, qint64 fromSeconds);
    /// The cursor's programme is the past one the preview plays.
    bool cursorOnPlayingProgramme(const StoredProgramme &programme) const;
    int earliestDay() const;
    int lastDay() const;

    QPointer<GuideLocale> m_guide;
    QPointer<SettingsCubit> m_settings;
    QPointer<CatyBloc> m_caty;
    QString m_categoryName;
    QHash<QString, QList<StoredProgramme>> m_programmes; // by guide key, for the day shown
    QSet<QString> m_read; // keys read for the day shown (with or without programmes)
    QSet<QString> m_asked;
    QStringList m_keys; // the guide key of each row shown
    QStringList m_spanKeys; // the keys whose span is still to be read
    int m_firstRows = kFirstRows;
    bool m_firstPage = false; // the list shown is the first rows of "all"
    bool m_wholeListWanted = false; // read "all" whole once the first rows' programmes are in
    bool m_growing = false; // the list coming is "all" whole after its first rows
    QHash<QString, int> m_rowOfKey; // the first row of each guide key shown
    QTimer m_flush;
    QTimer m_clockTick; // the line at now moves, and programmes end
    qint64 m_windowStart = 0;
    qint64 m_today = 0;
    qint64 m_kindsUntil = 0; // no programme read changes between past, now and ahead before this
    QFuture<void> m_pending = QtFuture::makeReadyFuture();
    quint64 m_generation = 0;
    std::optional<StoredProgramme> m_detail;
    std::optional<StoredProgramme> m_playingProgramme; // the past programme the preview plays
    QList<StoredProgramme> m_results;
    QFuture<void> m_searching = QtFuture::makeReadyFuture();
    quint64 m_searchTicket = 0;
    bool m_activateWhenRead = false; // a chosen result: OK once its row is read
    int m_revision = 0;
    bool m_viewWaits = false; // a row shown has no programmes yet, or shows another day's
    int m_row = 0;
    int m_index = -1;
    int m_day = 0;
    qint64 m_time = 0; // the moment the cursor stands at
    int m_spanDays = 0; // how far ahead the stored guide goes
    int m_maxArchiveDays = 0;
};
