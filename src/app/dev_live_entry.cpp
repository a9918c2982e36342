/*
 * Once the router first reports "welcome" as its current screen, reads the account's live channels
 * and pushes "full-live" with them; an empty list only leaves a log line.
 */
#include "app/dev_live_entry.h"

#include "app/my_app.h"
#include "helpers/logging.h"
#include "repository/locale/live_locale.h"

#include <memory>

namespace dev {

void openLivePlayerOnHome(MyApp &app)
{
    // The handler needs its own connection, which exists only after connect() returns, so both
    // share this holder, filled afterwards.
    auto connection = std::make_shared<QMetaObject::Connection>();
    *connection = QObject::connect(&app.router(), &AppRouter::stackChanged, &app, [&app, connection] {
        if (app.router().currentName() != QLatin1String("welcome"))
            return;
        // Dropped at the first match, or each return to the home screen would open the player
        // again.
        QObject::disconnect(*connection);
        app.liveLocale().getAllLives().then(&app, [&app](const QList<ChannelLive> &lives) {
            if (lives.isEmpty()) {
                qCDebug(lcApp) << "dev live player: the account has no live channels";
                return;
            }
            app.router().push(QStringLiteral("full-live"), QVariant::fromValue(VideoLiveModel{0, lives, false}),
                              [](const QVariant &result) {
                                  const QVariantList r = result.toList();
                                  qCDebug(lcApp) << "dev live player closed at" << r.value(0).toInt();
                              });
        });
    });
}

} // namespace dev
