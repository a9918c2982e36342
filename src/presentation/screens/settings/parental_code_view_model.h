#pragma once
// The parental code dialog (DialogParental): the typed code, checked against the
// account's code by the preferences store. An empty code is never checked (so
// never stored as the first code, and never opens a lock), and a second submit
// while a check runs is ignored. After too many wrong codes the store refuses
// attempts for a while; the time left counts down here.
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QtQml/qqmlregistration.h>

class SharedPreferService;
class ParentalSession;
Q_MOC_INCLUDE("repository/db/shared_prefer_service.h")
Q_MOC_INCLUDE("logic/cubits/parental/parental_session.h")

/// @brief The code field of DialogParental and its check.
class ParentalCodeViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(SharedPreferService *prefs READ prefs WRITE setPrefs NOTIFY prefsChanged FINAL)
    /// Told of the right code: it opens the account's locked categories for the session.
    Q_PROPERTY(ParentalSession *session READ session WRITE setSession NOTIFY sessionChanged FINAL)
    /// Digits only, at most four; anything else typed is refused.
    Q_PROPERTY(QString code READ code WRITE setCode NOTIFY codeChanged FINAL)
    Q_PROPERTY(bool checking READ checking NOTIFY checkingChanged FINAL)
    Q_PROPERTY(int codeLength READ codeLength CONSTANT FINAL)
    /// false: the code is only handed on (entered()), not checked (a new code being chosen).
    Q_PROPERTY(bool checks READ checks WRITE setChecks NOTIFY checksChanged FINAL)
    /// false: with no code stored nothing is right (changing or removing the code).
    Q_PROPERTY(bool firstBecomesCode MEMBER m_firstBecomesCode NOTIFY checksChanged FINAL)
    /// Seconds before attempts are taken again (0: they are taken now).
    Q_PROPERTY(int waitSeconds READ waitSeconds NOTIFY waitChanged FINAL)

public:
    static constexpr int kCodeLength = 4;

    explicit ParentalCodeViewModel(QObject *parent = nullptr);

    SharedPreferService *prefs() const { return m_prefs; }
    void setPrefs(SharedPreferService *prefs);
    ParentalSession *session() const { return m_session; }
    void setSession(ParentalSession *session);
    QString code() const { return m_code; }
    void setCode(const QString &code);
    bool checking() const { return m_checking; }
    int codeLength() const { return kCodeLength; }
    bool checks() const { return m_checks; }
    void setChecks(bool checks);
    int waitSeconds() const;

    /// Whether a text may stand in the code field.
    static bool isValidCode(const QString &text);
    /// Checks the code; accepted() when it is the account's code (or becomes it, as the first).
    Q_INVOKABLE void submit();
    /// Adds one digit typed on a keyboard (anything else, or a fifth digit, is refused).
    Q_INVOKABLE bool typeDigit(const QString &text);
    /// Removes the last digit.
    Q_INVOKABLE void eraseDigit();
    /// Asks the store how long attempts are still locked out (when the dialog opens).
    Q_INVOKABLE void refreshWait();

Q_SIGNALS:
    void prefsChanged();
    void sessionChanged();
    void codeChanged();
    void checkingChanged();
    void checksChanged();
    void waitChanged();
    void accepted();
    /// The code typed, when it is not checked here.
    void entered(const QString &code);
    /// The code was wrong (the store has shown its message), or attempts are locked out;
    /// the dialog stays open.
    void refused();

private:
    void setChecking(bool checking);
    void setWaitMs(qint64 ms);

    QPointer<SharedPreferService> m_prefs;
    QPointer<ParentalSession> m_session;
    QString m_code;
    bool m_checking = false;
    bool m_checks = true;
    bool m_firstBecomesCode = true;
    qint64 m_waitUntil = 0; // steady clock, ms
    QTimer m_tick;
};
