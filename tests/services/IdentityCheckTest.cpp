/*
 * Checks the identity check from its parts up to the window: the verdict from a birthday, the
 * daily reset of the play time, the reading of the service's answer, and the whole way from a
 * button press to the lobby. For the last one a loopback server plays the service, and a recording
 * GameLink notes what the window asks of the game.
 */
#include <gmock/gmock.h>

#include <fmt/format.h>
#include <cstdlib>

#include "LoopbackServer.h"
#include "ServiceFrames.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/Label.h"
#include "engine/core/Config.h"
#include "engine/core/Settings.h"
#include "engine/core/WallClock.h"
#include "engine/platform/GameWindow.h"
#include "engine/scene/Template.h"
#include "services/GameLink.h"
#include "services/web/IdRequestResult.h"
#include "services/web/RealNameAuth.h"
#include "services/web/UIrenzhen.h"

namespace {

// Takes the date without its time of day and pads month and day to two digits, as in "2009-03-05".
std::string birthdayDaysBefore(const DateTime& now, int days) {
    const DateTime born = now.date().plusDays(-days);
    return fmt::format("{}-{:02}-{:02}", born.year(), born.month(), born.day());
}

TEST(ServicesIdentityCheck, EighteenYearsOfDaysMakeAnAdult) {
    const DateTime now(2027, 3, 1, 10, 0, 0);
    // The limit is 18 times 365 days, without leap days. Seen from 2027-03-01, a birthday on
    // 2009-03-05 is 6570 days back and counts as adult, four days before the eighteenth birthday;
    // 2009-03-06 is 6569 days back and does not.
    EXPECT_EQ(RealNameAuth::verdictFor(birthdayDaysBefore(now, 6570), now), RealNameAuth::Adult);
    EXPECT_EQ(RealNameAuth::verdictFor(birthdayDaysBefore(now, 6569), now), RealNameAuth::Nonage);
    // A date that is cut short, out of range or followed by more text gives Unknown, which is kept
    // apart from Nonage.
    for (const char* unreadable : {"", "2001", "2001-02", "2001-13-01", "x-01-01", "2001-01-01-", "2001-1-x"})
        EXPECT_EQ(RealNameAuth::verdictFor(unreadable, now), RealNameAuth::Unknown) << unreadable;
}

TEST(ServicesIdentityCheck, ThePlayTimeIsResetOnALaterDayOfTheYearOnly) {
    setenv("TZ", "UTC", 1);
    tzset();
    const auto resetBetween = [](DateTime last, DateTime now) {
        // The last reset is stored as Unix seconds in text form. With the time zone set to UTC the
        // conversion is the same on any machine.
        Settings::setString(RealNameAuth::LAST_RESET_TIME_KEY, std::to_string(last.unixFromLocal()));
        // A value other than zero shows whether Init reset it, and 125.5 is exact in a float, so
        // it can be compared with ==.
        RealNameAuth::setPlayTime(125.5f);
        WallClock::set(now);
        RealNameAuth::Init();
        return RealNameAuth::playTime() == 0;
    };
    // The day of the year is what counts: 364 to 365 resets. From December 31 to January 1 it
    // falls from 365 to 1, so the play time is kept, as it is within May 3, day 123.
    EXPECT_TRUE(resetBetween(DateTime(2026, 12, 30, 23), DateTime(2026, 12, 31, 1)));
    EXPECT_FALSE(resetBetween(DateTime(2026, 12, 31, 1), DateTime(2027, 1, 1, 9)));
    EXPECT_FALSE(resetBetween(DateTime(2027, 5, 3, 1), DateTime(2027, 5, 3, 23)));
    EXPECT_EQ(RealNameAuth::playTime(), 125.5f);
}

TEST(ServicesIdentityCheck, TheAnswerIsReadFieldByFieldAndAWrongTypeCountsAsAbsent) {
    // The key "IdCardInfor" is spelled as the reader expects it; another spelling would leave the
    // card empty.
    const auto full = IdRequestResult::read(R"({"error_code":0,"result":{"realname":"A","idcard":"B","isok":true,
        "IdCardInfor":{"province":"P","city":"C","district":"D","area":"R","sex":"F","birthday":"2001-02-03"}}})");
    ASSERT_TRUE(full);
    EXPECT_EQ(full->errorCode, 0);
    EXPECT_TRUE(full->result.isOk);
    EXPECT_EQ(full->result.realName + full->result.idCard, "AB");
    const IdCardInfo& card = full->result.cardInfo;
    EXPECT_EQ(card.province + card.city + card.district + card.area + card.sex, "PCDRF");
    EXPECT_EQ(card.birthday, "2001-02-03");

    const auto odd = IdRequestResult::read(
        R"({"error_code":"0","result":{"realname":7,"isok":"yes","IdCardInfor":{"birthday":20010203}}})");
    ASSERT_TRUE(odd);
    // The text "0" is not taken for the number 0. An absent code stays distinct from a code of
    // zero, and "yes" does not count as true.
    EXPECT_EQ(odd->errorCode, std::nullopt);
    EXPECT_FALSE(odd->result.isOk);
    EXPECT_EQ(odd->result.realName, "");
    EXPECT_EQ(odd->result.cardInfo.birthday, "");
    // Cut down to a 32-bit integer, 4294967296 and 0.5 would both become 0, the code that a good
    // answer carries. They have to read as absent instead.
    for (const char* outOfRange : {R"({"error_code":4294967296})", R"({"error_code":0.5})", R"({"error_code":null})"})
        EXPECT_EQ(IdRequestResult::read(outOfRange)->errorCode, std::nullopt) << outOfRange;
    // An array at the top level or a text that breaks off gives no result at all, unlike an object
    // with odd fields.
    EXPECT_FALSE(IdRequestResult::read("[0]"));
    EXPECT_FALSE(IdRequestResult::read("{\"error_code\":0"));
}

