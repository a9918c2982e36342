// The demo, by the real program on a real display: it starts its provider, signs
// in to its own saved account beside a real one, reaches the home screen and
// downloads the demo catalogue, serves playable media made on first use, and on
// the next start, on another port, updates that same account; a start without
// --demo still serves the demo account when it is saved.
#include "demo/demo_mode.h"
#include "player/stream_addresses.h"
#include "repository/db/sql_db.h"
#include "repository/db/secret_vault.h"
#include "repository/locale/auth_locale.h"
#include "catalogue_fixture.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QProcess>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>

namespace {
/// The program started on a data folder (with --demo unless told), its output collected as it comes.
class DemoProgram {
public:
    enum Start { WithDemo, WithoutDemo };
    /// path: the PATH the program gets (empty: this one's); extra: more variables for it.
    DemoProgram(const QString &home, const QString &data, const QString &path = QString(), Start start = WithDemo,
                const QProcessEnvironment &extra = QProcessEnvironment())
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(extra);
        if (!path.isEmpty())
            env.insert(QStringLiteral("PATH"), path);
        env.insert(QStringLiteral("HOME"), home);
        // A clock other than the one the demo's login answer names.
        env.insert(QStringLiteral("TZ"), QStringLiteral("UTC"));
        env.insert(QStringLiteral("XDG_CACHE_HOME"), home + QStringLiteral("/cache"));
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/config"));
        env.insert(QStringLiteral("XDG_DATA_HOME"), home + QStringLiteral("/share"));
        env.remove(QStringLiteral("TAVOLIN_DATA_DIR"));
        env.remove(QStringLiteral("TAVOLIN_CONFIG_FILE"));
        m_process.setProcessEnvironment(env);
        m_process.setProcessChannelMode(QProcess::MergedChannels);
        QObject::connect(&m_process, &QProcess::readyRead, [this] { m_log += m_process.readAll(); });
        QStringList arguments{QStringLiteral("--data-dir"), data};
        if (start == WithDemo)
            arguments.prepend(QStringLiteral("--demo"));
        m_process.start(QStringLiteral(TAVOLIN_PROGRAM), arguments);
    }
    ~DemoProgram()
    {
        m_process.terminate();
        if (!m_process.waitForFinished(10000)) {
            m_process.kill();
            m_process.waitForFinished();
        }
    }
    /// What it wrote, and how it ended if it did.
    QString log() const
    {
        QString text = QString::fromUtf8(m_log);
        if (m_process.state() == QProcess::NotRunning)
            text
                += QStringLiteral("\n[ended: exit code %1, %2]").arg(m_process.exitCode()).arg(m_process.errorString());
        return text;
    }
    bool logHas(const QString &line) const { return log().contains(line); }
    bool running() const { return m_process.state() != QProcess::NotRunning; }
    /// The port the program's demo provider listens on (0 until it said).
    int port() const
    {
        static const QRegularExpression at(QStringLiteral("Demo provider at http://127\\.0\\.0\\.1:(\\d+)"));
        const auto m = at.match(log());
        return m.hasMatch() ? m.captured(1).toInt() : 0;
    }

private:
    QProcess m_process;
    QByteArray m_log;
};

QList<UserModel> savedAccounts(const QString &data)
{
    SqlDb db(data);
    AuthLocale accounts(&db, nullptr, nullptr);
    return awaitFuture(accounts.getAllPlaylists());
}

const UserModel *named(const QList<UserModel> &users, const QString &name)
{
    for (const UserModel &u : users)
        if (u.accountName == name)
            return &u;
    return nullptr;
}
} // namespace

