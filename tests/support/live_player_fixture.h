#pragma once
// The real parts behind the live player and its overlays: a database in a
// temporary folder with an active account on the test provider (whose streams
// are served), the channels of that account, the favourites and the settings.
#include "logic/cubits/favorites/favorites_cubit.h"
#include "logic/cubits/settings/settings_cubit.h"
#include "demo/provider_streams.h"
#include "repository/api/auth_api.h"
#include "repository/db/shared_prefer_service.h"
#include "repository/db/sql_db.h"
#include "repository/locale/auth_locale.h"
#include "repository/locale/favorite_locale.h"
#include "repository/locale/live_locale.h"
#include "repository/models/video_live_model.h"
#include "demo/test_provider.h"

#include <QTemporaryDir>
#include <memory>

struct LivePlayerFixture {
    QTemporaryDir dir;
    TestProvider provider;
    std::unique_ptr<ProviderStreams> streams;
    std::unique_ptr<SqlDb> db;
    std::unique_ptr<SharedPreferService> prefs;
    std::unique_ptr<AuthLocale> accounts;
    std::unique_ptr<AuthApi> api;
    std::unique_ptr<SettingsCubit> settings;
    std::unique_ptr<LiveLocale> lives;
    std::unique_ptr<FavoriteLocale> favouriteStore;
    std::unique_ptr<FavoritesCubit> favorites;
    QString error;

    /// Starts the provider, makes its media and saves the active account; false (with error) on failure.
    bool setUp(const QString &timeZone = QString());

    /// Channels "1".."count" named "Channel <n>" (stream ids from 1), saved for the account.
    /// Positions listed in unnamed have no name; every channel keeps 3 days of archive.
    QList<ChannelLive> channels(int count, const QList<int> &unnamed = {});
    static VideoLiveModel argument(const QList<ChannelLive> &channels, int index, bool catchUp = false);
    /// The provider path of a live channel in the default stream format.
    QString livePath(const QString &streamId) const;
    int liveRequests(const QString &streamId) const;
};
