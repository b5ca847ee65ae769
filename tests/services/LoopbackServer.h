#pragma once

#include <httplib.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>

/// A web server on 127.0.0.1 for the length of a test. "/slow" answers only when the test ends.
class LoopbackServer {
public:
    explicit LoopbackServer(const std::function<void(httplib::Server&)>& routes) {
        routes(server);
        // One request a connection, so that stopping does not wait for idle ones.
        server.set_keep_alive_max_count(1);
        server.Get("/slow", [this](const httplib::Request&, httplib::Response& response) {
            std::unique_lock hold(lock_);
            released_.wait_for(hold, std::chrono::seconds(20), [this] { return ending_; });
            response.set_content("late", "text/plain");
        });
        port = server.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server.listen_after_bind(); });
        // A stop that comes before the server runs is lost, and the listening thread would never end.
        while (!server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~LoopbackServer() {
        {
            std::lock_guard hold(lock_);
            ending_ = true;
        }
        released_.notify_all();
        server.stop();
        thread_.join();
    }

    std::string url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port) + path; }

    /// An address where nothing listens.
    static std::string refusing() {
        const int probe = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        const bool bound = bind(probe, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
                           getsockname(probe, reinterpret_cast<sockaddr*>(&address), &length) == 0;
        close(probe);
        if (!bound) throw std::runtime_error("found no free loopback port");
        return "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + "/";
    }

    httplib::Server server;
    int port = 0;

private:
    std::mutex lock_;
    std::condition_variable released_;
    bool ending_ = false;
    std::thread thread_;
};
