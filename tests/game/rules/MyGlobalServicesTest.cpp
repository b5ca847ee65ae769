/*
 * Checks the rules that decide when the game calls on its services or picks by device: adverts and
 * network checks as fish merge, the music for each seat, and the screen size that makes a tablet.
 * The advert and network calls are replaced by callbacks that write the number of the current
 * merge into heard, so a case reads as a list of what was asked and when.
 */
#include <gmock/gmock.h>

#include <fmt/format.h>

#include <set>

#include "framework/widgets/ScreenSize.h"
#include "game/ServiceCalls.h"
#include "game/rules/MatchType.h"
#include "game/rules/MyGlobal.h"
#include "support/RulesProfile.h"

namespace {

using namespace testing;

class MyGlobalServicesTest : public RulesProfile {
protected:
    MyGlobalServicesTest() {
        load();
        MyGlobal::StatisticsTenCount = 0;
        ServiceCalls::showInterstitial = [this] { heard.push_back(fmt::format("advert {}", mergeNumber)); };
        // Answers at once, inside the call, so no case has to wait for the network.
        ServiceCalls::checkNetwork = [this](const std::function<void(bool)>& answer) {
            heard.push_back(fmt::format("check {}", mergeNumber));
            answer(true);
        };
    }
    // The callbacks hold this fixture's address and must not outlive it.
    ~MyGlobalServicesTest() override {
        ServiceCalls::showInterstitial = {};
        ServiceCalls::checkNetwork = {};
    }

    /// What the merges numbered 1 to `merges` ask of the services, those in `newFish` having made a new fish.
    std::vector<std::string> mergeTimes(int merges, const std::set<int>& newFish) {
        for (mergeNumber = 1; mergeNumber <= merges; ++mergeNumber) {
            MyGlobal::GetComposePlayInsert(newFish.contains(mergeNumber));
        }
        // Hands the list over and leaves it empty for the next case.
        return std::exchange(heard, {});
    }

    // A member and not a local of mergeTimes, because the callbacks read it while a merge is being
    // counted.
    int mergeNumber = 0;
    std::vector<std::string> heard;
};

TEST_F(MyGlobalServicesTest, MergesFreshenTheNetworkAtTheNinthAndAskForAnAdvertAtTheTenth) {
    enum Perk { None, Vip, Svip };
    const struct {
        int highestFish;
        int starLevel;
        Perk perk;
        std::set<int> newFish;
        std::vector<std::string> heard;
    } cases[] = {
        {3, 299, None, {}, {"check 9", "advert 10", "check 19", "advert 20"}},
        // A new fish asks at once and the count goes on.
        {3, 0, None, {5}, {"advert 5", "check 9", "advert 10", "check 19", "advert 20"}},
        // No adverts for a player with two fish, from star level 300 or with a perk; the network is still freshened.
        {2, 0, None, {5}, {"check 9", "check 19"}},
        {3, 300, None, {5}, {"check 9", "check 19"}},
        {3, 0, Vip, {5}, {"check 9", "check 19"}},
        {3, 0, Svip, {}, {"check 9", "check 19"}},
    };
    // Turns star levels into the experience the user stores: 299 becomes 29900, the last level
    // with adverts in these cases, and 300 becomes 30000.
    constexpr int expPerStar = 100;
    for (const auto& c : cases) {
        // The count carries on between calls, so each case must start it from zero for the checks
        // to fall on merges 9 and 19.
        MyGlobal::StatisticsTenCount = 0;
        user.setCurremtMaxRoleId(c.highestFish);
        user.setSegmentExp(c.starLevel * expPerStar);
        user.setIsBuyVip(c.perk == Vip);
        user.setIsBuySvip(c.perk == Svip);
        EXPECT_THAT(mergeTimes(20, c.newFish), ElementsAreArray(c.heard))
            << "highest fish " << c.highestFish << ", star level " << c.starLevel << ", perk " << c.perk;
    }
}

TEST_F(MyGlobalServicesTest, BattleAndLobbyMusicEachAlternateOnACounterOfTheirOwn) {
    // Battle and Party share one counter, Lobby and Carnival the other, so a Party after a Battle
    // gets the second track. Survival has one track and does not advance the lobby's counter:
    // Carnival still gets main_2 after it.
    const std::pair<int, const char*> plays[] = {
        {MusicSeat::Battle, "BgMusic_battle_1"}, {MusicSeat::Party, "BgMusic_battle_2"},
        {MusicSeat::Lobby, "BgMusic_main_1"},    {MusicSeat::Battle, "BgMusic_battle_1"},
        {MusicSeat::Survival, "BgMusic_live_1"}, {MusicSeat::Carnival, "BgMusic_main_2"},
        {MusicSeat::Survival, "BgMusic_live_1"}, {MusicSeat::Lobby, "BgMusic_main_1"},
    };
    for (const auto& [seat, track] : plays) EXPECT_EQ(MyGlobal::GetBgMusic(seat), track) << "seat " << seat;
}

TEST_F(MyGlobalServicesTest, ATabletHasAScreenOfSevenInchesOrMore) {
    // The size is the diagonal in pixels divided by the density: 1920 by 1080 has a diagonal of
    // about 2203, and 2203 / 320 is 6.9. A height of 0 makes the last diagonal exactly 700, which
    // tests the limit itself.
    const struct {
        glm::ivec2 pixels;
        float dpi;
        bool tablet;
    } screens[] = {
        {{1920, 1080}, 320, false},  // 6.9 inches
        {{1920, 1080}, 300, true},   // 7.3 inches
        {{700, 0}, 100, true},       // 7 exactly
    };
    for (const auto& s : screens) EXPECT_EQ(ScreenSize::isLarge(s.pixels, s.dpi), s.tablet) << s.dpi << " dpi";
    EXPECT_FALSE(MyGlobal::getFlatAdaptation()) << "the desktop reports a phone's density";
}

}  // namespace
