#include "repository/db/shared_prefer_service.h"

#include "repository/locale/auth_locale.h"
#include "helpers/logging.h"
#include "repository/db/parental_lock.h"
#include "repository/db/private_files.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <algorithm>
#include <QStandardPaths>
#include <QThread>
#include <QtConcurrent/QtConcurrentRun>
#include <sodium.h>

namespace {
// Tells the two stored forms of a code apart: "$argon2id$..." goes to the hash check, while "1234"
// is compared as plain text.
bool isHashed(const QString &stored) { return stored.startsWith(QLatin1String("$argon2")); }

std::shared_ptr<QSettings> openStore(const QString &path, QThread *home)
{
    // Made private before the first write: the store keeps the file's mode when
    // it rewrites it.
    private_files::makeFolder(QFileInfo(path).absolutePath());
    private_files::makeFile(path);
    auto settings = std::make_shared<QSettings>(path, QSettings::IniFormat);
    // One more attempt only: the second store is returned whatever its status, so callers get an
    // object rather than a null pointer.
    if (settings->status() != QSettings::NoError) {
        qCWarning(lcDb) << "Error loading preferences:" << settings->status() << "- trying once more";
        settings = std::make_shared<QSettings>(path, QSettings::IniFormat);
    }
    // An object can only be moved away from the thread it lives in, so this must run here, on the
    // pool thread that created the store.
    settings->moveToThread(home);
    return settings;
}
} // namespace

SharedPreferService::SharedPreferService(const QString &settingsPath, HashCost cost, QObject *parent)
    : QObject(parent)
    , m_path(settingsPath)
    , m_cost(cost)
{
    // sodium_init() returns 1 when the library is already set up, so only a negative value is a
    // failure.
    if (sodium_init() < 0)
        qFatal("libsodium could not be initialised");
    // The argument wins over the environment variable, which wins over the configuration folder.
    // Only the path is settled here; the file is not touched before initial().
    if (m_path.isEmpty())
        m_path = qEnvironmentVariable("TAVOLIN_CONFIG_FILE");
    if (m_path.isEmpty())
        m_path = QDir(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation))
                     .filePath(QStringLiteral("preferences.ini"));
}

SharedPreferService::~SharedPreferService()
{
    // Without a started load the future holds no result to read. With one, the wait lets the pool
    // thread finish, and sync() writes out values still held in memory.
    if (m_started) {
        m_loading.waitForFinished();
        if (const auto settings = m_loading.result())
            settings->sync();
    }
}

void SharedPreferService::setAuthLocale(AuthLocale *authLocale) { m_auth = authLocale; }

void SharedPreferService::setParentalLock(ParentalLock *lock)
{
    m_lock = lock;
    if (!lock)
        return;
    if (!m_started) {
        initial(); // the loading tells the lock
        return;
    }
    // Loading started before: its answer is a small file away.
    m_loading.waitForFinished();
    reportCodes(lock, *m_loading.result());
}

void SharedPreferService::reportCodes(ParentalLock *lock, const QSettings &settings)
{
    QStringList accounts;
    const QString prefix = QLatin1String(kParentalPrefix);
    for (const QString &key : settings.allKeys()) {
        if (key.startsWith(prefix))
            accounts << key.mid(prefix.size());
    }
    lock->setAccountsWithCode(accounts);
}

QString SharedPreferService::filePath() const { return m_path; }

QFuture<void> SharedPreferService::initial()
{
    if (!m_started) {
        m_started = true;
        const QString path = m_path;
        QThread *home = thread();
        // Until the accounts with a code are known, the stores count every account as having one.
        m_loading = QtConcurrent::run([path, home, lock = m_lock] {
            auto settings = openStore(path, home);
            if (lock)
                reportCodes(lock, *settings);
            return settings;
        });
    }
    return m_loading.then(QtFuture::Launch::Sync, [](const std::shared_ptr<QSettings> &) {});
}

// A default-constructed future already counts as finished, so m_started is what tells "not begun"
// from "done".
bool SharedPreferService::isLoaded() const { return m_started && m_loading.isFinished(); }

QSettings &SharedPreferService::store()
{
    // The first read at start may come before the loading finished: wait for
    // it (a small file) rather than answer from an empty store.
    initial();
    // result() blocks until the load ends. The reference stays valid after the return because
    // m_loading keeps its own shared pointer to the store.
    return *m_loading.result();
}

void SharedPreferService::saveDevice(bool isTV) { store().setValue(QLatin1String(kIsTv), isTV); }

