/*
 * Serves a list of accounts to QML as flat rows. The list is replaced as a whole, between the two
 * reset calls, so views drop their rows and ask for them again through data(), where the role
 * picks one text or value worked out from the account.
 */
#include "presentation/screens/user/account_list_model.h"

void AccountListModel::setAccounts(const QList<UserModel> &accounts)
{
    // Taken before the list is replaced; a new list of equal length resets the views but sends no
    // count signal.
    const int before = count();
    beginResetModel();
    m_accounts = accounts;
    endResetModel();
    if (before != count())
        Q_EMIT countChanged();
}

std::optional<UserModel> AccountListModel::at(int row) const
{
    if (row < 0 || row >= count())
        return std::nullopt;
    return m_accounts.at(row);
}

// Rows have no children, so a valid parent has to get 0, as the model interface asks of flat
// lists.
int AccountListModel::rowCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : count(); }

QVariant AccountListModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const UserModel &user = m_accounts.at(index.row());
    // An account without user info is read as one with a default UserInfo, so the roles below need
    // no separate check for it.
    const UserInfo info = user.userInfo.value_or(UserInfo{});
    const auto textOrNull = [](const std::optional<QString> &value) { return value ? *value : QStringLiteral("null"); };
    const auto variantOrNull
        = [](const std::optional<QString> &value) { return value ? QVariant(*value) : QVariant::fromValue(nullptr); };
    switch (role) {
    case RowIdRole: return user.id ? QVariant(*user.id) : QVariant(-1);
    case Qt::DisplayRole:
    case AccountNameRole: return user.accountName;
    case UsernameRole: return textOrNull(info.username);
    // A five-character password gives five bullets; a count of 0 gives the empty text.
    case MaskedPasswordRole: return QString(info.password ? info.password->size() : 0, QChar(0x2022));
    case IsTrialRole:
        return info.isTrial.value_or(QString()) == QLatin1String("1") ? QStringLiteral("YES") : QStringLiteral("NO");
    case MaxConnectionsRole: return textOrNull(info.maxConnections);
    case ExpDateRole: return variantOrNull(info.expDate);
    case CreatedAtRole: return variantOrNull(user.createdAt);
    case ActiveRole: return user.active == 1;
    default: return {};
    }
}

QHash<int, QByteArray> AccountListModel::roleNames() const
{
    return {
        {RowIdRole, "rowId"},       {AccountNameRole, "accountName"},
        {UsernameRole, "username"}, {MaskedPasswordRole, "maskedPassword"},
        {IsTrialRole, "isTrial"},   {MaxConnectionsRole, "maxConnections"},
        {ExpDateRole, "expDate"},   {CreatedAtRole, "createdAt"},
        {ActiveRole, "active"},
    };
}
