#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

/// The thread the stand-ins answer from, as the real services answer from threads of their own. Work runs in the
/// order it was posted. Once stopped, later work is dropped.
class StandInThread {
public:
    static StandInThread& instance();

    void post(std::function<void()> work);
    /// Waits until everything posted so far, and what that posted in turn, has run.
    void drain();
    /// Runs what is already under way, drops the rest and joins. Safe to call twice.
    void stop();

    ~StandInThread();

private:
    void run();

    std::mutex lock_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::deque<std::function<void()>> work_;
    bool busy_ = false;
    bool stopped_ = false;
    std::thread thread_;
};
