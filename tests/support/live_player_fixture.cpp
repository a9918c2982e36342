#include "live_player_fixture.h"

#include "catalogue_fixture.h"

#include <algorithm>

bool LivePlayerFixture::setUp(const QString &timeZone)
{
    if (!dir.isValid() || !provider.start()) {
        error = QStringLiteral("no folder or no provider");
        return false;
    }
    streams = std::make_unique<ProviderStreams>(provider);
    streams->setTimeZone(timeZone);
    if (!streams->prepare(&error))
        return false;
    db = std::make_unique<SqlDb>(dir.filePath(QStringLiteral("db")));
    prefs = std::make_unique<SharedPreferService>(dir.filePath(QStringLiteral("prefs.ini")),
                                                  SharedPreferService::HashCost::Minimum);
    accounts = std::make_unique<AuthLocale>(db.get(), nullptr, prefs.get());
    prefs->setAuthLocale(accounts.get());
    // As in the program: the preferences tell the stores which accounts have a code.
    prefs->setParentalLock(&db->parentalLock());
    api = std::make_unique<AuthApi>(accounts.get());
    settings = std::make_unique<SettingsCubit>(prefs.get(), api.get());
    lives = std::make_unique<LiveLocale>(db.get());
    favouriteStore = std::make_unique<FavoriteLocale>(db.get());
    favorites = std::make_unique<FavoritesCubit>(favouriteStore.get());

    const StreamAccount account = streams->account();
    UserModel user;
    user.accountName = QStringLiteral("home");
    user.domain = account.domain;
    user.active = 1;
    user.userInfo = UserInfo{};
    user.userInfo->username = account.username;
    user.userInfo->password = account.password;
    user.serverInfo = ServerInfo{};
    user.serverInfo->port = account.port;
    if (!timeZone.isEmpty())
        user.serverInfo->timezone = timeZone;
    if (!awaitFuture(accounts->saveActiveUser(user))) {
        error = QStringLiteral("the account was not saved");
        return false;
    }
    awaitFuture(favorites->initialFavourites());
    return true;
}

QList<ChannelLive> LivePlayerFixture::channels(int count, const QList<int> &unnamed)
{
    QList<ChannelLive> out;
    for (int i = 0; i < count; ++i) {
        ChannelLive c;
        c.streamId = QString::number(i + 1);
        // unnamed holds positions from 0 while ids start at 1: {0} leaves the channel with stream
        // id "1" without a name.
        if (!unnamed.contains(i))
            c.name = QStringLiteral("Channel %1").arg(i + 1);
        c.streamType = QStringLiteral("live");
        c.categoryId = QStringLiteral("1");
        c.tvArchive = QStringLiteral("1");
        c.tvArchiveDuration = QStringLiteral("3");
        out.append(c);
    }
    awaitFuture(lives->saveLiveByCaty(out));
    // As the screens have them: read back from the store, with their row keys.
    QList<ChannelLive> stored = awaitFuture(lives->getAllLives());
    // Sorted by number, since as text "10" would come before "2"; a missing id counts as 0. If the
    // store returns a different number of channels than was saved, the list as built is returned
    // instead.
    std::sort(stored.begin(), stored.end(), [](const ChannelLive &a, const ChannelLive &b) {
        return a.streamId.value_or(QString()).toInt() < b.streamId.value_or(QString()).toInt();
    });
    return stored.size() == out.size() ? stored : out;
}

VideoLiveModel LivePlayerFixture::argument(const QList<ChannelLive> &channels, int index, bool catchUp)
{
    return VideoLiveModel{index, channels, catchUp};
}

QString LivePlayerFixture::livePath(const QString &streamId) const
{
    const StreamAccount a = streams->account();
    // The three-argument arg() fills all places in one pass, so a "%1" inside a user name or
    // password is left alone.
    return QStringLiteral("/live/%1/%2/%3.m3u8").arg(a.username, a.password, streamId);
}

int LivePlayerFixture::liveRequests(const QString &streamId) const { return provider.requestCount(livePath(streamId)); }
