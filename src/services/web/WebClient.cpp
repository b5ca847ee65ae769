#include "services/web/WebClient.h"

#include <curl/curl.h>

#include <sys/socket.h>

#include <deque>
#include <map>
#include <mutex>
#include <thread>

#include "engine/scene/Scene.h"

namespace {

constexpr int pollMs = 200;
constexpr long okFrom = 200;
constexpr long okTo = 299;

struct Transfer {
    WebClient::Request request;
    WebClient::Ticket ticket;
    curl_slist* headers = nullptr;
    std::string body;
    bool tooLarge = false;
};

std::size_t collect(char* data, std::size_t size, std::size_t count, void* user) {
    auto& transfer = *static_cast<Transfer*>(user);
    const std::size_t bytes = size * count;
    if (transfer.body.size() + bytes > transfer.request.largestBody) {
        transfer.tooLarge = true;
        return 0;
    }
    transfer.body.append(data, bytes);
    return bytes;
}

std::atomic<int> openedConnections{0};

curl_socket_t openSocket(void* /*user*/, curlsocktype /*purpose*/, curl_sockaddr* address) {
    openedConnections.fetch_add(1);
    return socket(address->family, address->socktype, address->protocol);
}

class Worker {
public:
    ~Worker() { stop(); }

    void add(WebClient::Request request, WebClient::Ticket ticket) {
        {
            std::lock_guard hold(lock_);
            if (stopped_) {
                ticket->finish({false, 0, {}, "stopped"});
                return;
            }
            if (!thread_.joinable()) start();
            incoming_.push_back({std::move(request), std::move(ticket)});
            // Under the lock, so that the handle cannot be cleaned up meanwhile.
            curl_multi_wakeup(multi_);
        }
    }

    void stop() {
        {
            std::lock_guard hold(lock_);
            if (stopped_) return;
            stopped_ = true;
            if (!thread_.joinable()) return;
            curl_multi_wakeup(multi_);
        }
        thread_.join();
        curl_multi_cleanup(multi_);
        multi_ = nullptr;
    }

private:
    void start() {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        multi_ = curl_multi_init();
        thread_ = std::thread([this] { run(); });
    }

    void run() {
        while (true) {
            if (!takeIncoming()) break;
            int running = 0;
            curl_multi_perform(multi_, &running);
            finishDone();
            curl_multi_poll(multi_, nullptr, 0, pollMs, nullptr);
        }
        for (auto& [easy, transfer] : transfers_) {
            curl_multi_remove_handle(multi_, easy);
            finish(easy, *transfer, CURLE_ABORTED_BY_CALLBACK);
        }
        transfers_.clear();
        std::lock_guard hold(lock_);
        for (auto& [request, ticket] : incoming_) ticket->finish({false, 0, {}, "stopped"});
        incoming_.clear();
    }

    /// False once stopped.
    bool takeIncoming() {
        std::deque<std::pair<WebClient::Request, WebClient::Ticket>> taken;
        {
            std::lock_guard hold(lock_);
            if (stopped_) return false;
            taken.swap(incoming_);
        }
        for (auto& [request, ticket] : taken) begin(std::move(request), std::move(ticket));
        return true;
    }

    void begin(WebClient::Request request, WebClient::Ticket ticket) {
        auto transfer = std::make_unique<Transfer>(Transfer{std::move(request), std::move(ticket)});
        CURL* easy = curl_easy_init();
        const WebClient::Request& r = transfer->request;
        curl_easy_setopt(easy, CURLOPT_URL, r.url.c_str());
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L);
        curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        // A name lookup runs on a thread of the library's own that cannot be cut short. Without this, ending a
        // transfer whose lookup is stuck (a time-out, or quitting) waits for the lookup, and the game would hang.
        curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);
        curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, r.timeoutMs);
        curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, r.timeoutMs);
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, collect);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, transfer.get());
        curl_easy_setopt(easy, CURLOPT_OPENSOCKETFUNCTION, openSocket);
        curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");
        for (const std::string& header : r.headers)
            transfer->headers = curl_slist_append(transfer->headers, header.c_str());
        if (transfer->headers) curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer->headers);
        if (!r.postBody.empty()) {
            curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE, static_cast<long>(r.postBody.size()));
            curl_easy_setopt(easy, CURLOPT_POSTFIELDS, r.postBody.data());
        }
        curl_multi_add_handle(multi_, easy);
        transfers_.emplace(easy, std::move(transfer));
    }

    void finishDone() {
        int left = 0;
        while (CURLMsg* message = curl_multi_info_read(multi_, &left)) {
            if (message->msg != CURLMSG_DONE) continue;
            CURL* easy = message->easy_handle;
            const CURLcode code = message->data.result;
            curl_multi_remove_handle(multi_, easy);
            auto found = transfers_.find(easy);
            finish(easy, *found->second, code);
            transfers_.erase(found);
        }
    }

    static void finish(CURL* easy, Transfer& transfer, CURLcode code) {
        WebClient::Answer answer;
        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &answer.status);
        if (code == CURLE_OK) {
            answer.succeeded = answer.status >= okFrom && answer.status <= okTo;
            if (!answer.succeeded) answer.error = "status " + std::to_string(answer.status);
        } else {
            answer.error = transfer.tooLarge ? "the answer is too large" : curl_easy_strerror(code);
        }
        answer.body = std::move(transfer.body);
        curl_slist_free_all(transfer.headers);
        curl_easy_cleanup(easy);
        transfer.ticket->finish(std::move(answer));
    }

    std::mutex lock_;
    bool stopped_ = false;
    std::deque<std::pair<WebClient::Request, WebClient::Ticket>> incoming_;
    std::thread thread_;
    CURLM* multi_ = nullptr;
    std::map<CURL*, std::unique_ptr<Transfer>> transfers_;
};

Worker& worker() {
    static Worker instance;
    static const bool stopsAtExit = [] {
        Scene::onQuitting.subscribeForever([] { worker().stop(); });
        return true;
    }();
    (void)stopsAtExit;
    return instance;
}

}  // namespace

void WebClient::Pending::finish(Answer answer) {
    answer_ = std::move(answer);
    done_.store(true, std::memory_order_release);
}

WebClient::Ticket WebClient::send(Request request) {
    auto ticket = std::make_shared<Pending>();
    worker().add(std::move(request), ticket);
    return ticket;
}

Wait WebClient::until(const Ticket& ticket) {
    return Wait([ticket] { return ticket->done(); });
}

void WebClient::shutdown() {
    worker().stop();
}

int WebClient::connectionsOpened() {
    return openedConnections.load();
}
