/*
 * Encrypts texts with libsodium's secretbox and finds or makes the one key this needs. The first
 * call of SecretVault::box() starts the search: an existing key file comes first, then the
 * keychain, and the key file again when the keychain cannot be read or written. Every path ends in
 * finish(), which gives all waiting callers the same SecretBox, or a null one when there is no
 * key. The vault's state has no lock, so box() must be called on the vault's own thread, where the
 * continuations run too.
 */
#include "repository/db/secret_vault.h"

#include "helpers/logging.h"
#include "repository/db/sql_db.h"

#include <QDir>
#include <QFile>
#include <QPromise>
#include <QtConcurrent/QtConcurrentRun>
#include <qt6keychain/keychain.h>
#include <sodium.h>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// sodium_init gives 1 when the library is already initialised, so repeated calls are fine and only
// a negative value is a failure.
void initSodium()
{
    if (sodium_init() < 0)
        qFatal("libsodium could not be initialised");
}

// Reads the key file, or creates it with a new key, readable by the user only.
// Runs on a pool thread: the UI thread never waits for the disk.
QByteArray loadOrCreateKeyFile(const QString &folder, const QString &path)
{
    const QByteArray file = QFile::encodeName(path);
    // The second attempt serves one case: another process created the file between the failed open
    // and the exclusive create below.
    for (int attempt = 0; attempt < 2; ++attempt) {
        const int fd = ::open(file.constData(), O_RDONLY | O_CLOEXEC);
        if (fd >= 0) {
            struct stat st { };
            if (::fstat(fd, &st) == 0 && (st.st_mode & (S_IRWXG | S_IRWXO)))
                ::fchmod(fd, S_IRUSR | S_IWUSR); // someone loosened it: take it back
            // One byte more than a key is asked for, so that a file that is too long shows up:
            // with a 32-byte key, a longer file reads as 33 and is refused instead of being cut.
            QByteArray key(SecretBox::kKeySize + 1, '\0');
            const ssize_t n = ::read(fd, key.data(), size_t(key.size()));
            ::close(fd);
            if (n != SecretBox::kKeySize) {
                qCWarning(lcDb) << "Error vault key: the key file has the wrong size";
                return {};
            }
            key.truncate(SecretBox::kKeySize);
            return key;
        }
        // Only a missing file leads to a new key. After another error, such as denied access, a
        // key may well exist, and texts protected with it could not be revealed with a new one.
        if (errno != ENOENT) {
            qCWarning(lcDb) << "Error vault key:" << qt_error_string(errno);
            return {};
        }
        QDir().mkpath(folder);
        const int out = ::open(file.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, S_IRUSR | S_IWUSR);
        if (out < 0) {
            if (errno == EEXIST)
                continue; // another instance made it meanwhile: read that one
            qCWarning(lcDb) << "Error vault key:" << qt_error_string(errno);
            return {};
        }
        const QByteArray key = SecretBox::generateKey();
        // The key must be on the disk before anything is protected with it. A partly written file
        // is removed, since the next run would refuse it for its size.
        const bool written = ::write(out, key.constData(), size_t(key.size())) == key.size() && ::fsync(out) == 0;
        ::close(out);
        if (!written) {
            ::unlink(file.constData());
            qCWarning(lcDb) << "Error vault key: the key file could not be written";
            return {};
        }
        return key;
    }
    return {};
}
} // namespace

SecretBox::SecretBox(const QByteArray &key)
    : m_key(key)
{
    initSodium();
    if (m_key.size() != kKeySize)
        throw std::invalid_argument("secretbox key must be 32 bytes");
}

SecretBox::~SecretBox() { sodium_memzero(m_key.data(), size_t(m_key.size())); }

QByteArray SecretBox::generateKey()
{
    initSodium();
    QByteArray key(kKeySize, '\0');
    crypto_secretbox_keygen(reinterpret_cast<unsigned char *>(key.data()));
    return key;
}

bool SecretBox::isProtected(const QString &stored) { return stored.startsWith(QLatin1String(kPrefix)); }

// The result is the prefix and the Base64 of nonce, authentication tag and ciphertext, in that
// order. A text of 5 bytes gives 24 + 16 + 5 = 45 bytes, which is 60 characters after the prefix.
QString SecretBox::protect(const QString &plain) const
{
    const QByteArray message = plain.toUtf8();
    QByteArray out(crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES + message.size(), '\0');
    auto *nonce = reinterpret_cast<unsigned char *>(out.data());
    // Each call needs a fresh nonce, because using one twice under the same key would break the
    // secrecy. Protecting the same text twice therefore gives different results.
    randombytes_buf(nonce, crypto_secretbox_NONCEBYTES);
    crypto_secretbox_easy(nonce + crypto_secretbox_NONCEBYTES,
                          reinterpret_cast<const unsigned char *>(message.constData()), quint64(message.size()), nonce,
                          reinterpret_cast<const unsigned char *>(m_key.constData()));
    return QLatin1String(kPrefix) + QString::fromLatin1(out.toBase64());
}

