#pragma once
// The demo: a provider served inside the program on 127.0.0.1, with a generated
// catalogue and playable media, and an ordinary saved account signed in to it,
// so a first run shows the whole program without a subscription.
#include "demo/demo_provider.h"
#include "repository/models/user_model.h"

#include <QFuture>
#include <QObject>
#include <memory>
#include <optional>

class AuthApi;
class AuthLocale;

/// @brief The demo provider and its saved account.
class DemoMode : public QObject {
    Q_OBJECT
public:
    static constexpr const char *kUsername = "demo";
    static constexpr const char *kPassword = "demo";
    /// The provider's domain as the saved account keeps it.
    static constexpr const char *kDomain = "http://127.0.0.1";
    /// Tried first, so the addresses of a stored demo catalogue (its pictures) stay
    /// valid from one run to the next; another port is taken when it is in use.
    static constexpr quint16 kPreferredPort = 47631;
    /// How long the viewer is told that playback needs ffmpeg.
    static constexpr int kNoMediaMessageMs = 10000;
    /// The catalogue of the demo: a few hundred of each kind, in a few dozen categories.
    static CatalogueSize catalogueSize();

    explicit DemoMode(QObject *parent = nullptr);
    ~DemoMode() override;

    /// Starts serving on 127.0.0.1 (preferredPort when free, else any free port).
    bool start(quint16 preferredPort = kPreferredPort);
    quint16 port() const;
    QString baseUrl() const;

    /// The saved account of the demo provider, if there is one.
    static QFuture<std::optional<UserModel>> savedAccount(AuthLocale *accounts);

    /// Makes the demo account the active one: the saved one for this provider when there
    /// is one (its address follows the port of this run), else a new one signed in with
    /// the provider. Other accounts are left as they are, but for no longer being active.
    /// True when the demo account is the active one.
    QFuture<bool> signIn(AuthLocale *accounts, AuthApi *api);
    /// Only moves the saved demo account, active or not, to the port of this run (a run
    /// without --demo that still serves it). True when it is on this run's port.
    QFuture<bool> follow(AuthLocale *accounts);

    /// Makes the media of the streams in cacheFolder on a worker thread (once: a folder
    /// that already holds them is used as it is) and then serves them.
    void prepareMedia(const QString &cacheFolder);
    bool mediaReady() const { return m_mediaReady; }

Q_SIGNALS:
    void mediaPrepared();
    /// The media could not be made (no ffmpeg): the demo runs without playback.
    void mediaFailed(const QString &reason);

private:
    /// The saved demo account moved to this run's port; made the active one when `activate`.
    QFuture<bool> keepUp(AuthLocale *accounts, const UserModel &user, bool activate);

    std::unique_ptr<TestProvider> m_provider;
    DemoProvider m_demo;
    bool m_mediaReady = false;
};