QFuture<std::optional<bool>> SharedPreferService::getDevice()
{
    initial();
    // With this as context the continuation runs on the service's thread, where the store lives,
    // and without blocking the caller.
    return m_loading.then(this, [](const std::shared_ptr<QSettings> &settings) -> std::optional<bool> {
        const QVariant value = settings->value(QLatin1String(kIsTv));
        if (!value.isValid())
            return std::nullopt;
        return value.toBool();
    });
}

// Gives each account its own entry: "home" becomes "parental_control-home".
QString SharedPreferService::parentalKey(const QString &accountName)
{
    return QLatin1String(kParentalPrefix) + accountName;
}

// The result carries its own random salt and cost limits, so hashing the same code twice gives
// different strings: check a code with crypto_pwhash_str_verify, not by comparing hashes. An empty
// string means failure, and callers must not store it.
QString SharedPreferService::hashCode(const QString &code, HashCost cost)
{
    const QByteArray bytes = code.toUtf8();
    const bool minimum = cost == HashCost::Minimum;
    char out[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str_alg(out, bytes.constData(), quint64(bytes.size()),
                              minimum ? crypto_pwhash_OPSLIMIT_MIN : crypto_pwhash_OPSLIMIT_INTERACTIVE,
                              minimum ? crypto_pwhash_MEMLIMIT_MIN : crypto_pwhash_MEMLIMIT_INTERACTIVE,
                              crypto_pwhash_ALG_ARGON2ID13)
        != 0)
        return QString(); // out of memory
    return QString::fromLatin1(out);
}

QFuture<std::optional<QString>> SharedPreferService::getParentalControl()
{
    // m_auth is a QPointer, so it is null both before setAuthLocale() and after the accounts store
    // has been destroyed.
    if (!m_auth) {
        qCDebug(lcDb) << "Error parental code: no accounts store";
        return QtFuture::makeReadyFuture(std::optional<QString>());
    }
    // Starts the file load alongside the account lookup, so store() below has less left to wait
    // for.
    initial();
    return m_auth->getUser().then(this, [this](const std::optional<UserModel> &user) -> std::optional<QString> {
        if (!user) {
            qCDebug(lcDb) << "Error parental code: no active account";
            return std::nullopt;
        }
        const QVariant value = store().value(parentalKey(user->accountName));
        if (!value.isValid())
            return std::nullopt;
        return value.toString();
    });
}

QFuture<bool> SharedPreferService::saveParentalControl(const QString &code)
{
    if (!m_auth) {
        qCDebug(lcDb) << "Error parental code: no accounts store";
        return QtFuture::makeReadyFuture(false);
    }
    initial();
    return m_auth->getUser()
        .then(this,
              [this, code](const std::optional<UserModel> &user) -> QFuture<bool> {
                  if (!user) {
                      qCDebug(lcDb) << "Error parental code: no active account";
                      return QtFuture::makeReadyFuture(false);
                  }
                  const QString key = parentalKey(user->accountName);
                  return QtConcurrent::run([cost = m_cost, code] { return hashCode(code, cost); })
                      .then(this, [this, key](const QString &hashed) {
                          if (hashed.isEmpty())
                              return false;
                          store().setValue(key, hashed);
                          store().sync();
                          if (m_lock)
                              m_lock->setHasCode(key.mid(int(qstrlen(kParentalPrefix))), true);
                          Q_EMIT parentalCodeChanged();
                          return true;
                      });
              })
        .unwrap();
}

QFuture<std::optional<bool>> SharedPreferService::checkParentalCode(const QString &code)
{
    return verifyParentalCode(code).then(QtFuture::Launch::Sync, [](const CodeCheck &check) -> std::optional<bool> {
        if (check.ok)
            return true;
        return std::nullopt;
    });
}

namespace {
struct Attempts {
    int failures = 0;
    int lockouts = 0;
    qint64 until = 0;
};

Attempts readAttempts(const QVariant &value)
{
    const QStringList parts = value.toString().split(QLatin1Char(':'));
    Attempts a;
    if (parts.size() == 3) {
        a.failures = qMax(0, parts.at(0).toInt());
        a.lockouts = qMax(0, parts.at(1).toInt());
        a.until = parts.at(2).toLongLong();
    }
    return a;
}

qint64 lockoutMs(int lockout)
{
    // 30 s, 60 s, 120 s, ... up to the longest; the shift stays small.
    return qMin(SharedPreferService::kFirstLockoutMs << qMin(lockout, 10), SharedPreferService::kLongestLockoutMs);
}
} // namespace

