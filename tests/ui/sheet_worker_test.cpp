// The sheet's worker thread: a newer request stops the one in hand and only
// its own result arrives; a cancelled request delivers nothing; a worker
// destroyed mid-work stops it and returns.
#include "app/sheet/sheet_worker.h"
#include "ui_fixture.h"

#include <QSignalSpy>

#include <atomic>
#include <chrono>
#include <thread>

using namespace zp;

namespace {

SheetText textSaying(std::string status)
{
    SheetText text;
    text.status = std::move(status);
    return text;
}

// Work that runs until it is stopped (or for at most ten seconds), and says whether it was.
SheetWorker::Work untilStopped(std::atomic<bool> &started, std::atomic<bool> &stopped)
{
    return [&started, &stopped](std::stop_token stop) {
        started = true;
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!stop.stop_requested() && std::chrono::steady_clock::now() < end)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        stopped = stop.stop_requested();
        return textSaying("stale");
    };
}

} // namespace

class SheetWorkerTest : public QObject {
    Q_OBJECT
private slots:
    void onlyTheNewestRequestArrives()
    {
        SheetWorker worker;
        QSignalSpy delivered(&worker, &SheetWorker::finished);
        std::atomic<bool> started = false, stopped = false;
        worker.start(untilStopped(started, stopped));
        QTRY_VERIFY(started);
        worker.start([](std::stop_token) { return textSaying("newest"); });
        QVERIFY(worker.busy());
        QTRY_COMPARE(delivered.size(), 1);
        QVERIFY(stopped);
        QCOMPARE(delivered[0][0].value<SheetText>().status, std::string("newest"));
        QVERIFY(!worker.busy());
        // Nothing else comes later.
        QTest::qWait(50);
        QCOMPARE(delivered.size(), 1);
    }

    // A result done but not yet taken by the event loop when a newer request
    // comes is dropped too.
    void aFinishedButOlderResultIsDropped()
    {
        SheetWorker worker;
        QSignalSpy delivered(&worker, &SheetWorker::finished);
        std::atomic<bool> done = false;
        worker.start([&done](std::stop_token) {
            done = true;
            return textSaying("older");
        });
        while (!done)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        std::this_thread::sleep_for(std::chrono::milliseconds(20)); // posted, not yet delivered
        worker.start([](std::stop_token) { return textSaying("newer"); });
        QTRY_COMPARE(delivered.size(), 1);
        QCOMPARE(delivered[0][0].value<SheetText>().status, std::string("newer"));
    }

    void aCancelledRequestDeliversNothing()
    {
        SheetWorker worker;
        QSignalSpy delivered(&worker, &SheetWorker::finished);
        std::atomic<bool> started = false, stopped = false;
        worker.start(untilStopped(started, stopped));
        QTRY_VERIFY(started);
        worker.cancel();
        QVERIFY(!worker.busy());
        QTRY_VERIFY(stopped);
        QTest::qWait(50);
        QCOMPARE(delivered.size(), 0);
    }

    void destroyingStopsTheWorkInHand()
    {
        std::atomic<bool> started = false, stopped = false;
        {
            SheetWorker worker;
            worker.start(untilStopped(started, stopped));
            QTRY_VERIFY(started);
        }
        QVERIFY(stopped);
    }
};

ZP_UI_TEST_MAIN(SheetWorkerTest)
#include "sheet_worker_test.moc"
