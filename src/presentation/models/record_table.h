#pragma once
// The list model of the poster grids: the same roles as a list of records, its
// rows kept as the text cells the store read (repository/db/row_table.h).
// A grid of 150,000 movies holds their few short fields in one buffer; a whole
// record is made only for the row that is opened.
#include "presentation/models/record_list_model.h"
#include "repository/db/row_table.h"

/// @brief The untyped part: cells looked up by the record's keys.
class RecordTableModel : public RecordListModel {
    Q_OBJECT
public:
    /// Shows these rows in place of the previous ones; a key the rows lack reads as none.
    void setRows(RowTable rows);
    /// The rest of the list whose first rows are shown (`whole` begins with them): the new
    /// rows are added after them, so a view keeps its place and its focus.
    void extendRows(RowTable whole);
    const RowTable &rows() const { return m_rows; }

    QString text(int row, int key) const override;
    QStringView textView(int row, int key, QString &scratch) const override;

protected:
    using RecordListModel::RecordListModel;
    int size() const override { return int(m_rows.rowCount()); }
    QVariant fieldValue(int row, int key) const override { return text(row, key); }

private:
    RowTable m_rows;
    QList<int> m_columnOfKey; ///< for each key of the record, its column in m_rows, or -1
};

/// @brief A grid's list of one kind of record.
template <class R> class RecordTable final : public RecordTableModel {
public:
    explicit RecordTable(QObject *parent = nullptr)
        : RecordTableModel(RecordFields<R>::table(), parent)
    {
    }

    /// Shows records from a store list that is not read as rows (favourites, recently viewed).
    void setRecords(const QList<R> &records)
    {
        const QList<QByteArray> &keys = RecordFields<R>::table().keys;
        RowTable rows(keys);
        QString scratch;
        for (const R &record : records) {
            for (int key = 0; key < keys.size(); ++key) {
                const QStringView text = RecordFields<R>::view(record, key, scratch);
                if (text.isNull())
                    rows.appendNull();
                else
                    rows.appendCell(text.toUtf8());
            }
        }
        setRows(std::move(rows));
    }

    /// The record of a row, made from the cells the row holds.
    R at(int row) const { return R::fromJson(rows().rowMap(row)); }

protected:
    QVariant recordValue(int row) const override { return QVariant::fromValue(at(row)); }
};
