/*
 * Tests the web services against local servers: site probes, the store page's version, the
 * identity check and the ending of requests when the game quits. Helpers overlay the configuration
 * with a local address, start a routine and run frames until its callback has come. The server has
 * to be up before its address is written into the configuration, and it must live until the answer
 * is in. Bad answers of many kinds are expected to end in a plain failure, not in a hang.
 */
#include <gmock/gmock.h>

#include <optional>
#include <stdexcept>

#include "LoopbackServer.h"
#include "ServiceFrames.h"
#include "engine/core/Config.h"
#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "services/web/AppStoreVersion.h"
#include "services/web/CheckNetWork.h"
#include "services/web/RealNameAuth.h"
#include "services/web/WebClient.h"
#include "support/StorePage.h"

namespace {

// 9 MiB, or 9,437,184 characters, served both as a probed site and as a store page; each must turn
// it down.
const std::string hugeBody(9 << 20, 'x');

void routes(httplib::Server& server) {
    server.Get("/ok",
               [](const httplib::Request&, httplib::Response& r) { r.set_content("<html>hi</html>", "text/html"); });
    // The status is still 200 here, so only the missing body can make the probe fail.
    server.Get("/empty", [](const httplib::Request&, httplib::Response& r) { r.set_content("", "text/html"); });
    server.Get("/error", [](const httplib::Request&, httplib::Response& r) {
        r.status = 500;
        r.set_content("broken", "text/plain");
    });
    server.Get("/huge", [](const httplib::Request&, httplib::Response& r) { r.set_content(hugeBody, "text/plain"); });
    // Leads to the good page, so a client that followed redirects would wrongly count as a success
    // in the table below.
    server.Get("/moved", [](const httplib::Request&, httplib::Response& r) { r.set_redirect("/ok"); });
}

// Quotes a text for use in JSON. Only double quotes are escaped, so the text must hold no
// backslashes or control characters; the addresses passed here have none.
std::string json(const std::string& text) {
    std::string out;
    for (char c : text) out += c == '"' ? std::string("\\\"") : std::string(1, c);
    return "\"" + out + "\"";
}

// Writes the sites into the configuration as the list to probe, runs the whole network check and
// returns its verdict. Sites a and b become ["a","b"], and no sites become []. A check that never
// answers fails the test and returns false.
bool probe(const std::vector<std::string>& sites) {
    Config::overlayText("{\"network\":{\"probes\":[" + [&] {
        std::string list;
        for (const auto& site : sites) list += (list.empty() ? "" : ",") + json(site);
        return list;
    }() + "]}}");
    // Empty until the callback comes, which keeps "no answer yet" apart from "not reachable".
    std::optional<bool> answer;
    RoutineHost::make().run(CheckNetWork::GetCheckNetWork([&](bool reachable) { answer = reachable; }));
    EXPECT_TRUE(runFramesUntil([&] { return answer.has_value(); }));
    return answer.value_or(false);
}

TEST(ServicesWebChecks, EveryKindOfBadAnswerFailsAProbe) {
    LoopbackServer server(routes);
    struct Case {
        std::string site;
        bool reachable;
    };
    const std::vector<Case> cases = {
        {server.url("/ok"), true},     {LoopbackServer::refusing(), false}, {server.url("/error"), false},
        {server.url("/empty"), false}, {server.url("/huge"), false},        {server.url("/moved"), false},
        {"ftp://127.0.0.1/", false},
    };
    for (const Case& each : cases) {
        std::optional<bool> answer;
        RoutineHost::make().run(CheckNetWork::CheckWebsite(each.site, [&](bool ok) { answer = ok; }));
        // Stops at the first site that gets no answer, since reading the empty optional below
        // would be undefined.
        ASSERT_TRUE(runFramesUntil([&] { return answer.has_value(); })) << each.site;
        EXPECT_EQ(*answer, each.reachable) << each.site;
    }
}

TEST(ServicesWebChecks, OneAnsweringSiteOfThreeIsEnough) {
    LoopbackServer server(routes);
    // The good site stands last, so failures before it must not settle the verdict.
    EXPECT_TRUE(probe({LoopbackServer::refusing(), server.url("/error"), server.url("/ok")}));
    EXPECT_FALSE(probe({LoopbackServer::refusing(), server.url("/empty"), server.url("/huge")}));
}

TEST(ServicesWebChecks, AProbeThatNeverAnswersTimesOut) {
    LoopbackServer server(routes);
    // "/slow" would send a good answer after 20 seconds, so a false verdict has to come from a
    // timeout before that.
    EXPECT_FALSE(probe({server.url("/slow"), server.url("/empty")}));
}

TEST(ServicesWebChecks, WithNoSitesTheNetworkCountsAsReachableAndNothingIsOpened) {
    // Taken first and compared at the end, so that one count covers both the probe and the version
    // request.
    const int openedBefore = WebClient::connectionsOpened();
    EXPECT_TRUE(probe({}));
    // The outer optional tells that the callback came, the inner one whether it brought a version.
    std::optional<std::optional<std::string>> version;
    RoutineHost::make().run(AppStoreVersion::GetVersion("", [&](const auto& found) { version = found; }));
    ASSERT_TRUE(runFramesUntil([&] { return version.has_value(); }));
    EXPECT_FALSE(version->has_value());
    EXPECT_EQ(WebClient::connectionsOpened(), openedBefore);
}

// Serves the page at the path and returns the version found, or nothing. Each call has a server of
// its own on a new port, so the host is written into the configuration anew.
std::optional<std::string> storeVersion(const std::string& page, const std::string& path = "/store/apps/details") {
    LoopbackServer server([&](httplib::Server& s) {
        s.Get(path, [page](const httplib::Request& request, httplib::Response& r) {
            // Any other id or language gets a 404, so a version coming back also proves that the
            // query was right.
            if (request.get_param_value("id") != "com.gulpmaw.game" || request.get_param_value("hl") != "en") {
                r.status = 404;
                return;
            }
            r.set_content(page, "text/html");
        });
    });
    Config::overlayText("{\"store\":{\"host\":" + json(server.url("")) + "}}");
    std::optional<std::optional<std::string>> version;
    // The route accepts one fixed id, so finding a version shows that this argument is not the id
    // sent.
    RoutineHost::make().run(AppStoreVersion::GetVersion("ignored", [&](const auto& found) { version = found; }));
    EXPECT_TRUE(runFramesUntil([&] { return version.has_value(); }));
    return version.value_or(std::nullopt);
}

TEST(ServicesWebChecks, TheStorePageGivesTheVersionAtItsPathOnly) {
    EXPECT_EQ(storeVersion(storePage("1.4.2")), "1.4.2");
    // The number is in the page but not where the version belongs, so it must not be picked up.
    EXPECT_EQ(storeVersion("<html><body><div><span>1.4.2</span></div></body></html>"), std::nullopt);
    EXPECT_EQ(storeVersion("<<<>>&&<c-wiz"), std::nullopt);
    std::vector<std::string> log;
    // Listens around the empty page alone, so the warning found below belongs to that case.
    Log::setListener([&](const std::string& line) { log.push_back(line); });
    EXPECT_EQ(storeVersion(""), std::nullopt);
    Log::setListener(nullptr);
    EXPECT_THAT(log, testing::Contains(testing::StartsWith(Log::warningMark)));
    EXPECT_EQ(storeVersion(hugeBody), std::nullopt);
    // The page is sound but served elsewhere, so the request meets a 404.
    EXPECT_EQ(storeVersion(storePage("1.4.2"), "/elsewhere"), std::nullopt);

    Config::overlayText("{\"store\":{\"host\":" + json(LoopbackServer::refusing()) + "}}");
    std::optional<std::optional<std::string>> version;
    RoutineHost::make().run(AppStoreVersion::GetVersion("", [&](const auto& found) { version = found; }));
    ASSERT_TRUE(runFramesUntil([&] { return version.has_value(); }));
    EXPECT_EQ(*version, std::nullopt);
}

// Runs one identity check against a server that gives this answer, and returns the verdict held
// afterwards.
int identityVerdict(const std::function<void(const httplib::Request&, httplib::Response&)>& answer) {
    LoopbackServer server([&](httplib::Server& s) { s.Post(RealNameAuth::ServicePath, answer); });
    Config::overlayText("{\"identityCheck\":{\"address\":" + json(server.url("")) + ",\"code\":\"APPCODE 0123\"}}");
    // Clears the verdict of an earlier call; otherwise the Adult of the first check could show up
    // in the failing ones.
    Settings::removeAll();
    bool called = false;
    RoutineHost::make().run(RealNameAuth::UpdateAuthInfo("Li Lei", "1101&05", [&] { called = true; }));
    EXPECT_TRUE(runFramesUntil([&] { return called; }));
    return RealNameAuth::isNonage();
}

// An answer that reports a match, with the birthday put in unchanged. The failing cases reuse it,
// so that only their status or size is at fault.
std::string verified(const std::string& birthday) {
    return R"({"error_code":0,"result":{"realname":"x","idcard":"y","isok":true,"IdCardInfor":{"birthday":")" +
           birthday + R"("}}})";
}

