/*
 * Runs the latest requested work on a thread of its own and emits its text from the object's
 * thread. A new request stops the work in hand and replaces any still waiting. The mutex guards
 * the waiting work, the stop source and the request number shared by both threads.
 */
#include "app/sheet/sheet_worker.h"

#include <QMetaObject>

namespace zp {

SheetWorker::SheetWorker(QObject *parent)
    : QObject(parent), thread_([this](std::stop_token stop) { run(stop); })
{
}

SheetWorker::~SheetWorker()
{
    // Empties the queue first: the wait in run still returns true for waiting work after a stop
    // request, and the join would sit through it.
    cancel();
    thread_.request_stop();
    wake_.notify_all();
    // jthread joins here; the work in hand was asked to stop and returns soon.
    thread_.join();
}

void SheetWorker::start(Work work)
{
    {
        const std::scoped_lock lock(mutex_);
        running_.request_stop();
        waiting_ = std::move(work);
        ++requested_;
    }
    busy_ = true;
    wake_.notify_all();
}

void SheetWorker::cancel()
{
    {
        const std::scoped_lock lock(mutex_);
        running_.request_stop();
        waiting_.reset();
        // Outdates a result already queued for delivery: sent as request 1, it finds 2 here and is
        // dropped.
        ++requested_;
    }
    busy_ = false;
}

void SheetWorker::run(std::stop_token threadStop)
{
    while (true) {
        Work work;
        std::stop_token stop;
        quint64 request = 0;
        {
            std::unique_lock lock(mutex_);
            if (!wake_.wait(lock, threadStop, [this] { return waiting_.has_value(); }))
                return;
            work = std::move(*waiting_);
            waiting_.reset();
            // A stopped source stays stopped, so each work needs a fresh one.
            running_ = std::stop_source();
            stop = running_.get_token();
            request = requested_;
        }
        SheetText text = work(stop);
        if (stop.stop_requested())
            continue;
        // Delivered through the interface thread's event loop; the sheet
        // takes it only if no request came after it meanwhile.
        QMetaObject::invokeMethod(
            this,
            [this, request, text = std::move(text)] {
                bool newest;
                {
                    const std::scoped_lock lock(mutex_);
                    newest = request == requested_;
                }
                if (!newest)
                    return;
                busy_ = false;
                emit finished(text);
            },
            Qt::QueuedConnection);
    }
}

} // namespace zp
