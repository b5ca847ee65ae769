/*
 * Queues work from any thread under a mutex and runs it in one batch, each piece guarded so that a
 * failing one does not stop the rest.
 */
#include "engine/core/MainThread.h"

#include <mutex>
#include <vector>

#include "engine/core/Fault.h"

namespace {

struct Mailbox {
    std::mutex mutex;
    std::vector<std::function<void()>> posted;
};

// Never destroyed: a worker may still post while the process exits.
Mailbox& mailbox() {
    static Mailbox* const instance = new Mailbox;
    return *instance;
}

}  // namespace

void MainThread::post(std::function<void()> work) {
    const std::scoped_lock lock(mailbox().mutex);
    mailbox().posted.push_back(std::move(work));
}

void MainThread::runPosted() {
    std::vector<std::function<void()>> due;
    {
        const std::scoped_lock lock(mailbox().mutex);
        // Swapping frees the lock before the work runs; anything it posts waits for the next
        // batch.
        due.swap(mailbox().posted);
    }
    for (const auto& work : due) guarded(work);
}
