#pragma once
// The category column of the browsing screens (live TV, catch-up, movies,
// series): a few fixed entries ("all", "recent_view", ...) above the account's
// categories of one section, which the viewer may filter by name.
#include "presentation/models/numbered_filter_model.h"
#include "presentation/models/record_list_model.h"
#include "repository/models/category_model.h"

#include <QObject>
#include <optional>
#include <QtQml/qqmlregistration.h>

/// @brief What the category column shows and which entry is chosen.
///
/// The chosen category is held by its `category_id`, not by its place: a
/// filter or a list published again moves the highlight with the category
/// instead of handing it to whichever category now sits in that place.
/// Places (`selectedCaty`, numbers) are those of the list as shown.
class CategoryColumn : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A category column belongs to a screen's view-model")
    /// The categories as shown (filtered), with a `number` role that skips hidden ones.
    Q_PROPERTY(NumberedFilterModel *categories READ categories CONSTANT FINAL)
    /// The filter field is shown in place of the first entry.
    Q_PROPERTY(bool searching READ searching NOTIFY searchingChanged FINAL)
    /// The filter text, lower-cased.
    Q_PROPERTY(QString filter READ filter WRITE setFilter NOTIFY filterChanged FINAL)
    /// The chosen fixed entry (1 "all", ...; 0 after a search of the screen's list); -1 for none.
    Q_PROPERTY(int selectedItem READ selectedItem NOTIFY selectionChanged FINAL)
    /// The chosen category's id; empty for none.
    Q_PROPERTY(QString selectedCategoryId READ selectedCategoryId NOTIFY selectionChanged FINAL)
    /// Where the chosen category is shown; -1 when none is chosen or the filter hides it.
    Q_PROPERTY(int selectedCaty READ selectedCaty NOTIFY selectionChanged FINAL)
    /// The column is the active one (drawn fully opaque; the other column is dimmed).
    Q_PROPERTY(bool catyFocus READ catyFocus WRITE setCatyFocus NOTIFY catyFocusChanged FINAL)
    Q_PROPERTY(int count READ count NOTIFY countChanged FINAL)
    /// Every category listed by its name alone and opened at once: no numbers, no
    /// lock, nothing hidden (the catch-up column).
    Q_PROPERTY(bool plain READ plain CONSTANT FINAL)
public:
    explicit CategoryColumn(QObject *parent = nullptr);

    /// Shows this section's categories; the choice stays with its category.
    void setCategories(const QList<CategoryModel> &list);
    bool plain() const { return m_plain; }
    /// Before the first categories: the column ignores the lock and hide flags.
    void setPlain(bool plain);
    const QList<CategoryModel> &allCategories() const { return m_list->records(); }

    NumberedFilterModel *categories() const { return m_shown; }
    int count() const { return m_shown->rowCount(); }
    bool searching() const { return m_searching; }
    QString filter() const { return m_filter; }
    void setFilter(const QString &text);
    int selectedItem() const { return m_selectedItem; }
    QString selectedCategoryId() const { return m_selectedId; }
    int selectedCaty() const { return m_selectedCaty; }
    bool catyFocus() const { return m_catyFocus; }
    void setCatyFocus(bool focus);

    /// Shows the filter field in place of the first entry.
    Q_INVOKABLE void openSearch();
    /// The filter's clear button: empties the filter and shows the whole list again.
    Q_INVOKABLE void clearSearch();
    /// Chooses a fixed entry (or 0: none highlighted after a search); drops the category.
    Q_INVOKABLE void selectItem(int item);
    /// Chooses the category with this id (kept even when the filter hides it).
    void selectCategory(const QString &categoryId);

    /// The category shown at `row`, if there is one.
    std::optional<CategoryModel> categoryAt(int row) const;
    /// The category shown at `row` asks for the parental code before it opens.
    Q_INVOKABLE bool lockedAt(int row) const;
    Q_INVOKABLE QString categoryIdAt(int row) const;
    /// The entry's label: its number among the visible categories, a blank and its name.
    Q_INVOKABLE QString labelAt(int row) const;

Q_SIGNALS:
    void searchingChanged();
    void filterChanged();
    void selectionChanged();
    void catyFocusChanged();
    void countChanged();

private:
    void locateSelected();

    RecordList<CategoryModel> *m_list;
    NumberedFilterModel *m_shown;
    bool m_searching = false;
    QString m_filter;
    int m_selectedItem = -1;
    QString m_selectedId;
    int m_selectedCaty = -1;
    bool m_catyFocus = true;
    bool m_plain = false;
};
