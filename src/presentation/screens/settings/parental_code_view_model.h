#pragma once
// The parental code dialog (DialogParental): the typed code, checked against the
// account's code by the preferences store. An empty code is never checked (so
// never stored as the first code, and never opens a lock), and a second submit
// while a check runs is ignored.
#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

class SharedPreferService;
Q_MOC_INCLUDE("repository/db/shared_prefer_service.h")

/// @brief The code field of DialogParental and its check.
class ParentalCodeViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(SharedPreferService *prefs READ prefs WRITE setPrefs NOTIFY prefsChanged FINAL)
    /// Digits only, at most four; anything else typed is refused.
    Q_PROPERTY(QString code READ code WRITE setCode NOTIFY codeChanged FINAL)
    Q_PROPERTY(bool checking READ checking NOTIFY checkingChanged FINAL)
    Q_PROPERTY(int codeLength READ codeLength CONSTANT FINAL)

public:
    static constexpr int kCodeLength = 4;

    explicit ParentalCodeViewModel(QObject *parent = nullptr);

    SharedPreferService *prefs() const { return m_prefs; }
    void setPrefs(SharedPreferService *prefs);
    QString code() const { return m_code; }
    void setCode(const QString &code);
    bool checking() const { return m_checking; }
    int codeLength() const { return kCodeLength; }

    /// Whether a text may stand in the code field.
    static bool isValidCode(const QString &text);
    /// Checks the code; accepted() when it is the account's code (or becomes it, as the first).
    Q_INVOKABLE void submit();

Q_SIGNALS:
    void prefsChanged();
    void codeChanged();
    void checkingChanged();
    void accepted();
    /// The code was wrong (the store has shown its message); the dialog stays open.
    void refused();

private:
    void setChecking(bool checking);

    QPointer<SharedPreferService> m_prefs;
    QString m_code;
    bool m_checking = false;
};
