/*
 * Runs posted work in order on one worker thread. `post` starts the thread with the first piece,
 * `run` takes pieces off the queue and runs them with the lock free, and `busy_` marks the one
 * under way. `stopped_` is never reset, so a stop is final.
 */
#include "services/standins/StandInThread.h"

#include "engine/core/Fault.h"
#include "engine/core/Log.h"

StandInThread& StandInThread::instance() {
    static StandInThread thread;
    return thread;
}

StandInThread::~StandInThread() {
    stop();
}

void StandInThread::post(std::function<void()> work) {
    {
        std::lock_guard hold(lock_);
        if (stopped_) return;
        if (!thread_.joinable()) thread_ = std::thread([this] { run(); });
        work_.push_back(std::move(work));
    }
    wake_.notify_one();
}

void StandInThread::drain() {
    std::unique_lock hold(lock_);
    // An empty queue is not enough, as the last piece may still run and post more. Posted work
    // must not wait here, since its own `busy_` holds the wait up.
    idle_.wait(hold, [this] { return stopped_ || (work_.empty() && !busy_); });
}

void StandInThread::stop() {
    {
        std::lock_guard hold(lock_);
        if (stopped_ && !thread_.joinable()) return;
        stopped_ = true;
        work_.clear();
    }
    wake_.notify_all();
    idle_.notify_all();
    // Work may itself call `stop`, and a thread cannot join itself.
    if (thread_.joinable() && thread_.get_id() != std::this_thread::get_id()) thread_.join();
}

void StandInThread::run() {
    std::unique_lock hold(lock_);
    while (true) {
        wake_.wait(hold, [this] { return stopped_ || !work_.empty(); });
        if (stopped_) break;
        std::function<void()> work = std::move(work_.front());
        work_.pop_front();
        busy_ = true;
        hold.unlock();
        try {
            work();
        } catch (const std::exception& error) {
            // Not the game's thread: a fault here is only told, never passed on.
            Log::report("a stand-in service failed: {}", error.what());
        }
        // Let go while the lock is free, because destroying what the work captured may run code
        // that posts again.
        work = nullptr;
        hold.lock();
        busy_ = false;
        if (work_.empty()) idle_.notify_all();
    }
    idle_.notify_all();
}
