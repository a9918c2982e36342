#include "demo/demo_mode.h"

#include "helpers/logging.h"
#include "repository/api/auth_api.h"
#include "repository/locale/auth_locale.h"

#include <QtConcurrent/QtConcurrentRun>
#include <algorithm>

namespace {
// The saved account of this provider: the demo user at the demo domain.
bool isDemoAccount(const UserModel &user)
{
    return user.domain.value_or(QString()) == QLatin1String(DemoMode::kDomain) && user.userInfo
           && user.userInfo->username.value_or(QString()) == QLatin1String(DemoMode::kUsername);
}

// "demo", or "demo 2", "demo 3", ... when a real account already carries the name:
// the rows of an account are keyed by its name, and the demo must never share them.
QString freeName(const QList<UserModel> &users)
{
    const QString base = QString::fromLatin1(DemoMode::kUsername);
    for (int n = 1;; ++n) {
        const QString name = n == 1 ? base : base + QLatin1Char(' ') + QString::number(n);
        if (std::none_of(users.cbegin(), users.cend(), [&](const UserModel &u) { return u.accountName == name; }))
            return name;
    }
}
} // namespace

CatalogueSize DemoMode::catalogueSize()
{
    CatalogueSize size;
    size.lives = 300;
    size.movies = 400;
    size.series = 120;
    size.categories = 36;
    size.emptyCategories = 1;
    size.seed = 7;
    return size;
}

DemoMode::DemoMode(QObject *parent)
    : QObject(parent)
    , m_provider(std::make_unique<TestProvider>())
{
    // Nothing reads the demo's requests back, and it serves for as long as the program runs.
    m_provider->setRecordingRequests(false);
}

DemoMode::~DemoMode() = default;

bool DemoMode::start(quint16 preferredPort)
{
    m_demo = setupDemoProvider(*m_provider, catalogueSize(), false);
    if (!m_provider->start(preferredPort)) {
        // Taken by something else (another demo running on other data, most likely).
        m_provider = std::make_unique<TestProvider>();
        m_provider->setRecordingRequests(false);
        m_demo = setupDemoProvider(*m_provider, catalogueSize(), false);
        if (!m_provider->start(0))
            return false;
    }
    // Pictures come from the demo provider itself: nothing is fetched from outside.
    m_demo.catalogue->setPictureBase(m_provider->baseUrl());
    ProviderCatalogue::installPictures(*m_provider);
    qCInfo(lcApp).noquote() << QStringLiteral("Demo provider at ") + m_provider->baseUrl();
    return true;
}

quint16 DemoMode::port() const { return m_provider->port(); }

QString DemoMode::baseUrl() const { return m_provider->baseUrl(); }

QFuture<std::optional<UserModel>> DemoMode::savedAccount(AuthLocale *accounts)
{
    // Only its address and port are needed: no waiting for the key (and so for the keyring).
    return accounts->getAllPlaylistsSealed().then([](const QList<UserModel> &users) -> std::optional<UserModel> {
        const auto saved = std::find_if(users.cbegin(), users.cend(), isDemoAccount);
        if (saved == users.cend())
            return std::nullopt;
        return *saved;
    });
}

QFuture<bool> DemoMode::signIn(AuthLocale *accounts, AuthApi *api)
{
    const QString url = baseUrl();
    // The password of a saved demo account is not read: it is the demo's own.
    return accounts->getAllPlaylistsSealed()
        .then(this,
              [this, accounts, api, url](const QList<UserModel> &users) -> QFuture<bool> {
                  const auto saved = std::find_if(users.cbegin(), users.cend(), isDemoAccount);
                  if (saved != users.cend())
                      return keepUp(accounts, *saved, true);
                  return api
                      ->signIn(QString::fromLatin1(kUsername), QString::fromLatin1(kPassword), url, freeName(users))
                      .then([](const SignInResult &result) { return result.user.has_value(); });
              })
        .unwrap();
}

QFuture<bool> DemoMode::follow(AuthLocale *accounts)
{
    return savedAccount(accounts)
        .then(this,
              [this, accounts](const std::optional<UserModel> &saved) {
                  return saved ? keepUp(accounts, *saved, false) : QtFuture::makeReadyFuture(false);
              })
        .unwrap();
}

QFuture<bool> DemoMode::keepUp(AuthLocale *accounts, const UserModel &user, bool activate)
{
    const QString port = QString::number(this->port());
    const bool samePort = user.serverInfo && user.serverInfo->port == port;
    const bool active = user.active == 1;
    if (samePort && (active || !activate))
        return QtFuture::makeReadyFuture(true);
    QFuture<bool> moved = QtFuture::makeReadyFuture(true);
    if (!samePort) {
        ServerInfo server = user.serverInfo.value_or(ServerInfo());
        server.port = port;
        moved = accounts->updateServerInfo(*user.id, server);
    }
    if (!active && !activate)
        return moved;
    // Switching to it (or a new port, whose stored picture addresses are stale)
    // goes the way of any switch of account: the catalogue is downloaded again.
    return moved.then(accounts, [accounts](bool) { return accounts->logOut(); })
        .unwrap()
        .then(accounts, [accounts, name = user.accountName](bool) { return accounts->updateStatusUser(name); })
        .unwrap();
}

void DemoMode::prepareMedia(const QString &cacheFolder)
{
    auto streams = std::make_shared<ProviderStreams>(*m_provider, QString::fromLatin1(kUsername),
                                                     QString::fromLatin1(kPassword));
    m_demo.streams = streams;
    // Time-shift starts are read on the clock the demo's login answer names, as the
    // program writes them, whatever this machine's own zone.
    streams->setTimeZone(QString::fromLatin1(ProviderAccounts::kTimeZone));
    // The third movie runs for the length of the live picture, the others for a few seconds.
    streams->setLongMovie(QStringLiteral("500002"));
    // The routes answer "not ready" until the media exist; a channel chosen that early fails like a dead one.
    streams->serveFrom(QString());
    QtConcurrent::run([cacheFolder] {
        QString error;
        const bool ok = ProviderStreams::makeMedia(cacheFolder, &error);
        return std::make_pair(ok, error);
    }).then(this, [this, streams, cacheFolder](const std::pair<bool, QString> &made) {
        if (!made.first) {
            qCWarning(lcApp).noquote() << QStringLiteral("Demo: no media for playback: ") + made.second;
            Q_EMIT mediaFailed(made.second);
            return;
        }
        streams->serveFrom(cacheFolder);
        m_mediaReady = true;
        Q_EMIT mediaPrepared();
    });
}