class TstGuiDemoStart : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void demoReachesHomeAndKeepsOneAccount()
    {
        QTemporaryDir home;
        QVERIFY(home.isValid());
        const QString data = home.filePath(QStringLiteral("data"));
        // A real account that happens to be called "demo", active: the demo must leave it
        // as it is (but for no longer being active) and take another name.
        {
            SqlDb db(data);
            AuthLocale accounts(&db, nullptr, nullptr);
            UserModel real;
            real.accountName = QStringLiteral("demo");
            real.domain = QStringLiteral("http://provider.example");
            real.userInfo = UserInfo();
            real.userInfo->username = QStringLiteral("viewer");
            real.userInfo->password = QStringLiteral("secret");
            real.serverInfo = ServerInfo();
            real.serverInfo->port = QStringLiteral("8080");
            real.active = 1;
            QVERIFY(awaitFuture(accounts.saveUser(real)));
        }
        const QString demoName = QStringLiteral("demo 2");
        const auto countsLine = [&](const char *what, int n) {
            return QStringLiteral("ACC:%1 || %2 COUNT: %3").arg(demoName, QLatin1String(what)).arg(n);
        };
        const CatalogueSize size = DemoMode::catalogueSize();

        int firstPort = 0;
        {
            DemoProgram program(home.path(), data);
            QTRY_VERIFY_WITH_TIMEOUT(program.port() != 0 || !program.running(), 30000);
            firstPort = program.port();
            QVERIFY2(firstPort != 0, qPrintable(program.log()));
            // Signed in straight to the home screen, which downloads the whole demo catalogue.
            QTRY_VERIFY2_WITH_TIMEOUT(program.logHas(countsLine("SERIES", size.series)), qPrintable(program.log()),
                                      90000);
            QVERIFY(program.logHas(QStringLiteral("Starting download for first time login...")));
            QVERIFY(program.logHas(countsLine("LIVE", size.lives)));
            QVERIFY(program.logHas(countsLine("MOVIES", size.movies)));
            QVERIFY(program.logHas(QStringLiteral("HEIGHT: 600")));

            // The media are made once, in the cache folder, then served for playback.
            const QString cache = home.filePath(QStringLiteral("cache"));
            const auto mediaMade = [&] {
                QDirIterator it(cache, {QStringLiteral("complete")}, QDir::Files, QDirIterator::Subdirectories);
                return it.hasNext() && it.next().contains(QLatin1String("demo-media"));
            };
            QTRY_VERIFY2_WITH_TIMEOUT(mediaMade(), qPrintable(program.log()), 120000);
            QNetworkAccessManager network;
            const QUrl movie(QStringLiteral("http://127.0.0.1:%1/movie/demo/demo/500001.mkv").arg(firstPort));
            int status = 0;
            QByteArray head;
            QTRY_VERIFY_WITH_TIMEOUT(
                [&] {
                    std::unique_ptr<QNetworkReply> reply(network.get(QNetworkRequest(movie)));
                    if (!spinUntil([&] { return reply->isFinished(); }, 10000))
                        return false;
                    status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
                    head = reply->readAll().left(4);
                    return status == 200;
                }(),
                20000);
            QCOMPARE(head, QByteArray("\x1a\x45\xdf\xa3")); // a Matroska file
        }
        QList<UserModel> users = savedAccounts(data);
        QCOMPARE(users.size(), qsizetype(2));
        const UserModel *real = named(users, QStringLiteral("demo"));
        const UserModel *demo = named(users, demoName);
        QVERIFY(real && demo);
        QCOMPARE(real->domain.value_or(QString()), QStringLiteral("http://provider.example"));
        QCOMPARE(real->serverInfo->port.value_or(QString()), QStringLiteral("8080"));
        QCOMPARE(real->active, 0);
        QCOMPARE(demo->domain.value_or(QString()), QString::fromLatin1(DemoMode::kDomain));
        QCOMPARE(demo->active, 1);
        QCOMPARE(demo->serverInfo->port.value_or(QString()), QString::number(firstPort));

        // Next start: the port it had is taken, so it serves on another; the same
        // account follows it there instead of a second one being added.
        QTcpServer taken;
        taken.listen(QHostAddress::LocalHost, quint16(firstPort)); // failing: someone else holds it, as good
        {
            DemoProgram program(home.path(), data);
            QTRY_VERIFY_WITH_TIMEOUT(program.port() != 0 || !program.running(), 30000);
            QVERIFY2(program.port() != 0 && program.port() != firstPort, qPrintable(program.log()));
            // Its stored pictures pointed at the old port: the catalogue is downloaded again.
            QTRY_VERIFY2_WITH_TIMEOUT(program.logHas(QStringLiteral("Starting download for first time login...")),
                                      qPrintable(program.log()), 60000);
            QTRY_VERIFY2_WITH_TIMEOUT(program.logHas(countsLine("SERIES", size.series)), qPrintable(program.log()),
                                      90000);
            users = savedAccounts(data);
            QCOMPARE(users.size(), qsizetype(2));
            QCOMPARE(named(users, demoName)->serverInfo->port.value_or(QString()), QString::number(program.port()));
            QCOMPARE(named(users, demoName)->active, 1);
            QCOMPARE(named(users, QStringLiteral("demo"))->active, 0);
            firstPort = program.port();
        }

        // Started without --demo while the demo account is the active one: its provider is
        // served all the same, on the port the account has, so the stored catalogue is
        // shown as it is and the provider answers.
        {
            DemoProgram program(home.path(), data, QString(), DemoProgram::WithoutDemo);
            QTRY_VERIFY_WITH_TIMEOUT(program.port() != 0 || !program.running(), 30000);
            QCOMPARE(program.port(), firstPort);
            QTRY_VERIFY2_WITH_TIMEOUT(program.logHas(countsLine("SERIES", size.series)), qPrintable(program.log()),
                                      90000);
            QVERIFY2(!program.logHas(QStringLiteral("Starting download for first time login...")),
                     qPrintable(program.log()));
            QNetworkAccessManager network;
            std::unique_ptr<QNetworkReply> reply(network.get(QNetworkRequest(QUrl(
                QStringLiteral("http://127.0.0.1:%1/player_api.php?username=demo&password=demo").arg(firstPort)))));
            QVERIFY(spinUntil([&] { return reply->isFinished(); }, 10000));
            QCOMPARE(reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), 200);
            QVERIFY(reply->readAll().contains("\"user_info\""));
            users = savedAccounts(data);

            // A channel's archive from now, as the catch-up screen asks for it: the start is
            // written on the clock the provider's login answer named, and read on that same clock.
            StreamAccount account = StreamAccount::fromUser(*named(users, demoName));
            // Read here without the program's key, the stored password stays sealed.
            account.password = QString::fromLatin1(DemoMode::kPassword);
            QCOMPARE(account.timeZone, QString::fromLatin1(ProviderAccounts::kTimeZone));
            const QString shift = StreamAddresses::timeShift(account, QStringLiteral("1003"), QStringLiteral("3"));
            std::unique_ptr<QNetworkReply> archive(network.get(QNetworkRequest(QUrl(shift))));
            QVERIFY(spinUntil([&] { return archive->isFinished(); }, 10000));
            QCOMPARE(archive->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), 200);
            QCOMPARE(named(users, demoName)->active, 1);
            QCOMPARE(named(users, QStringLiteral("demo"))->active, 0);
        }

        // And again, each start right after the last: every one opens its window and reaches
        // the home screen. (A start whose accounts were read before start-up waited for them
        // once waited forever, its window never shown.)
        for (int start = 0; start < 3; ++start) {
            DemoProgram program(home.path(), data, QString(), DemoProgram::WithoutDemo);
            QTRY_VERIFY2_WITH_TIMEOUT(program.logHas(countsLine("SERIES", size.series)),
                                      qPrintable(QStringLiteral("start %1:\n").arg(start) + program.log()), 60000);
            QVERIFY(program.logHas(QStringLiteral("HEIGHT: 600")));
            QCOMPARE(program.port(), firstPort);
        }
    }

    // A session bus whose keyring has to ask the viewer first (here: to make its keyring),
    // its prompt on screen: the window opens at once all the same. Dismissed, the key
    // file is used, and the demo reaches its home screen.
    void windowShowsWhileTheKeyringAsks()
    {
        QTemporaryDir home;
        QVERIFY(home.isValid());
        const QString data = home.filePath(QStringLiteral("data"));
        // A demo account saved on an earlier run, whose key is no longer in a key file:
        // this start asks the desktop's keyring for it.
        {
            SqlDb db(data);
            SecretVault vault(data, SecretVault::Backend::KeyFileOnly);
            AuthLocale accounts(&db, &vault, nullptr);
            UserModel demo;
            demo.accountName = QStringLiteral("demo");
            demo.domain = QString::fromLatin1(DemoMode::kDomain);
            demo.userInfo = UserInfo();
            demo.userInfo->username = QString::fromLatin1(DemoMode::kUsername);
            demo.userInfo->password = QString::fromLatin1(DemoMode::kPassword);
            demo.serverInfo = ServerInfo();
            demo.serverInfo->port = QString::number(DemoMode::kPreferredPort);
            demo.active = 1;
            QVERIFY(awaitFuture(accounts.saveUser(demo)));
        }
        QVERIFY(QFile::remove(QDir(data).filePath(QString::fromLatin1(SecretVault::kKeyFileName))));

        // A private session bus; the keyring starts on it when the program asks for a secret,
        // and its prompter opens on this display.
        QProcess bus;
        bus.start(QStringLiteral("dbus-daemon"),
                  {QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--print-address=1")});
        QVERIFY2(bus.waitForReadyRead(10000), "dbus-daemon did not start");
        const QString address = QString::fromLatin1(bus.readLine()).trimmed();
        QVERIFY(!address.isEmpty());
        QDir(home.path()).mkpath(QStringLiteral("run"));
        QFile::setPermissions(home.filePath(QStringLiteral("run")),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        QProcessEnvironment session;
        session.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), address);
        session.insert(QStringLiteral("XDG_RUNTIME_DIR"), home.filePath(QStringLiteral("run")));
        QProcessEnvironment tools = QProcessEnvironment::systemEnvironment();
        tools.insert(session);
        tools.insert(QStringLiteral("HOME"), home.path());
        const auto tool = [&](const QString &program, const QStringList &arguments) {
            QProcess p;
            p.setProcessEnvironment(tools);
            p.setProcessChannelMode(QProcess::MergedChannels);
            p.start(program, arguments);
            if (!p.waitForFinished(10000))
                p.kill();
            p.waitForFinished();
            return QString::fromLocal8Bit(p.readAll());
        };
        tool(QStringLiteral("dbus-update-activation-environment"),
             {QStringLiteral("DISPLAY"), QStringLiteral("XAUTHORITY"), QStringLiteral("HOME"),
              QStringLiteral("XDG_RUNTIME_DIR")});
        const auto promptShown = [&] {
            return !tool(QStringLiteral("xdotool"),
                         {QStringLiteral("search"), QStringLiteral("--class"), QStringLiteral("gcr-prompter")})
                        .trimmed()
                        .isEmpty();
        };
        const auto windowShown = [&] {
            return tool(QStringLiteral("xwininfo"), {QStringLiteral("-root"), QStringLiteral("-tree")})
                .contains(QLatin1String("\"TAVOLIN\""));
        };

        {
            DemoProgram program(home.path(), data, QString(), DemoProgram::WithDemo, session);
            QTRY_VERIFY2_WITH_TIMEOUT(promptShown(), qPrintable(program.log()), 30000);
            // The prompt waits for the viewer; the window is there meanwhile.
            QTRY_VERIFY2_WITH_TIMEOUT(windowShown(), qPrintable(program.log()), 10000);
            QVERIFY(promptShown());
            QVERIFY2(!program.logHas(QStringLiteral("using the key file")), qPrintable(program.log()));

            // Dismissed (Escape on its dialog, once that is on screen): the key file is used,
            // and the demo goes on to its home screen.
            const auto dismiss = [&] {
                const QString shown
                    = tool(QStringLiteral("xdotool"), {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                                       QStringLiteral("--class"), QStringLiteral("gcr-prompter")});
                for (const QString &window : shown.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
                    tool(QStringLiteral("xdotool"),
                         {QStringLiteral("windowfocus"), QStringLiteral("--sync"), window.trimmed(),
                          QStringLiteral("key"), QStringLiteral("Escape")});
                return QTest::qWaitFor([&] { return program.logHas(QStringLiteral("using the key file")); }, 2000);
            };
            QTRY_VERIFY2_WITH_TIMEOUT(dismiss(), qPrintable(program.log()), 30000);
            QTRY_VERIFY2_WITH_TIMEOUT(program.logHas(QStringLiteral("HEIGHT: 600")), qPrintable(program.log()), 60000);
            QVERIFY(QFile::exists(QDir(data).filePath(QString::fromLatin1(SecretVault::kKeyFileName))));
        }
        bus.terminate();
        bus.waitForFinished(5000);
    }

    // Without ffmpeg there is nothing to play, yet everything else of the demo works.
    void demoWithoutFfmpegRunsAndSaysSo()
    {
        QTemporaryDir home;
        QVERIFY(home.isValid());
        DemoProgram program(home.path(), home.filePath(QStringLiteral("data")), home.filePath(QStringLiteral("bin")));
        QTRY_VERIFY2_WITH_TIMEOUT(program.logHas(QStringLiteral("Demo: no media for playback:")),
                                  qPrintable(program.log()), 60000);
        QTRY_VERIFY2_WITH_TIMEOUT(
            program.logHas(QStringLiteral("ACC:demo || SERIES COUNT: %1").arg(DemoMode::catalogueSize().series)),
            qPrintable(program.log()), 90000);
        QVERIFY(program.running());
    }
};

QTEST_MAIN(TstGuiDemoStart)
#include "tst_gui_demo_start.moc"
