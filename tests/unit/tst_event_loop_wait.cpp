// Waiting for a future in start-up's event loop: it returns for a chain that completed
// before anyone waited (the case that once left a start hanging before its window
// opened), for one that finishes later on another thread, and for one whose last
// step needs the event loop itself.
#include "app/event_loop_wait.h"

#include <QPromise>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QtConcurrent/QtConcurrentRun>
#include <cstdlib>

namespace {
// A wait that never returns would hold the test until ctest gives up; this ends it with a name.
struct Watchdog {
    QTimer timer;
    explicit Watchdog(int ms = 10000)
    {
        timer.setSingleShot(true);
        QObject::connect(&timer, &QTimer::timeout, [] {
            std::fputs("FAIL: waitInEventLoop never returned\n", stderr);
            std::_Exit(1);
        });
        timer.start(ms);
    }
};
} // namespace

class TstEventLoopWait : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The whole chain finishes inside the calls that build it: the database thread had
    // answered before the continuation was chained, and every later step was ready.
    void chainCompletedBeforeTheWait()
    {
        Watchdog watchdog;
        QPromise<int> read;
        QFuture<int> answer = read.future();
        QThread *worker = QThread::create([&read] {
            read.start();
            read.addResult(2);
            read.finish();
        });
        worker->start();
        QVERIFY(worker->wait(5000));
        delete worker;
        QObject context;
        QFuture<int> chain = answer.then(&context, [](int n) { return QtFuture::makeReadyFuture(n * 10); })
                                 .unwrap()
                                 .then(&context, [](int n) { return n + 1; });
        QVERIFY(chain.isFinished()); // done before anything waits: the case that hung
        QCOMPARE(waitInEventLoop(chain), 21);
    }

    void finishedLaterOnAnotherThread()
    {
        Watchdog watchdog;
        QFuture<QString> answer = QtConcurrent::run([] {
            QThread::msleep(200);
            return QStringLiteral("accounts");
        });
        QCOMPARE(waitInEventLoop(answer), QStringLiteral("accounts"));
    }

    // The last step runs on this thread, queued: it can only happen inside the wait.
    void lastStepNeedsTheEventLoop()
    {
        Watchdog watchdog;
        QObject context;
        QFuture<QFuture<int>> answer = QtConcurrent::run([] {
                                           QThread::msleep(50);
                                           return 4;
                                       }).then(&context, [](int n) {
            // Another round through the event loop before the answer is known.
            auto promise = std::make_shared<QPromise<int>>();
            promise->start();
            QTimer::singleShot(100, [promise, n] {
                promise->addResult(n * n);
                promise->finish();
            });
            return promise->future();
        });
        QCOMPARE(waitInEventLoop(answer.unwrap()), 16);
    }
};

QTEST_GUILESS_MAIN(TstEventLoopWait)
#include "tst_event_loop_wait.moc"