// Notes toasts and the step to the lobby in one list, so a test sees both what happened and in
// which order.
struct Lobby : GameLink {
    void showToast(const std::string& key) override { shown.push_back("toast " + key); }
    void showLobbyAfterIdentityCheck() override { shown.push_back("lobby"); }
    std::vector<std::string> shown;
};

TEST(ServicesIdentityCheck, TheWindowLeadsToTheLobbyOnceAVerdictIsStoredAndStaysOpenOtherwise) {
    GameWindow::requireContext();
    startTexts();
    Lobby lobby;
    GameLink::install(&lobby);
    // Atomic because the server's handler reads it on another thread while the test changes it.
    std::atomic<bool> matches{false};
    LoopbackServer server([&](httplib::Server& s) {
        s.Post(RealNameAuth::ServicePath, [&](const httplib::Request&, httplib::Response& r) {
            r.set_content(matches.load()
                              ? R"({"error_code":0,"result":{"isok":true,"IdCardInfor":{"birthday":"2015-06-01"}}})"
                              : R"({"error_code":0,"result":{"isok":false}})",
                          "application/json");
        });
    });
    Config::overlayText("{\"identityCheck\":{\"address\":\"" + server.url("") + "\"}}");
    Node& canvas = Node::create("Canvas");
    canvas.add<Canvas>();
    auto& window = Template::require("UIWindow/UIrenzhen").instantiate(&canvas).get<UIrenzhen>();
    window.show();
    // Types a name and a number, presses the button and runs frames until the link hears
    // something. The list is cleared before the press, so an earlier entry cannot end the wait;
    // false means that nothing came in time.
    const auto verify = [&] {
        window.child<InputField>("Window/NameInput").setText("Han Meimei");
        window.child<InputField>("Window/IdInput").setText("110105201506010000");
        lobby.shown.clear();
        window.child<Button>("Window/RenzhengBtn").onClick.raise();
        return runFramesUntil([&] { return !lobby.shown.empty(); });
    };

    const auto hint = [&](const char* field) -> Label& {
        return window.child<Label>(std::string("Window/") + field + "/Placeholder");
    };
    EXPECT_EQ(hint("NameInput").text(), "Enter your legal name...");
    // Emptying the hints first proves that the failed check puts them back, and not merely that
    // they were never touched.
    hint("NameInput").setText("");
    hint("IdInput").setText("");
    // The server answers with error code 0 but "isok" false: the request went through, yet the
    // person was not confirmed.
    ASSERT_TRUE(verify());
    EXPECT_THAT(lobby.shown, testing::ElementsAre("toast ui_Prompt_28"));
    EXPECT_TRUE(window.IsShow());
    // The hints come back; what was typed stays to be mended.
    EXPECT_EQ(hint("NameInput").text(), "Enter your legal name...");
    EXPECT_EQ(hint("IdInput").text(), "Enter your ID card number...");
    EXPECT_EQ(window.child<InputField>("Window/NameInput").text(), "Han Meimei");
    EXPECT_EQ(window.child<InputField>("Window/IdInput").text(), "110105201506010000");

    // The same window is used again, so a failed attempt must leave it able to send another.
    matches = true;
    ASSERT_TRUE(verify());
    EXPECT_THAT(lobby.shown, testing::ElementsAre("lobby"));
    EXPECT_FALSE(window.IsShow());
    // A minor is let into the lobby as well: what opens the way is that a verdict exists, and the
    // birthday decides which. isNonage returns the verdict, not a bool.
    EXPECT_EQ(RealNameAuth::isNonage(), RealNameAuth::Nonage);
    // `lobby` is a local of this test, so the global link must let go of it.
    GameLink::install(nullptr);
}

}  // namespace
