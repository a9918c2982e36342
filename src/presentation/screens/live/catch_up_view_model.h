#pragma once
#include "presentation/screens/live/archive_guide.h"
#include "presentation/screens/live/live_browse_view_model.h"

#include <QDateTime>
#include <functional>

class CatchupCubit;
class GuideLocale;
class IpTvApi;
Q_MOC_INCLUDE("logic/cubits/catchup/catchup_cubit.h")
Q_MOC_INCLUDE("repository/api/iptv_api.h")
Q_MOC_INCLUDE("repository/locale/guide_locale.h")

/// @brief View-model of the catch-up screen (CatchUpScreen, route "catchup").
///
/// The categories that hold channels with an archive, their channels, and a
/// preview that plays the chosen channel's archive from now on, or a past
/// programme of its archive guide from that programme's start for its length.
/// A typed channel number picks that channel in the channel column, opening its
/// category first; only channels with an archive are here.
class CatchUpViewModel : public LiveBrowseViewModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(CatchupCubit *catchup READ catchup WRITE setCatchup NOTIFY dependenciesChanged FINAL)
    Q_PROPERTY(IpTvApi *iptv READ iptv WRITE setIptv NOTIFY dependenciesChanged FINAL)
    /// The stored programme guide: the archive of a channel with a guide id is read from it first.
    Q_PROPERTY(GuideLocale *guideStore READ guideStore WRITE setGuideStore NOTIFY dependenciesChanged FINAL)
    /// The previewed channel's past programmes.
    Q_PROPERTY(ArchiveGuide *archive READ archive CONSTANT FINAL)
    /// The programme playing in the preview; -1 while the channel itself plays.
    Q_PROPERTY(int programmeRow READ programmeRow NOTIFY programmeRowChanged FINAL)
public:
    using Clock = std::function<QDateTime()>;

    explicit CatchUpViewModel(QObject *parent = nullptr);

    CatchupCubit *catchup() const;
    void setCatchup(CatchupCubit *catchup);
    IpTvApi *iptv() const;
    void setIptv(IpTvApi *api);
    GuideLocale *guideStore() const { return m_guideStore; }
    void setGuideStore(GuideLocale *store);
    ArchiveGuide *archive() const { return m_archive; }
    int programmeRow() const { return m_programmeRow; }
    /// Where "now" comes from (tests set a clock of their own).
    void setClock(Clock clock)
    {
        m_clock = clock;
        m_archive->setClock(std::move(clock));
    }

    /// Opens the category shown at `row`: its channels with an archive.
    Q_INVOKABLE void openCategory(int row);
    /// Plays the programme of the archive guide at `row` in the preview; OK on the one
    /// that plays opens it in full screen, at the same place.
    Q_INVOKABLE void chooseProgramme(int row);

Q_SIGNALS:
    void programmeRowChanged();

protected:
    bool catchUpMode() const override { return true; }
    void startPreview(int index) override;
    void moveTo(int index) override { startPreview(index); }
    std::optional<PreviewProgramme> previewProgramme() const override;
    void tuneNumber(int number) override;
    void resumeProgramme(int index, qint64 seconds) override;

private:
    void readCategories();
    /// The category shown at `row` fills the channel column; with play, its first channel
    /// (or the one wanted) goes into the preview.
    void showCategory(int row, bool play);
    void play(const QString &address, const QString &password, qint64 fromSeconds = 0);
    void playProgramme(int row, qint64 fromSeconds);
    /// A playlist channel's past programme; an empty address (a form that cannot reach it) fails on the picture.
    void playPast(const QString &address, const QString &password, qint64 fromSeconds);
    void setProgrammeRow(int row);
    QDateTime now() const { return m_clock ? m_clock() : QDateTime::currentDateTime(); }

    QPointer<CatchupCubit> m_catchup;
    QPointer<IpTvApi> m_iptv;
    QPointer<GuideLocale> m_guideStore;
    ArchiveGuide *m_archive;
    int m_programmeRow = -1;
    Clock m_clock;
};