TEST(ServicesWebChecks, TheIdentityCheckStoresAVerdictOnlyForAMatch) {
    std::string body;
    std::string authorization;
    EXPECT_EQ(identityVerdict([&](const httplib::Request& request, httplib::Response& r) {
                  body = request.body;
                  authorization = request.get_header_value("Authorization");
                  r.set_content(verified("1990-01-02"), "application/json");
              }),
              RealNameAuth::Adult);
    // The & in the number and the space in the name must arrive as %26 and %20; a bare & would
    // start another form field.
    EXPECT_EQ(body, "cardNo=1101%2605&realName=Li%20Lei");
    EXPECT_EQ(authorization, "APPCODE 0123");

    const auto answering = [](int status, const std::string& text) {
        // Holds copies, because the handler is used after this call has returned.
        return [status, text](const httplib::Request&, httplib::Response& r) {
            r.status = status;
            r.set_content(text, "application/json");
        };
    };
    // Each case spoils one thing. The long one puts 102,400 spaces before a matching answer;
    // leading blanks are legal in JSON, so only its size can fail it.
    for (const auto& failing :
         {answering(500, verified("1990-01-02")), answering(200, R"({"error_code":3})"),
          answering(200, R"({"error_code":0,"result":{"isok":false}})"), answering(200, "{not json"),
          answering(200, ""), answering(200, std::string(100 << 10, ' ') + verified("1990-01-02")),
          // Fields of the wrong type count as absent.
          answering(200, R"({"error_code":"0","result":{"isok":true,"IdCardInfor":{"birthday":"1990-01-02"}}})"),
          answering(200, R"({"error_code":0,"result":{"isok":"yes","IdCardInfor":{"birthday":"1990-01-02"}}})"),
          answering(200, R"({"error_code":0,"result":{"isok":true,"IdCardInfor":{"birthday":19900102}}})"),
          answering(200, R"({"error_code":0,"result":[true]})")}) {
        EXPECT_EQ(identityVerdict(failing), RealNameAuth::Unknown);
    }

    // No verdict needs clearing here, as the last failing case emptied the settings and stored
    // none.
    Config::overlayText("{\"identityCheck\":{\"address\":" + json(LoopbackServer::refusing()) + "}}");
    bool called = false;
    RoutineHost::make().run(RealNameAuth::UpdateAuthInfo("Li Lei", "110105", [&] { called = true; }));
    ASSERT_TRUE(runFramesUntil([&] { return called; }));
    EXPECT_EQ(RealNameAuth::isNonage(), RealNameAuth::Unknown);
}

