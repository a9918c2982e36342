#pragma once
// The playlist form: a name, a playlist address (or file) and an optional guide
// address, checked before the account is saved.
#include "presentation/screens/user/auth_listener.h"

#include <QStringList>
#include <QtQml/qqmlregistration.h>

/// @brief View-model of the screen that adds a playlist account.
class AddPlaylistViewModel : public AuthListener {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString accountName READ accountName WRITE setAccountName NOTIFY fieldsChanged FINAL)
    Q_PROPERTY(QString playlist READ playlist WRITE setPlaylist NOTIFY fieldsChanged FINAL)
    Q_PROPERTY(QString guide READ guide WRITE setGuide NOTIFY fieldsChanged FINAL)
    /// The required fields ("accountName", "playlist") the last press found empty.
    Q_PROPERTY(QStringList missing READ missing NOTIFY missingChanged FINAL)
    /// Why the typed playlist or guide address cannot be used, in words (empty: it can).
    Q_PROPERTY(QString addressProblem READ addressProblem NOTIFY missingChanged FINAL)
public:
    using AuthListener::AuthListener;

    QString accountName() const { return m_accountName; }
    QString playlist() const { return m_playlist; }
    QString guide() const { return m_guide; }
    void setAccountName(const QString &value);
    void setPlaylist(const QString &value);
    void setGuide(const QString &value);
    QStringList missing() const { return m_missing; }
    QString addressProblem() const { return m_addressProblem; }

    /// Saves the account and makes it the active one when the fields can be used;
    /// false (and what is wrong marked) otherwise.
    Q_INVOKABLE bool submit();

Q_SIGNALS:
    void fieldsChanged();
    void missingChanged();

private:
    void setProblems(const QStringList &missing, const QString &addressProblem);

    QString m_accountName;
    QString m_playlist;
    QString m_guide;
    QStringList m_missing;
    QString m_addressProblem;
};
