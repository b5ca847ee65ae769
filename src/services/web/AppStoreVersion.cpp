/*
 * Fetches the app's store page and takes the version from the node an XPath expression finds.
 * `GetVersion` is a coroutine that builds the address, sends the request, waits for its ticket and
 * gives the body to `versionIn`. With no host, a failed request, an empty page or no match the
 * version stays empty, and the callback is still told.
 */
#include "services/web/AppStoreVersion.h"

#include <libxml/HTMLparser.h>
#include <libxml/xpath.h>

#include <memory>

#include "engine/core/Config.h"
#include "engine/core/Log.h"
#include "services/AppInfo.h"
#include "services/web/WebClient.h"

namespace {

constexpr long pageTimeoutMs = 15000;
// 8 << 20 is 8388608 bytes, a size that also fits the `int` the parser takes.
constexpr std::size_t largestPage = 8 << 20;

// libxml2 frees each kind of object with a function of its own, hence one deleter for each.
struct FreeDocument {
    void operator()(xmlDoc* document) const { xmlFreeDoc(document); }
};
struct FreeContext {
    void operator()(xmlXPathContext* context) const { xmlXPathFreeContext(context); }
};
struct FreeObject {
    void operator()(xmlXPathObject* object) const { xmlXPathFreeObject(object); }
};

std::optional<std::string> versionIn(const std::string& page) {
    // Recovery lets the parser go on past broken markup, two flags keep it quiet about it, and the
    // last bars it from the network.
    const int options = HTML_PARSE_RECOVER | HTML_PARSE_NOERROR | HTML_PARSE_NOWARNING | HTML_PARSE_NONET;
    std::unique_ptr<xmlDoc, FreeDocument> document(
        htmlReadMemory(page.data(), static_cast<int>(page.size()), nullptr, "UTF-8", options));
    if (!document) {
        Log::error("商店页面无法解析");
        return std::nullopt;
    }
    // The order of these locals matters: they are destroyed in reverse, so the result and the
    // context go before the document they point into.
    std::unique_ptr<xmlXPathContext, FreeContext> context(xmlXPathNewContext(document.get()));
    if (!context) return std::nullopt;
    std::unique_ptr<xmlXPathObject, FreeObject> found(
        xmlXPathEvalExpression(reinterpret_cast<const xmlChar*>(AppStoreVersion::Path), context.get()));
    // A path without a match can come back with no node set or an empty one. Of several matches
    // the first in the set is taken.
    if (!found || !found->nodesetval || found->nodesetval->nodeNr < 1) return std::nullopt;
    xmlChar* text = xmlNodeGetContent(found->nodesetval->nodeTab[0]);
    if (!text) return std::nullopt;
    // Copied, because libxml2's buffer is freed next. The text is not trimmed, so spaces around
    // the version stay.
    std::string version(reinterpret_cast<const char*>(text));
    xmlFree(text);
    return version;
}

}  // namespace

std::string AppStoreVersion::pageAddress() {
    const std::string host = Config::text("store.host");
    // An empty address tells `GetVersion` to send nothing.
    if (host.empty()) return {};
    return host + "/store/apps/details?id=" + AppInfo::packageId() + "&hl=en";
}

// The first argument is not used; the page is found by the package id. Both are taken by value,
// since a reference could dangle once the coroutine is suspended.
Routine AppStoreVersion::GetVersion(std::string /*storeAppId*/,
                                    std::function<void(const std::optional<std::string>&)> callback) {
    std::optional<std::string> version;
    const std::string address = pageAddress();
    if (!address.empty()) {
        WebClient::Request request;
        request.url = address;
        request.timeoutMs = pageTimeoutMs;
        request.largestBody = largestPage;
        WebClient::Ticket ticket = WebClient::send(std::move(request));
        co_await WebClient::until(ticket);
        const WebClient::Answer& answer = ticket->answer();
        if (!answer.succeeded) {
            Log::error("读取商店页面失败: {}", answer.error);
        } else if (answer.body.empty()) {
            Log::warning("商店页面是空的");
        } else {
            version = versionIn(answer.body);
        }
    }
    if (callback) callback(version);
}