std::optional<QString> SecretBox::reveal(const QString &stored) const
{
    // A text without the prefix comes back unchanged, so values stored unprotected stay readable.
    if (!isProtected(stored))
        return stored;
    const auto decoded = QByteArray::fromBase64Encoding(stored.mid(int(qstrlen(kPrefix))).toLatin1(),
                                                        QByteArray::AbortOnBase64DecodingErrors);
    // Nonce and tag alone are the protected form of an empty text. Anything shorter would make the
    // sizes below negative.
    if (!decoded || decoded.decoded.size() < qsizetype(crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES))
        return std::nullopt;
    const QByteArray &data = decoded.decoded;
    const auto *nonce = reinterpret_cast<const unsigned char *>(data.constData());
    const qsizetype cipherSize = data.size() - qsizetype(crypto_secretbox_NONCEBYTES);
    QByteArray plain(cipherSize - qsizetype(crypto_secretbox_MACBYTES), '\0');
    // The tag is verified before decryption, so a wrong key or altered data gives nullopt and not
    // garbled text.
    if (crypto_secretbox_open_easy(reinterpret_cast<unsigned char *>(plain.data()), nonce + crypto_secretbox_NONCEBYTES,
                                   quint64(cipherSize), nonce,
                                   reinterpret_cast<const unsigned char *>(m_key.constData()))
        != 0)
        return std::nullopt;
    return QString::fromUtf8(plain);
}

SecretVault::SecretVault(const QString &folder, Backend backend, QObject *parent)
    : QObject(parent)
    , m_folder(folder.isEmpty() ? SqlDb::defaultFolder() : folder)
    , m_backend(backend)
    , m_service(QString::fromLatin1(kKeychainService))
{
}

SecretVault::~SecretVault()
{
    // Callers still waiting get no box: nothing is stored without a key.
    const auto waiters = std::exchange(m_waiters, {});
    for (const auto &waiter : waiters) {
        waiter->addResult(std::shared_ptr<const SecretBox>());
        waiter->finish();
    }
}

void SecretVault::setKeychainService(const QString &service) { m_service = service; }

QString SecretVault::keyFilePath() const { return QDir(m_folder).filePath(QString::fromLatin1(kKeyFileName)); }

bool SecretVault::isReady() const { return m_ready; }

QFuture<std::shared_ptr<const SecretBox>> SecretVault::box()
{
    // Also true after a search that found no key: later callers then get the null box at once and
    // no new search starts.
    if (m_ready)
        return QtFuture::makeReadyFuture(m_box);
    auto waiter = std::make_shared<QPromise<std::shared_ptr<const SecretBox>>>();
    waiter->start();
    m_waiters.append(waiter);
    // Callers that arrive during the search only join the waiters. A second search could end with
    // a different key.
    if (!m_started) {
        m_started = true;
        // A key file left by an earlier run without a Secret Service wins:
        // the passwords saved then were protected with it.
        const QString path = keyFilePath();
        QtConcurrent::run([path] { return QFile::exists(path); }).then(this, [this](bool exists) {
            if (exists || m_backend == Backend::KeyFileOnly)
                useKeyFile();
            else
                readKeychain();
        });
    }
    return waiter->future();
}

void SecretVault::readKeychain()
{
    auto *job = new QKeychain::ReadPasswordJob(m_service, this);
    job->setKey(QString::fromLatin1(kKeychainKey));
    connect(job, &QKeychain::Job::finished, this, [this, job] {
        const QKeychain::Error error = job->error();
        // An entry of another size is not overwritten: it falls through to the last branch and the
        // key file is used.
        if (error == QKeychain::NoError && job->binaryData().size() == SecretBox::kKeySize) {
            finish(job->binaryData(), KeySource::Keychain);
        } else if (error == QKeychain::EntryNotFound) {
            writeKeychain(SecretBox::generateKey());
        } else {
            // Many desktops have no Secret Service: the key file is the expected way there.
            qCInfo(lcDb) << "Secret Service not available, using the key file:" << job->errorString();
            useKeyFile();
        }
    });
    job->start();
}

void SecretVault::writeKeychain(const QByteArray &key)
{
    auto *job = new QKeychain::WritePasswordJob(m_service, this);
    job->setKey(QString::fromLatin1(kKeychainKey));
    job->setBinaryData(key);
    connect(job, &QKeychain::Job::finished, this, [this, job, key] {
        // The new key is used only once the keychain has stored it. Otherwise it is dropped, and
        // the key file supplies its own.
        if (job->error() == QKeychain::NoError) {
            finish(key, KeySource::Keychain);
        } else {
            qCInfo(lcDb) << "Secret Service refused the key, using the key file:" << job->errorString();
            useKeyFile();
        }
    });
    job->start();
}

void SecretVault::useKeyFile()
{
    // The pool thread works on copies and never touches the vault, which may be destroyed
    // meanwhile.
    const QString folder = m_folder;
    const QString path = keyFilePath();
    QtConcurrent::run([folder, path] {
        return loadOrCreateKeyFile(folder, path);
    }).then(this, [this](const QByteArray &key) { finish(key, key.isEmpty() ? KeySource::None : KeySource::KeyFile); });
}

void SecretVault::finish(const QByteArray &key, KeySource source)
{
    m_source = source;
    std::shared_ptr<const SecretBox> box;
    // Both sources have checked the size of a non-empty key, so the constructor does not throw
    // here.
    if (!key.isEmpty())
        box = std::make_shared<const SecretBox>(key);
    m_box = box;
    m_ready = true;
    // The result is set and the list emptied before anyone is told, because finishing a waiter can
    // run code that calls box() again. Such a call gets its answer at once and does not change the
    // list being walked.
    const auto waiters = std::exchange(m_waiters, {});
    for (const auto &waiter : waiters) {
        waiter->addResult(box);
        waiter->finish();
    }
}
