#pragma once
// The parental page ("parental") and the hidden-category page ("hide-caty"):
// three tabs of categories (live, movies, series) from CatyBloc, searched in
// lower case, where choosing a category flips its lock or its hidden flag.
// Hidden categories stay listed here: this is where they are shown again.
#include "presentation/models/record_filter_model.h"
#include "presentation/models/record_list_model.h"
#include "repository/models/category_model.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

class CatyBloc;
Q_MOC_INCLUDE("logic/blocs/categories/caty_bloc.h")

/// @brief View-model of ParentalControlPage and HideCategoryPage.
class CategoryFlagsViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(CatyBloc *caty READ caty WRITE setCaty NOTIFY catyChanged FINAL)
    /// Which flag the page flips.
    Q_PROPERTY(Flag flag READ flag WRITE setFlag NOTIFY flagChanged FINAL)
    /// 0 live, 1 movies, 2 series.
    Q_PROPERTY(int tab READ tab WRITE setTab NOTIFY tabChanged FINAL)
    /// Kept in lower case, however it was typed.
    Q_PROPERTY(QString searchText READ searchText WRITE setSearchText NOTIFY searchTextChanged FINAL)
    /// The categories of the tab that match the search.
    Q_PROPERTY(RecordFilterModel *categories READ categories CONSTANT FINAL)

public:
    enum Flag { Parental, Hide };
    Q_ENUM(Flag)
    enum Tab { Lives, Movies, Series };
    Q_ENUM(Tab)

    explicit CategoryFlagsViewModel(QObject *parent = nullptr);

    CatyBloc *caty() const { return m_caty; }
    void setCaty(CatyBloc *caty);
    Flag flag() const { return m_flag; }
    void setFlag(Flag flag);
    int tab() const { return m_tab; }
    void setTab(int tab);
    QString searchText() const { return m_searchText; }
    void setSearchText(const QString &text);
    RecordFilterModel *categories() { return &m_filter; }

    /// "lives", "movies" or "series": the type of a tab as the categories store knows it.
    static QString typeOf(int tab);
    /// Whether the shown row's flag is set (locked, or hidden).
    Q_INVOKABLE bool isFlagged(int row) const;
    /// Flips the flag of the shown row through CatyBloc; the list follows its state.
    Q_INVOKABLE void choose(int row);

Q_SIGNALS:
    void catyChanged();
    void flagChanged();
    void tabChanged();
    void searchTextChanged();

private:
    void reload();

    QPointer<CatyBloc> m_caty;
    Flag m_flag = Parental;
    int m_tab = Lives;
    QString m_searchText;
    RecordList<CategoryModel> m_list;
    RecordFilterModel m_filter;
};
