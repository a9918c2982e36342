/*
 * Turns each request into a signal carrying its texts and duration, and for banners a colour;
 * nothing is drawn or queued here, so a request shows only if a receiver is connected.
 */
#include "helpers/toasts.h"

#include "helpers/constants.h"
#include "helpers/qml_provided.h"

Toasts *Toasts::s_instance = nullptr;

Toasts::Toasts(QObject *parent)
    : QObject(parent)
{
    // The first object becomes the one QML receives; a second neither replaces it nor clears it
    // when destroyed.
    if (!s_instance)
        s_instance = this;
}

Toasts::~Toasts()
{
    if (s_instance == this)
        s_instance = nullptr;
}

void Toasts::showSoftToast()
{
    Q_EMIT bannerRequested(QStringLiteral("Cache Clear Successful"),
                           QStringLiteral("The cache has been successfully cleared."), constants::kSuccessBanner,
                           kBannerMs);
}

void Toasts::showWarningToast(const QString &title, const QString &message, int durationMs)
{
    Q_EMIT bannerRequested(title, message, constants::kFailureBanner, durationMs);
}

void Toasts::showShortMessage(const QString &text) { Q_EMIT shortMessageRequested(text, kShortMessageMs); }

Toasts *Toasts::create(QQmlEngine *engine, QJSEngine *) { return provideToQml(s_instance, engine); }
