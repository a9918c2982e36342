#pragma once
// The search over a list of records: the rows whose field (the name unless told
// otherwise) contains the search text, compared in lower case.
#include "presentation/models/record_list_model.h"

#include <QAbstractProxyModel>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

/// @brief Shows the rows of a RecordListModel whose chosen field contains `filterText`.
///
/// An empty filter shows every row and costs nothing per row. A filter keeps
/// the shown source rows in order (one int per shown row). Every change of the
/// filter or of the list is one reset of this model: a search replaces what the
/// view shows as a whole, which is cheaper at 150,000 rows than removing the
/// rows that stopped matching one range at a time.
class RecordFilterModel : public QAbstractProxyModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString filterText READ filterText WRITE setFilterText NOTIFY filterTextChanged FINAL)
    /// The record key searched; empty means the list's own name key ("name", "category_name", "title").
    Q_PROPERTY(QString filterKey READ filterKey WRITE setFilterKey NOTIFY filterKeyChanged FINAL)
    Q_PROPERTY(int count READ count NOTIFY countChanged FINAL)
public:
    explicit RecordFilterModel(QObject *parent = nullptr);

    void setSourceModel(QAbstractItemModel *source) override;

    QString filterText() const { return m_filterText; }
    void setFilterText(const QString &text);
    QString filterKey() const { return m_filterKey; }
    void setFilterKey(const QString &key);
    int count() const { return rowCount(); }

    QModelIndex index(int row, int column, const QModelIndex &parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex &child) const override;
    QModelIndex sibling(int row, int column, const QModelIndex &idx) const override;
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    bool hasChildren(const QModelIndex &parent = QModelIndex()) const override;
    QModelIndex mapToSource(const QModelIndex &proxyIndex) const override;
    QModelIndex mapFromSource(const QModelIndex &sourceIndex) const override;

    /// The source row shown at `row`, or -1.
    Q_INVOKABLE int sourceRow(int row) const;
    /// Where the source row is shown, or -1 when the filter hides it.
    Q_INVOKABLE int proxyRow(int sourceRow) const;
    /// The typed record shown at `row` (see RecordListModel::record).
    Q_INVOKABLE QVariant record(int row) const;
    /// The value under a key of the record shown at `row`.
    Q_INVOKABLE QVariant value(int row, const QString &key) const;

Q_SIGNALS:
    void filterTextChanged();
    void filterKeyChanged();
    void countChanged();

private:
    bool filtering() const { return !m_needle.isEmpty(); }
    int sourceRows() const;
    bool accepts(int sourceRow) const;
    int filterRole() const;
    void rebuild();
    void refilter(); // one reset around rebuild()
    void sourceAboutToChange();
    void sourceChanged();
    void sourceDataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight, const QList<int> &roles);

    QPointer<RecordListModel> m_records; // the source when it is a record list (fast path, no QVariant)
    QString m_filterText;
    QString m_needle; // m_filterText in lower case
    QString m_filterKey;
    int m_key = -1; // key index in m_records, or the role for other sources
    QList<int> m_rows; // the source rows shown while filtering, ascending
    bool m_resetting = false;
    QList<QMetaObject::Connection> m_connections;
};
