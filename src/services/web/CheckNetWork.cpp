#include "services/web/CheckNetWork.h"

#include <algorithm>
#include <vector>

#include "engine/core/Config.h"
#include "services/web/WebClient.h"

namespace {

constexpr long probeTimeoutMs = 3000;
// A home page is far smaller; more than this is no answer we asked for.
constexpr std::size_t largestProbeBody = 4 << 20;

WebClient::Ticket probe(const std::string& url) {
    WebClient::Request request;
    request.url = url;
    request.timeoutMs = probeTimeoutMs;
    request.largestBody = largestProbeBody;
    return WebClient::send(std::move(request));
}

bool answered(const WebClient::Ticket& ticket) {
    const WebClient::Answer& answer = ticket->answer();
    return answer.succeeded && !answer.body.empty();
}

}  // namespace

Routine CheckNetWork::GetCheckNetWork(std::function<void(bool)> callback) {
    const std::vector<std::string> sites = Config::texts("network.probes");
    if (sites.empty()) {
        co_await nextFrame();
        if (callback) callback(true);
        co_return;
    }
    std::vector<WebClient::Ticket> tickets;
    tickets.reserve(sites.size());
    for (const std::string& site : sites) tickets.push_back(probe(site));
    for (const auto& ticket : tickets) co_await WebClient::until(ticket);
    const bool reachable = std::ranges::any_of(tickets, answered);
    if (callback) callback(reachable);
}

Routine CheckNetWork::CheckWebsite(std::string url, std::function<void(bool)> callback) {
    WebClient::Ticket ticket = probe(url);
    co_await WebClient::until(ticket);
    if (callback) callback(answered(ticket));
}
