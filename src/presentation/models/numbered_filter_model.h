#pragma once
// A searched list whose visible rows carry their place among the rows shown.
#include "presentation/models/record_filter_model.h"

#include <QList>
#include <QtQml/qqmlregistration.h>

/// @brief RecordFilterModel with a `number` role: a row's place among the shown
/// rows that are not set aside by `skipKey` (a "1" there), counted from 1; 0 for
/// a row set aside.
///
/// The category columns number their entries this way: a hidden category takes
/// no place, so of A, B (hidden) and C the viewer reads 1 A and 2 C, whatever
/// the search shows.
class NumberedFilterModel : public RecordFilterModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString skipKey READ skipKey WRITE setSkipKey NOTIFY skipKeyChanged FINAL)
public:
    static constexpr int kNumberRole = Qt::UserRole + 1000;

    explicit NumberedFilterModel(QObject *parent = nullptr);

    QString skipKey() const { return m_skipKey; }
    void setSkipKey(const QString &key);

    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

    /// The number of the row shown at `row` (0 when set aside or outside the list).
    Q_INVOKABLE int numberAt(int row) const { return m_numbers.value(row); }
    /// The row set aside by the skip key at `row` (false outside the list).
    Q_INVOKABLE bool skippedAt(int row) const { return row >= 0 && row < m_numbers.size() && m_numbers[row] == 0; }

Q_SIGNALS:
    void skipKeyChanged();

private:
    void renumber();
    void renumberAndTell();

    QString m_skipKey;
    QList<int> m_numbers; // per shown row
};
