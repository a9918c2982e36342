#pragma once
// One list model for every list and grid of catalogue records.
//
// The rows are the records themselves, moved in from one store query; a role
// is one of the record's own keys ("stream_id", "name", "stream_icon", "id", ...)
// and its value is read from the record when a view asks for it, so a list of
// 150,000 movies costs the records and nothing per row besides.
#include "repository/models/record_fields.h"

#include <QAbstractListModel>
#include <QList>
#include <functional>
#include <memory>
#include <QtQml/qqmlregistration.h>

/// @brief The list as QML and the filter see it, whatever record it holds.
class RecordListModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A list of records is made and filled by a screen's view-model")
    Q_PROPERTY(int count READ count NOTIFY countChanged FINAL)
    Q_PROPERTY(QString nameKey READ nameKey CONSTANT FINAL)
public:
    /// Roles from Qt::UserRole on, one per key, in the order of keys(); then the whole record.
    static constexpr int kFirstKeyRole = Qt::UserRole + 1;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

    int count() const { return size(); }
    /// The record's keys, in role order.
    const QList<QByteArray> &keys() const { return m_table.keys; }
    /// The key the list is searched by unless told otherwise.
    QString nameKey() const { return QString::fromLatin1(m_table.keys.value(m_table.nameKey)); }
    int nameKeyIndex() const { return m_table.nameKey; }
    /// Position of a key among keys(); -1 when the record has no such key.
    int keyIndex(QStringView key) const;
    /// The role under which a key's value is read; -1 when the record has no such key.
    Q_INVOKABLE int roleOf(const QString &key) const;

    /// The text of a field as a filter compares it (none: empty text).
    virtual QString text(int row, int key) const = 0;
    /// The same text as a view of the stored field (or of `scratch`), for scanning every row.
    virtual QStringView textView(int row, int key, QString &scratch) const = 0;

    /// The whole record of a row as a typed value (for a route's argument); invalid outside the list.
    Q_INVOKABLE QVariant record(int row) const;
    /// The value under a key of a row; invalid outside the list or for an unknown key.
    Q_INVOKABLE QVariant value(int row, const QString &key) const;
    /// The first row whose field `key` holds `text`, or -1 (a screen finding the entry of a channel it knows).
    Q_INVOKABLE int indexOf(const QString &key, const QString &text) const;

Q_SIGNALS:
    void countChanged();

protected:
    RecordListModel(const RecordFieldTable &table, QObject *parent);
    virtual int size() const = 0;
    virtual QVariant fieldValue(int row, int key) const = 0;
    virtual QVariant recordValue(int row) const = 0;

private:
    const RecordFieldTable &m_table;
};

/// @brief A list of one kind of record; the view-models fill it and read it typed.
template <class R> class RecordList final : public RecordListModel {
public:
    explicit RecordList(QObject *parent = nullptr)
        : RecordListModel(RecordFields<R>::table(), parent)
    {
    }

    /// Shows these records in place of the previous ones. The list takes the
    /// records as they come from the store (implicitly shared, nothing copied).
    void setRecords(QList<R> records)
    {
        const qsizetype before = m_records.size();
        beginResetModel();
        m_records.swap(records);
        endResetModel();
        if (before != m_records.size())
            Q_EMIT countChanged();
        releaseLater(std::move(records));
    }
    void clear() { setRecords({}); }
    /// Shows records that begin with the ones shown (the caller knows they do) as rows
    /// added after those: a view keeps what it made for the first rows, and nothing is copied.
    void growTo(QList<R> records)
    {
        const qsizetype before = m_records.size();
        if (records.size() <= before) {
            setRecords(std::move(records));
            return;
        }
        beginInsertRows(QModelIndex(), int(before), int(records.size()) - 1);
        m_records.swap(records);
        endInsertRows();
        Q_EMIT countChanged();
        releaseLater(std::move(records));
    }

    /// Replaces one row (a favourite toggled, a position saved).
    void setRecord(int row, R record)
    {
        if (row < 0 || row >= m_records.size())
            return;
        m_records[row] = std::move(record);
        const QModelIndex changed = index(row);
        Q_EMIT dataChanged(changed, changed);
    }

    const R &at(int row) const { return m_records.at(row); }
    const QList<R> &records() const { return m_records; }

    QString text(int row, int key) const override { return RecordFields<R>::text(m_records.at(row), key); }
    QStringView textView(int row, int key, QString &scratch) const override
    {
        return RecordFields<R>::view(m_records.at(row), key, scratch);
    }

protected:
    int size() const override { return int(m_records.size()); }
    QVariant fieldValue(int row, int key) const override { return RecordFields<R>::value(m_records.at(row), key); }
    QVariant recordValue(int row) const override { return QVariant::fromValue(m_records.at(row)); }

private:
    static void releaseLater(QList<R> &&old);

    QList<R> m_records;
};

namespace record_list {
/// Frees a large list of records that nobody else holds on a worker thread, so
/// replacing 150,000 rows does not stall the screen while they are freed.
/// Returns false when the list was freed here (small or still shared).
bool releaseInBackground(qsizetype size, bool detached, std::function<void()> release);
} // namespace record_list

template <class R> void RecordList<R>::releaseLater(QList<R> &&old)
{
    if (old.isEmpty())
        return;
    auto holder = std::make_shared<QList<R>>(std::move(old));
    record_list::releaseInBackground(holder->size(), holder->isDetached(), [holder]() mutable { holder->clear(); });
}
