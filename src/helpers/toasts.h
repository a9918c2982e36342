#pragma once
// Messages to the viewer. Stores, state holders and screens ask this object;
// the root window hosts the banner and the short message and draws them.
#include <QColor>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

/// @brief Floating banners and short messages, requested from C++ or QML, drawn by the root window.
class Toasts : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    static constexpr int kBannerMs = 3000;
    static constexpr int kShortMessageMs = 2000;

    // No default constructor: QML must take the root's instance through create(), not make its own.
    explicit Toasts(QObject *parent);
    ~Toasts() override;

    /// The success banner shown after the cache was cleared.
    Q_INVOKABLE void showSoftToast();
    /// A failure banner with the given title and message.
    Q_INVOKABLE void showWarningToast(const QString &title, const QString &message, int durationMs = kBannerMs);
    /// A short text at the bottom of the screen (failure texts of the stores and of the parental check).
    Q_INVOKABLE void showShortMessage(const QString &text);

    /// The instance the root provides to QML (the one MyApp owns).
    static Toasts *create(QQmlEngine *, QJSEngine *);

Q_SIGNALS:
    /// A banner replaces any banner already shown.
    void bannerRequested(const QString &title, const QString &message, const QColor &color, int durationMs);
    void shortMessageRequested(const QString &text, int durationMs);

private:
    static Toasts *s_instance;
};