qint64 SharedPreferService::waitMs(const QString &key)
{
    const Attempts a = readAttempts(store().value(key));
    const qint64 left = a.until - QDateTime::currentMSecsSinceEpoch();
    if (a.lockouts == 0 || left <= 0)
        return 0;
    // A clock set back must not stretch a lock-out beyond its own length.
    return qMin(left, lockoutMs(a.lockouts - 1));
}

qint64 SharedPreferService::noteAttempt(const QString &key, bool wrong)
{
    if (!wrong) {
        store().remove(key);
        store().sync();
        return 0;
    }
    Attempts a = readAttempts(store().value(key));
    ++a.failures;
    qint64 wait = 0;
    if (a.failures >= kFreeAttempts) {
        wait = lockoutMs(a.lockouts);
        ++a.lockouts;
        a.until = QDateTime::currentMSecsSinceEpoch() + wait;
    }
    store().setValue(key, QStringLiteral("%1:%2:%3").arg(a.failures).arg(a.lockouts).arg(a.until));
    store().sync(); // a restart right after must still see it
    return wait;
}

qint64 SharedPreferService::noteResetAttempt(const QString &account, bool wrong)
{
    return noteAttempt(QLatin1String(kResetAttemptsPrefix) + account, wrong);
}

qint64 SharedPreferService::resetWaitMs(const QString &account)
{
    return waitMs(QLatin1String(kResetAttemptsPrefix) + account);
}

QFuture<CodeCheck> SharedPreferService::verifyParentalCode(const QString &code, bool firstBecomesCode)
{
    if (!m_auth) {
        qCDebug(lcDb) << "Error parental code: no accounts store";
        return QtFuture::makeReadyFuture(CodeCheck());
    }
    initial();
    return m_auth->getUser()
        .then(this,
              [this, code, firstBecomesCode](const std::optional<UserModel> &user) -> QFuture<CodeCheck> {
                  if (!user) {
                      qCDebug(lcDb) << "Error parental code: no active account";
                      return QtFuture::makeReadyFuture(CodeCheck());
                  }
                  const QString account = user->accountName;
                  const QString key = parentalKey(account);
                  const QString attempts = QLatin1String(kAttemptsPrefix) + account;
                  if (const qint64 wait = waitMs(attempts); wait > 0) {
                      qCDebug(lcDb).noquote() << "Code attempts locked out";
                      return QtFuture::makeReadyFuture(CodeCheck{false, account, wait});
                  }
                  auto verdict = [this, account, attempts](bool correct) {
                      const qint64 wait = noteAttempt(attempts, !correct);
                      if (correct) {
                          qCDebug(lcDb).noquote() << "Code is Correct";
                          return CodeCheck{true, account, 0};
                      }
                      qCDebug(lcDb).noquote() << "Code is Not Correct!!";
                      Q_EMIT shortMessage(QString::fromUtf8(kWrongCode));
                      return CodeCheck{false, account, wait};
                  };
                  const QVariant stored = store().value(key);
                  if (!stored.isValid()) {
                      if (!firstBecomesCode)
                          return QtFuture::makeReadyFuture(CodeCheck{false, account, 0});
                      // The first code entered becomes the account's code.
                      return QtConcurrent::run([cost = m_cost, code] { return hashCode(code, cost); })
                          .then(this, [this, key, account](const QString &hashed) {
                              if (hashed.isEmpty())
                                  return CodeCheck{false, account, 0};
                              store().setValue(key, hashed);
                              store().sync();
                              if (m_lock)
                                  m_lock->setHasCode(account, true);
                              Q_EMIT parentalCodeChanged();
                              return CodeCheck{true, account, 0};
                          });
                  }
                  const QString value = stored.toString();
                  if (isHashed(value)) {
                      return QtConcurrent::run([value, code] {
                                 const QByteArray hash = value.toLatin1();
                                 const QByteArray bytes = code.toUtf8();
                                 return crypto_pwhash_str_verify(hash.constData(), bytes.constData(),
                                                                 quint64(bytes.size()))
                                        == 0;
                             })
                          .then(this, verdict);
                  }
                  // A code kept in the clear by an older version: compared as written,
                  // then replaced by its hash once it matched.
                  const bool correct = value == code;
                  if (correct) {
                      QtConcurrent::run([cost = m_cost, code] {
                          return hashCode(code, cost);
                      }).then(this, [this, key](const QString &hashed) {
                          if (!hashed.isEmpty()) {
                              store().setValue(key, hashed);
                              store().sync();
                          }
                      });
                  }
                  return QtFuture::makeReadyFuture(verdict(correct));
              })
        .unwrap();
}

