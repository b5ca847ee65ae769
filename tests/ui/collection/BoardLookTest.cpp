/*
 * Drives the merge board through its fixture and checks what a player sees of it: card pictures
 * and skins, the merge, box and income animations, and the side effects of a new record. Most
 * tests store nest records, call initCompose to build the slots from them, act by drag, tap or
 * tick, then step the scene clock and read the nodes. Analytics events pass through a recorder
 * that is installed for the life of each test. Pictures are compared as pointers, so a look must
 * resolve to one shared picture.
 */
#include <nlohmann/json.hpp>

#include "engine/audio/AudioSource.h"
#include "engine/canvas/Image.h"
#include "engine/core/Resources.h"
#include "engine/motion/Animation.h"
#include "engine/render/Picture.h"
#include "framework/data/rows/DTask.h"
#include "framework/events/GameEvents.h"
#include "framework/resources/Res.h"
#include "framework/sound/SoundManager.h"
#include "services/analytics/AnalyticsSink.h"
#include "ui/collection/BoardFixture.h"

namespace {

using testing::ElementsAre;

/// The board's animations and pictures, and the record-level rules around a merge.
class BoardLookTest : public BoardFixture {
protected:
    /// The product analytics events, in order, with their properties.
    struct Recorder : AnalyticsSink {
        // Events for other services are dropped here, so the recorded list holds product events
        // alone.
        void send(const std::string& service, const std::string& eventName, const AnalyticsProperties& p) override {
            if (service == "product") events.emplace_back(eventName, p);
        }
        std::vector<std::pair<std::string, AnalyticsProperties>> events;
    };

    // The sink is handed over as a raw pointer to a member. The destructor body withdraws it
    // before the members are destroyed, so nothing can be sent to a dead recorder.
    BoardLookTest() { AnalyticsSink::install(&analytics); }
    ~BoardLookTest() override {
        AnalyticsSink::install(nullptr);
        // This flag is static and the box test ends with it off. Restoring it here also covers a
        // test that stops early at a failed assertion.
        GameConfig::isShowUIEffect = true;
    }

    Node& part(int index, const char* path) const { return slot(index).node().child(path); }
    const Picture* picture(int index, const char* path) const { return part(index, path).get<Image>().picture(); }
    static const Picture* card(const char* look) { return Res::getFishCardIcon(look); }
    /// A picture of this moment, with no time let pass first.
    static void snap(const char* name) {
        // Without the environment variable no file is written, and the test goes on the same way.
        if (const char* folder = std::getenv("GULPMAW_SHOTS"))
            Renderer::screenshot(std::filesystem::path(folder) / (std::string("board-") + name + ".png"));
    }
    void useShippedData() const {
        DataInitHelper::Deserialize(*Resources::read("Data.bytes"));
        LocalizationHelper::setCurrentLanguage(Language::English);
    }

