// The sheet's slower texts (the parts to buy) computed away from the
// interface thread, so that typing never waits for them. One thread for the
// sheet: each request asks the one running to stop and replaces any waiting,
// and only the newest request's result reaches the sheet; an older one is
// dropped even if it was done first.
#pragma once

#include "calc/sheet_text.h"

#include <QObject>

#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <stop_token>
#include <thread>

namespace zp {

class SheetWorker : public QObject {
    Q_OBJECT
public:
    using Work = std::function<SheetText(std::stop_token)>;

    explicit SheetWorker(QObject *parent = nullptr);
    // Stops the work in hand and waits for the thread.
    ~SheetWorker() override;

    // Runs `work` on the worker's thread; whatever ran or waited before is
    // stopped, and its result will not be delivered.
    void start(Work work);
    // Stops the work in hand; nothing will be delivered until the next start.
    void cancel();
    // Whether a request's result is still to come.
    bool busy() const { return busy_; }

signals:
    // On the interface thread: the newest request's result.
    void finished(const zp::SheetText &text);

private:
    void run(std::stop_token threadStop);

    std::mutex mutex_;
    std::condition_variable_any wake_;
    std::optional<Work> waiting_;
    std::stop_source running_;      // of the request in hand
    quint64 requested_ = 0;         // the newest request, counted on the interface thread
    bool busy_ = false;
    std::jthread thread_;           // last, so that it stops before the rest goes
};

} // namespace zp