TEST(ServicesWebChecks, QuittingWithARequestUnderWayEndsIt) {
    LoopbackServer server(routes);
    WebClient::Request request;
    request.url = server.url("/slow");
    const WebClient::Ticket ticket = WebClient::send(request);
    // No frame runs between quitting and the checks, so quitting itself has to finish the ticket.
    Scene::quit();
    EXPECT_TRUE(ticket->done());
    EXPECT_FALSE(ticket->answer().succeeded);
    // A request sent after quitting must have failed already when send returns.
    EXPECT_FALSE(WebClient::send(request)->answer().succeeded);
}

/// A port on 127.0.0.1 that takes connections into its queue and never reads or answers them.
struct SilentPort {
    // Binds with port 0, so the system picks a free port, which is then read back for the address.
    SilentPort() {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (bind(listening, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0)
            throw std::runtime_error("found no free loopback port");
        // The system completes connections for the queue without an accept, so clients connect and
        // then wait. The queue of 8 is ample for the one probe and three requests below.
        listen(listening, 8);
        socklen_t length = sizeof address;
        getsockname(listening, reinterpret_cast<sockaddr*>(&address), &length);
        url = "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + "/";
    }
    ~SilentPort() { close(listening); }

    // Opened by its initialiser, so the socket exists before the constructor's body binds it.
    int listening = socket(AF_INET, SOCK_STREAM, 0);
    std::string url;
};

TEST(ServicesWebChecks, APortThatNeverAnswersFailsTheProbeAndQuittingEndsWhatIsUnderWay) {
    SilentPort silent;
    EXPECT_FALSE(probe({silent.url}));

    WebClient::Request request;
    request.url = silent.url;
    // A minute is far longer than the 20 frames run below, so it is quitting that ends these
    // requests and not their timeout.
    request.timeoutMs = 60000;
    std::vector<WebClient::Ticket> tickets;
    tickets.reserve(3);
    for (int i = 0; i < 3; ++i) tickets.push_back(WebClient::send(request));
    // Let the connections be made, so that quitting finds them under way.
    runFramesUntil([] { return false; }, 20);
    Scene::quit();
    for (const WebClient::Ticket& ticket : tickets) {
        ASSERT_TRUE(ticket->done());
        EXPECT_FALSE(ticket->answer().succeeded);
    }
}

}  // namespace
