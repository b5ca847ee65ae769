#include <gmock/gmock.h>

#include "LoopbackServer.h"
#include "ServiceFrames.h"
#include "engine/core/Config.h"
#include "engine/core/Log.h"
#include "services/cloud/CloudGameCenter.h"
#include "services/standins/StandInThread.h"
#include "services/standins/StandIns.h"
#include "services/web/RealNameAuth.h"

namespace {

TEST(ServicesSecrets, NamesNumbersTokensAndKeysReachNoLog) {
    std::vector<std::string> lines;
    Log::setListener([&](const std::string& line) { lines.push_back(line); });
    Log::setEnabled(true);
    // Three ways to fail: text that is no JSON, an error code, and a sound answer that reports no
    // match.
    for (const char* answer : {"{broken", R"({"error_code":40})", R"({"error_code":0,"result":{"isok":false}})"}) {
        LoopbackServer server([&](httplib::Server& s) {
            s.Post(RealNameAuth::ServicePath, [answer](const httplib::Request&, httplib::Response& r) {
                r.set_content(answer, "application/json");
            });
        });
        Config::overlayText("{\"identityCheck\":{\"address\":\"" + server.url("") + "\",\"code\":\"APPCODE c0ffee\"}}");
        bool done = false;
        RoutineHost::make().run(RealNameAuth::UpdateAuthInfo("Secret Name", "SECRETCARD", [&] { done = true; }));
        ASSERT_TRUE(runFramesUntil([&] { return done; }));
    }

    Config::overlayText(R"({"signIn":{"account":"SecretAccount","clientId":"CLIENTSECRET"}})");
    StandIns::install(StandIns::Pace::Free);
    CloudGameCenter center;
    center.Init(false);
    // The condition never holds, so this simply runs 20 frames, at least 100 ms.
    runFramesUntil([&] { return false; }, 20);
    std::vector<StatusCodes> answers;
    center.Authenticate([&](StatusCodes status) { answers.push_back(status); });
    center.OnSignIn(16, "TOKENSECRET");
    center.OnSignIn(0, "TOKENSECRET");
    runFramesUntil([&] {
        StandInThread::instance().drain();
        return answers.size() >= 3;
    });
    EXPECT_THAT(answers, testing::Contains(StatusCodes::Canceled));
    StandInThread::instance().stop();

    // With no lines captured, the search below would pass without having examined anything.
    EXPECT_FALSE(lines.empty());
    for (const std::string& line : lines)
        for (const char* secret : {"Secret", "SECRET", "c0ffee"})
            EXPECT_THAT(line, testing::Not(testing::HasSubstr(secret)));
    // The listener refers to the local list, so it is removed before that list goes.
    Log::setListener(nullptr);
}

}  // namespace
