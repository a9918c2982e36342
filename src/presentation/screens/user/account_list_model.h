#pragma once
// The saved accounts as a list for the users page and the phone sign-in screen.
// Passwords never leave this model in the clear: only their masked form does.
#include "repository/models/user_model.h"

#include <QAbstractListModel>
#include <QtQml/qqmlregistration.h>

/// @brief Saved accounts (oldest first), with the texts their cards show.
class AccountListModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the screens' view-models")
    Q_PROPERTY(int count READ count NOTIFY countChanged FINAL)
public:
    enum Role {
        RowIdRole = Qt::UserRole + 1,
        AccountNameRole,
        UsernameRole, ///< "null" when absent
        MaskedPasswordRole, ///< one "•" per character; "" when absent
        IsTrialRole, ///< "YES" when is_trial is "1", else "NO"
        MaxConnectionsRole, ///< "null" when absent
        ExpDateRole, ///< seconds since 1970 as text, or null
        CreatedAtRole, ///< SQLite time stamp, or null
        ActiveRole, ///< bool
    };

    using QAbstractListModel::QAbstractListModel;

    void setAccounts(const QList<UserModel> &accounts);
    const QList<UserModel> &accounts() const { return m_accounts; }
    std::optional<UserModel> at(int row) const;
    int count() const { return int(m_accounts.size()); }

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

Q_SIGNALS:
    void countChanged();

private:
    QList<UserModel> m_accounts;
};
