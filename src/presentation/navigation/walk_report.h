#pragma once
// A running account of what the remote sees, for the key walk that drives the real
// program from outside (X key events, as a remote's keys come). It exists only when
// TAVOLIN_WALK_REPORT names a file: the program then appends one JSON line after
// every key, focus change and screen change, saying which screen is on top, how deep
// the stack is, which popups are open, which control holds the focus, where it is
// drawn and whether it can be seen, and which controls the arrows could reach. A control
// with a cursor of its own (a `cursor` property) has it reported as well.
//
// Whether a control's focus can be seen is judged from the picture: the window is
// grabbed once the focus has settled on a control not judged yet and again once the
// focus has left it, and the two crops of its place are compared. Grabs happen only
// around controls met for the first time, so a walk stays quick.
#include <QElapsedTimer>
#include <QFile>
#include <QHash>
#include <QImage>
#include <QJsonArray>
#include <QJsonObject>
#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSet>
#include <QTimer>
#include <memory>

class AppRouter;

/// @brief Test-only JSON-lines report of focus, screens and popups (off unless TAVOLIN_WALK_REPORT is set).
class WalkReport : public QObject {
    Q_OBJECT
public:
    static constexpr const char *kEnvironment = "TAVOLIN_WALK_REPORT";
    /// How long the focus rests on a new control before its focused look is grabbed. The
    /// grab draws the scene as it stands, so this only needs to cover a frame or two of
    /// looks that grow or fade in (they differ from the unfocused look well before the end).
    static constexpr int kSettleMs = 60;

    /// The report asked for by the environment, or nullptr when none is.
    static std::unique_ptr<WalkReport> fromEnvironment(QQuickWindow *window, AppRouter *router);
    WalkReport(QQuickWindow *window, AppRouter *router, const QString &path);
    ~WalkReport() override;

    /// Where an item sits, by object names (or type names) from its screen or popup down;
    /// the rows of a list or grid are one control, written "*".
    static QString controlId(const QQuickItem *item, const QQuickItem *top);
    /// The controls the arrows could take the focus to now (the open popup's, when one holds the keys).
    static QList<QQuickItem *> reachableControls(QQuickWindow *window);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void schedule(const char *why);
    void writeLine();
    void judgeLooks();
    QJsonObject focusObject(QQuickItem *item, const QQuickItem *top) const;
    QQuickItem *topOf(const QQuickItem *item) const;
    QString screenKey(const QQuickItem *top) const;
    QRect lookRect(const QQuickItem *item) const;

    QPointer<QQuickWindow> m_window;
    QPointer<AppRouter> m_router;
    QFile m_file;
    QTimer m_coalesce;
    QTimer m_settle;
    QElapsedTimer m_clock;
    QStringList m_why;
    int m_seq = 0;
    int m_keys = 0;
    // The control whose focused look was grabbed and waits for its unfocused one.
    struct PendingLook {
        QString key; // screen + control id
        QPointer<QQuickItem> item;
        QRect rect;
        QImage focused;
    };
    std::optional<PendingLook> m_pending;
    QSet<QString> m_judged;
    QJsonArray m_looks; // judged since the last line
};