    Recorder analytics;
};

TEST_F(BoardLookTest, EveryFishInEverySkinHasItsCard) {
    // A missing file becomes an empty object, so the loop runs zero times and the count at the end
    // fails the test instead of a parse exception.
    const auto table = nlohmann::json::parse(Resources::read("Data/DFishSkin.json").value_or("{}"));
    int looks = 0;
    for (const auto& row : table.value("dataArray", nlohmann::json::array())) {
        // Skins are numbered from 1, so a row with fishid 3 and haveSkin 2 asks for Card_3_1 and
        // Card_3_2. The looks counter runs on across the rows.
        for (int skin = 1; skin <= row.at("haveSkin").get<int>(); ++skin, ++looks) {
            const std::string look = std::to_string(row.at("fishid").get<int>()) + "_" + std::to_string(skin);
            EXPECT_TRUE(Picture::exists("FishCards/Card_" + look)) << look;
        }
    }
    // The lower bound keeps an empty or shortened table from passing without having checked
    // anything.
    EXPECT_GE(looks, 63);
}

TEST_F(BoardLookTest, CardsAndTheBuyButtonShowTheFishInItsSkinAndFollowANewSkin) {
    user.setCurremtMaxRoleId(2);
    user.setFishNestGear(3);
    setNests({1, 2, 1});
    board->initCompose();
    const Image& buyCard = board->node().child<Image>("BottomPanel/BuyBtn/Fish");
    EXPECT_EQ(picture(0, "FishBase/Card/Icon"), card("1_1"));
    EXPECT_EQ(buyCard.picture(), card("1_1"));

    // Storing the skin and raising the event belong together: the event carries only the fish id,
    // and the skin is looked up from the user's data. Fish 2 must keep 2_1, which shows that the
    // change stays with its own fish.
    user.setUseSkinIdToFish(1, 2, true);
    GameEvents::OnFishSkinChange.raise(1);
    EXPECT_EQ(picture(0, "FishBase/Card/Icon"), card("1_2"));
    EXPECT_EQ(picture(2, "FishBase/Card/Icon"), card("1_2"));
    EXPECT_EQ(picture(1, "FishBase/Card/Icon"), card("2_1"));
    EXPECT_EQ(buyCard.picture(), card("1_2"));
}

TEST_F(BoardLookTest, AMergeBurstsAtTheNestFliesTwoCardsTogetherAndStoresTheResultFromZero) {
    useShippedData();
    user.setCurremtMaxRoleId(5);
    user.setFishNestGear(3);
    setNests({3, 3, 0, 0});
    // Nest records count from 1 while slots count from 0, so this writes fish 3 with two ticks
    // already counted into slot 1.
    user.setFishNestUseFish(2, 3, 2);
    board->initCompose();
    drag(0, at(1));
    EXPECT_EQ(user.getFishNestUseFish(2).useFishId, 4);
    EXPECT_EQ(user.getFishNestUseFish(2).countTime, 0);  // The record starts over; the board keeps counting.
    EXPECT_EQ(slot(1).incomeTimer, 2);

    const Node* effect = effects->find("Compose");
    ASSERT_NE(effect, nullptr);
    EXPECT_TRUE(effect->active());
    // The effect hangs under the effects layer, so the nest's screen point has to be converted
    // into that layer's space before the two can be compared.
    const Vec2 expected = Canvas::screenToLocal(*effects, at(1));
    EXPECT_NEAR(effect->localPosition().x, expected.x, 1);
    EXPECT_NEAR(effect->localPosition().y, expected.y, 1);

    Node& left = part(1, "FishBase/Card/icon1");
    Node& right = part(1, "FishBase/Card/icon2");
    Node& icon = part(1, "FishBase/Card/Icon");
    EXPECT_EQ(left.get<Image>().picture(), card("3_1"));  // The two cards that merged.
    // The merging cards start 300 to either side and enlarged, with the result hidden until they
    // have met.
    EXPECT_EQ(left.localPosition().x, -300);
    EXPECT_EQ(right.localPosition().x, 300);
    EXPECT_EQ(left.localScale(), Vec3(1.2f));
    EXPECT_FALSE(icon.activeSelf());
    // The merge is sampled at three moments: after 0.1 seconds the cards are still closing in,
    // after 0.22 they are gone and the result is swollen past its size, and after 0.52 it rests at
    // scale 1.
    Scene::runFor(0.1);
    EXPECT_GT(left.localPosition().x, -300);
    EXPECT_LT(left.localPosition().x, 0);
    EXPECT_GT(right.localPosition().x, 0);
    snap("merging");
    Scene::runFor(0.12);
    EXPECT_FALSE(left.activeSelf());
    EXPECT_FALSE(right.activeSelf());
    EXPECT_TRUE(icon.activeSelf());
    EXPECT_GT(icon.localScale().x, 1.05f);
    EXPECT_FALSE(part(1, "FishBase/Card/Luck").activeSelf());
    Scene::runFor(0.3);
    EXPECT_EQ(icon.localScale(), Vec3(1));
    EXPECT_EQ(picture(1, "FishBase/Card/Icon"), card("4_1"));
}

TEST_F(BoardLookTest, ANewRecordByMergeOrByTheTutorialIsReportedCountedAndRefreshesTheStoreBadge) {
    DTask task;
    task.id = 1;
    task.type = TaskData::Daily;
    task.taskType = 9;
    task.param = 100;
    DataManage::Instance().cacheTable("DTask", std::vector<DTask>{task});
    const std::pair<const char*, std::function<void()>> ways[] = {
        {"merge", [this] { drag(0, at(1)); }},
        {"tutorial", [this] { board->DoPointerUp(at(0), true); }},
    };
    for (const auto& [way, reach] : ways) {
        SCOPED_TRACE(way);
        // The first way leaves the record at 2, where another fish 2 would be no news. Record,
        // task progress, nests and event list are therefore all set back for each way.
        user.setCurremtMaxRoleId(1);
        user.setTaskData(TaskData::Daily, 1, 0, TaskData::InProgress);
        setNests({1, 1});
        board->initCompose();
        Node& badge = board->node().child("BottomPanel/ShopBtn/Tips");
        badge.setActive(true);  // As the lobby leaves it for free videos.
        analytics.events.clear();
        reach();
        EXPECT_EQ(user.curremtMaxRoleId(), 2);
        EXPECT_EQ(user.getTaskData(TaskData::Daily, 1).taskProgress, 2);
        EXPECT_FALSE(badge.activeSelf());
        int reports = 0;
        for (const auto& [name, properties] : analytics.events) {
            if (name != "qd_levelup") continue;
            ++reports;
            // std::get throws if the property holds another type, so these lines check that the
            // values are sent as integers as well as what they are.
            EXPECT_EQ(std::get<int>(properties.at("type")), 1);
            EXPECT_EQ(std::get<int>(properties.at("aflev")), 2);
        }
        EXPECT_EQ(reports, 1);
    }
    // The tutorial's fish 2 comes as a lucky merge from two fish 1.
    EXPECT_TRUE(part(0, "FishBase/Card/Luck").activeSelf());
    EXPECT_EQ(picture(0, "FishBase/Card/icon1"), card("1_1"));
    EXPECT_TRUE(part(0, "FishBase/Card/icon2").activeSelf());
}

TEST_F(BoardLookTest, SpecialBoxesStillWaitingSurviveARebuild) {
    user.setCurremtMaxRoleId(10);
    user.setFishNestGear(1);
    setNests({1, 2});
    board->initCompose();
    board->OnSpecialBoxReward(1);
    board->sendComposeTimer();  // A full board: the box waits.
    // The rebuild makes the slots anew from the nest records, but a waiting box has no record
    // there. Its count has to outlive the rebuild or the reward is lost.
    board->initCompose();
    EXPECT_EQ(board->specialBoxNumber, 1);
    drag(0, recycle());
    board->sendComposeTimer();
    EXPECT_EQ(slot(0).box(), ComposeItem::BoxKind::Special);
    EXPECT_EQ(board->specialBoxNumber, 0);
}

TEST_F(BoardLookTest, AnAcceptedCriticalOfferWhoseNestWasTakenUsesAnotherFreeNest) {
    user.setCurremtMaxRoleId(9);
    user.setFishNestGear(3);
    setNests({6, 6, 0, 0});
    board->initCompose();
    // Two fish 6 make fish 7, two below the record of 9, and a draw of 20 brings the critical
    // offer. The empty hook leaves it unanswered, so nest 0 stays reserved while the test fills
    // it.
    board->drawPercent = [] { return 20; };
    board->openCriticalOffer = [](int, int) {};
    drag(0, at(1));
    ASSERT_EQ(board->doubleUseIndex, 0);
    // The store leaves a kept nest alone, but the board's own buy button takes the first empty one.
    user.setMoney(BigInt(1e12));
    board->buyFish();
    ASSERT_NE(nests(4)[0], 0);
    const int bought = nests(4)[0];
    // The answer still names nest 0, which now holds the bought fish. The second fish 7 must go to
    // the next free nest, index 2, without overwriting anything, and the reservation must end.
    board->DoubleComposeCallBack(true, 7, 0);
    EXPECT_THAT(nests(4), ElementsAre(bought, 7, 7, 0));
    EXPECT_EQ(board->doubleUseIndex, -1);
}

TEST_F(BoardLookTest, ABoxDropsInForASecondAndBurstsOpenForOnePointEightBeforeItsFishComesOut) {
    useShippedData();
    for (const bool effects : {true, false}) {
        SCOPED_TRACE(effects);
        // Only the opening animation depends on this flag. The drop animation and the time until
        // the fish comes out are expected to be the same in both passes.
        GameConfig::isShowUIEffect = effects;
        user.setCurremtMaxRoleId(7);
        user.setFishNestGear(3);
        setNests({0, 0, 0, 0});
        board->initCompose();
        // The second argument is the number of boxes and the third the level inside, so this drops
        // one box of fish 2.
        board->OnRareBoxReward(0, 1, 2);
        Node& closed = part(0, "FishBase/Box/Icon");
        Node& appear = part(0, "FishBase/Box/AppearAni");
        Node& open = part(0, "FishBase/Box/OpenAni");
        EXPECT_TRUE(appear.activeSelf());
        EXPECT_FALSE(closed.activeSelf());
        EXPECT_EQ(appear.get<Animation>().current(), ComposeItem::appearClip);
        EXPECT_TRUE(appear.get<Animation>().isPlaying());
        Scene::runFor(0.3);
        if (effects) snap("box-appearing");
        // Together with the 0.3 seconds above this comes to 0.05 past the end of the drop
        // animation, when the closed box must have replaced it.
        Scene::runFor(ComposeItem::boxAppearSeconds - 0.25);
        EXPECT_FALSE(appear.activeSelf());
        EXPECT_TRUE(closed.activeSelf());

        board->FindClickJudgeBase(at(0));  // A tap opens it.
        EXPECT_FALSE(closed.activeSelf());
        EXPECT_EQ(open.activeSelf(), effects);
        if (effects) {
            EXPECT_EQ(open.get<Animation>().current(), ComposeItem::openClip);
            EXPECT_TRUE(open.get<Animation>().isPlaying());
        }
        Scene::runFor(0.8);
        if (effects) snap("box-opening");
        // The two waits add up to 0.1 seconds short of the opening time, so the fish must still be
        // hidden. The 0.2 after them passes the end by 0.1.
        Scene::runFor(ComposeItem::boxOpeningSeconds - 0.9);
        EXPECT_TRUE(slot(0).isOnBox());
        EXPECT_FALSE(slot(0).showsFish());
        Scene::runFor(0.2);
        EXPECT_TRUE(slot(0).showsFish());
        EXPECT_FALSE(open.activeSelf());
    }
}

TEST_F(BoardLookTest, APayingCardChimesAndPopsUpFromNothing) {
    setNests({1});
    board->initCompose();
    // With two ticks counted, the next one is the third, and the third tick pays.
    slot(0).incomeTimer = 2;
    board->sendComposeTimer();
    Node& icon = part(0, "FishBase/Card/Icon");
    EXPECT_EQ(icon.localScale(), Vec3(0));
    EXPECT_TRUE(part(0, "FishBase/Income").activeSelf());
    SoundManager& sound = SoundManager::Manage();
    // Any of the effect sources may have been picked to play the clip, so all of them are
    // searched.
    EXPECT_TRUE(std::ranges::any_of(sound.effectSources(), [&](const AudioSource* source) {
        return source->isPlaying() && source->clip() == sound.getAudioClipByName("Income");
    }));
    Scene::runFor(0.1);
    EXPECT_GT(icon.localScale().x, 0.2f);
    Scene::runFor(0.2);
    EXPECT_EQ(icon.localScale(), Vec3(1));
}

}  // namespace
