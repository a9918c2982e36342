#pragma once
// The search across sections, opened from the home screen: one text looked for in the
// live channels, movies, series and the stored guide's programmes at once.
#include "presentation/models/record_list_model.h"
#include "repository/models/search_hit.h"

#include <QObject>
#include <QPointer>
#include <atomic>
#include <memory>
#include <QtQml/qqmlregistration.h>

class CatalogueSearch;
class GuideLocale;
class LiveLocale;
Q_MOC_INCLUDE("repository/locale/catalogue_search.h")
Q_MOC_INCLUDE("repository/locale/guide_locale.h")
Q_MOC_INCLUDE("repository/locale/live_locale.h")

/// @brief View-model of the search screen (GlobalSearchScreen, route "search").
///
/// Every change of the text asks the catalogue at once; a search still running when
/// the next key comes stops in the store, so the answer to the whole word comes one
/// query after its last key and an older answer never lands over it. The channels,
/// movies and series show first; the guide's programmes, which take longer to look
/// through, join them under their own heading.
class GlobalSearchViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(
        CatalogueSearch *catalogueSearch READ catalogueSearch WRITE setCatalogueSearch NOTIFY dependenciesChanged FINAL)
    /// The channels of a channel's category, so the full-screen player zaps through them.
    Q_PROPERTY(LiveLocale *liveLocale READ liveLocale WRITE setLiveLocale NOTIFY dependenciesChanged FINAL)
    /// The guide's clock (what "on now" means); the system clock without it.
    Q_PROPERTY(GuideLocale *guide READ guide WRITE setGuide NOTIFY dependenciesChanged FINAL)
    /// The results, grouped by their "section" role: "live", "movies", "series", "programmes".
    Q_PROPERTY(RecordListModel *results READ results CONSTANT FINAL)
    /// The latest text has been answered (an empty list then means nothing was found).
    Q_PROPERTY(bool answered READ answered NOTIFY answeredChanged FINAL)
    Q_PROPERTY(QString text READ text NOTIFY answeredChanged FINAL)
public:
    /// At most this many results of each section: a list to choose from, not the catalogue.
    static constexpr int kPerSection = 50;

    explicit GlobalSearchViewModel(QObject *parent = nullptr);

    CatalogueSearch *catalogueSearch() const;
    void setCatalogueSearch(CatalogueSearch *search);
    LiveLocale *liveLocale() const;
    void setLiveLocale(LiveLocale *store);
    GuideLocale *guide() const;
    void setGuide(GuideLocale *guide);
    RecordListModel *results() const { return m_results; }
    bool answered() const { return m_answered; }
    QString text() const { return m_text; }

    /// At every change of the search field.
    Q_INVOKABLE void search(const QString &text);
    /// Opens the result at `row` where it lives (openRoute tells the screen how).
    Q_INVOKABLE void open(int row);
    /// A programme's time as the viewer's clock shows it ("20:30 - 21:15").
    Q_INVOKABLE QString programmeTime(int row, bool is12h) const;

Q_SIGNALS:
    void dependenciesChanged();
    void answeredChanged();
    /// The results now show the latest text's catalogue answer (and again with its programmes).
    void resultsShown();
    /// The screen opens this route with this typed record.
    void openRoute(const QString &route, const QVariant &argument);

private:
    void setAnswered(bool answered);

    QPointer<CatalogueSearch> m_search;
    QPointer<LiveLocale> m_lives;
    QPointer<GuideLocale> m_guide;
    RecordList<SearchHit> *m_results;
    QString m_text;
    bool m_answered = false;
    quint64 m_ticket = 0;
    std::shared_ptr<std::atomic<quint64>> m_latest = std::make_shared<std::atomic<quint64>>(0);
};