QFuture<qint64> SharedPreferService::parentalWaitMs()
{
    if (!m_auth)
        return QtFuture::makeReadyFuture(qint64(0));
    initial();
    return m_auth->getUser().then(this, [this](const std::optional<UserModel> &user) -> qint64 {
        return user ? waitMs(QLatin1String(kAttemptsPrefix) + user->accountName) : 0;
    });
}

QFuture<bool> SharedPreferService::hasParentalCode()
{
    if (!m_auth)
        return QtFuture::makeReadyFuture(false);
    initial();
    return m_auth->getUser().then(this, [this](const std::optional<UserModel> &user) {
        return user && store().contains(parentalKey(user->accountName));
    });
}

QFuture<bool> SharedPreferService::removeParentalControl()
{
    if (!m_auth)
        return QtFuture::makeReadyFuture(false);
    initial();
    return m_auth->getUser().then(this, [this](const std::optional<UserModel> &user) {
        if (!user) {
            qCDebug(lcDb) << "Error parental code: no active account";
            return false;
        }
        store().remove(parentalKey(user->accountName));
        store().remove(QLatin1String(kAttemptsPrefix) + user->accountName);
        store().remove(QLatin1String(kResetAttemptsPrefix) + user->accountName);
        store().sync();
        if (m_lock)
            m_lock->setHasCode(user->accountName, false);
        Q_EMIT parentalCodeChanged();
        return true;
    });
}

int SharedPreferService::parentalIdleMinutes()
{
    bool ok = false;
    const int minutes = store().value(QLatin1String(kIdleMinutes)).toInt(&ok);
    return ok && minutes >= 0 ? minutes : kDefaultIdleMinutes;
}

void SharedPreferService::setParentalIdleMinutes(int minutes)
{
    store().setValue(QLatin1String(kIdleMinutes), qMax(0, minutes));
}

// A missing entry reads as false, so removeFirstTimeDownload() has the same effect on this answer
// as storing false.
bool SharedPreferService::firstTimeDownload()
{
    return store().value(QLatin1String(kFirstTimeDownload), false).toBool();
}

void SharedPreferService::setFirstTimeDownload(bool done) { store().setValue(QLatin1String(kFirstTimeDownload), done); }

void SharedPreferService::removeFirstTimeDownload() { store().remove(QLatin1String(kFirstTimeDownload)); }

// A missing key gives an invalid QVariant, which toString() turns into the empty string.
QString SharedPreferService::locale() { return store().value(QLatin1String(kLocale)).toString(); }

void SharedPreferService::setLocale(const QString &code) { store().setValue(QLatin1String(kLocale), code); }

QString SharedPreferService::interfaceSize() { return store().value(QLatin1String(kInterfaceSize)).toString(); }

void SharedPreferService::setInterfaceSize(const QString &code)
{
    store().setValue(QLatin1String(kInterfaceSize), code);
}

namespace {
// Account names are the viewer's own text: written as hex, no name can reach into another key.
QString viewingKey(const QString &key, const QString &accountName)
{
    return QStringLiteral("viewing/") + key + QLatin1Char('_') + QString::fromLatin1(accountName.toUtf8().toHex());
}
} // namespace

QVariant SharedPreferService::viewing(const QString &key, const QString &accountName)
{
    return store().value(viewingKey(key, accountName));
}

void SharedPreferService::setViewing(const QString &key, const QString &accountName, const QVariant &value)
{
    store().setValue(viewingKey(key, accountName), value);
}

int SharedPreferService::playerVolume()
{
    bool ok = false;
    const int volume = store().value(QStringLiteral("player_volume")).toInt(&ok);
    return ok ? std::clamp(volume, 0, 100) : 100;
}

void SharedPreferService::setPlayerVolume(int volume)
{
    store().setValue(QStringLiteral("player_volume"), std::clamp(volume, 0, 100));
}

QStringList SharedPreferService::recentLiveOrder(const QString &accountName)
{
    return viewing(QStringLiteral("live_recent"), accountName).toStringList();
}

void SharedPreferService::touchRecentLive(const QString &accountName, const QString &streamId)
{
    if (streamId.isEmpty())
        return;
    QStringList order = recentLiveOrder(accountName);
    order.removeAll(streamId);
    order.prepend(streamId);
    while (order.size() > kRecentLives)
        order.removeLast();
    setViewing(QStringLiteral("live_recent"), accountName, order);
}
