#pragma once

#include <atomic>
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Routine.h"

/// HTTP and HTTPS on a thread of its own, so that no frame waits for the network. Certificates are checked, only
/// http and https are spoken, redirects are not followed and a body larger than its request allows is refused. At
/// exit the requests under way are dropped and the thread stops at once.
class WebClient {
public:
    struct Request {
        std::string url;
        /// Empty for GET; a POST carries it.
        std::string postBody;
        std::vector<std::string> headers;
        long timeoutMs = 10000;
        std::size_t largestBody = 1 << 20;
    };

    struct Answer {
        /// The exchange ended with a 2xx status and the body arrived whole.
        bool succeeded = false;
        long status = 0;
        std::string body;
        /// What went wrong, without the address or any header.
        std::string error;
    };

    class Pending {
    public:
        bool done() const { return done_.load(std::memory_order_acquire); }
        /// Only once `done`.
        const Answer& answer() const { return answer_; }

        /// By the network thread, once.
        void finish(Answer answer);

    private:
        std::atomic<bool> done_{false};
        Answer answer_;
    };
    using Ticket = std::shared_ptr<Pending>;

    static Ticket send(Request request);
    /// Waits in a routine until the answer is there.
    static Wait until(const Ticket& ticket);
    /// Drops whatever is under way and stops the thread. Later requests fail at once.
    static void shutdown();

    /// How many connections were opened so far, so that the offline game can be shown to open none.
    static int connectionsOpened();
};
