/*
 * Runs the weapon screen over a five-row table and checks how a weapon becomes the player's: by
 * gems, party coins or watched videos, and not at all while it is locked. Gems and coins go
 * through a panel that OnClickDiamonds or OnClickTrophy opens and OnClickBuy confirms, while
 * OnClickAd counts videos in the record's unlockBar. A weapon that is obtained is put in use at
 * once and announced by OnCheckHornChange, whose ids the fixture gathers in changes.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "framework/data/DataManage.h"
#include "framework/data/rows/DHorn.h"
#include "framework/events/GameEvents.h"
#include "game/record/Entries.h"
#include "game/rules/TaskType.h"
#include "support/ShippedTexts.h"
#include "ui/party/HornItem.h"
#include "ui/party/PartyFixture.h"
#include "ui/party/UIHorn.h"

namespace {

using namespace testing;

/// Five weapons: 1 owned from the start, 2 for 15 party coins, 3 for 300 gems, 4 for three videos, and 5 for 40 party
/// coins once three party games are played.
class HornTest : public PartyFixture {
protected:
    explicit HornTest(bool advertsReady = true) {
        std::vector<DHorn> rows(5);
        // A getType of 0 is owned from the start, 1 costs gems, 2 party coins and 3 videos; the
        // cost is in the matching unit, so the 3 of weapon 4 means three videos.
        const int types[] = {0, 2, 1, 3, 2};
        const int costs[] = {0, 15, 300, 3, 40};
        for (int i = 0; i < 5; ++i) {
            rows[i].id = i + 1;
            rows[i].name = "ui_hornname_" + std::to_string(i + 1);
            rows[i].icon = i + 1;
            rows[i].getType = types[i];
            rows[i].cost = costs[i];
        }
        rows[4].isUnlock = 1;
        rows[4].unlockCost = 60;
        rows[4].unlockNumber = 3;
        DataManage::Instance().cacheTable("DHorn", rows);
        open(advertsReady);
        GameEvents::OnCheckHornChange.subscribe(&listener, [this](int id) { changes.push_back(id); });
        horns().show();
    }

    UIHorn& horns() { return window<UIHorn>(); }
    HornItem& item(int id) { return *horns().item(id); }
    Node& part(int id, std::string_view path) { return item(id).node().child(path); }
    const UDHorn& record(int id) { return user.getUDHornForId(id, DataManage::row<DHorn>(id).getType); }
    std::string videoCost() { return part(4, "Condition/AdUnlock/Cost").get<Label>().text(); }
    /// What the tasks that count watched videos have counted.
    static int videosCounted() {
        int counted = 0;
        // Several tasks may count videos, so their progress is summed, and tests compare the sum
        // before and after a press.
        for (const auto& [task, progress] : taskProgressOf(TaskType::Videos)) counted += progress;
        return counted;
    }
    static bool hasVideoTask() { return !taskProgressOf(TaskType::Videos).empty(); }

    Node& listener = Node::create("Listener");
    std::vector<int> changes;
};

TEST_F(HornTest, EachWeaponShowsTheOneWayItIsHad) {
    ASSERT_EQ(horns().hornItemItems().size(), 5u);
    EXPECT_TRUE(part(1, "CurCheck").activeSelf());
    EXPECT_FALSE(part(1, "Pick").activeSelf()) << "no pick for the weapon in use";
    EXPECT_FALSE(part(1, "Condition").activeSelf());
    const std::pair<int, const char*> sold[] = {{2, "TrophyUnlock"}, {3, "DiamondsUnlock"}, {4, "AdUnlock"}};
    for (const auto& [id, button] : sold) {
        EXPECT_TRUE(part(id, "Condition").activeSelf()) << id;
        // The std::string makes this a comparison of text; two char pointers would be compared by
        // address.
        for (const char* way : {"TrophyUnlock", "DiamondsUnlock", "AdUnlock", "NoUnlock"})
            EXPECT_EQ(part(id, std::string("Condition/") + way).activeSelf(), way == std::string(button)) << id;
    }
    EXPECT_EQ(part(4, "Condition/AdUnlock/Cost").get<Label>().text(), "0/3");
    EXPECT_TRUE(part(5, "Condition/NoUnlock").activeSelf());
    EXPECT_FALSE(part(5, "Condition/TrophyUnlock").activeSelf());
    EXPECT_EQ(part(5, "Floor/Horn").get<Image>().color(), Color::black());
    item(5).OnClickNoUnlcok();
    EXPECT_EQ(toast(), "ui_battlepass_34");
    item(5).OnClickTrophy();
    EXPECT_FALSE(horns().isBuyPanelShown()) << "a locked weapon is not for sale";

    // The last argument, 3, meets the row's unlockNumber of 3, and show() runs again so that the
    // item picks it up.
    user.setUDHorn(5, false, 0, 3);
    horns().show();
    EXPECT_TRUE(part(5, "Condition/TrophyUnlock").activeSelf()) << "three games played";
    EXPECT_EQ(part(5, "Floor/Horn").get<Image>().color(), Color::white());
}

TEST_F(HornTest, BuyingPaysOnceMakesTheWeaponTheOneInUseAndTooLittleChangesNothing) {
    struct Case {
        int id;
        int gems, coins;
        bool bought;
        const char* toast;
    };
    // The refused cases miss the price by one, 299 of 300 gems and 14 of 15 coins, with plenty of
    // the other currency, so that paying from the wrong one would show. The granted ones leave
    // 1000 - 300 = 700 gems and 20 - 15 = 5 coins. They come last, and weapon 3 before weapon 2,
    // because ownership carries over and the checks after the loop count on that order.
    const Case cases[] = {
        {3, 299, 1000, false, "ui_dim_no"},
        {2, 1000, 14, false, "ui_tro_no"},
        {3, 1000, 0, true, ""},
        {2, 0, 20, true, ""},
    };
    for (const Case& c : cases) {
        user.setDiamonds(c.gems);
        user.setPartyMoney(c.coins);
        changes.clear();
        if (c.id == 3) item(c.id).OnClickDiamonds();
        if (c.id == 2) item(c.id).OnClickTrophy();
        ASSERT_TRUE(horns().isBuyPanelShown());
        horns().OnClickBuy();
        // The first press closes the panel even when the price is not met, so the second finds
        // nothing to buy.
        horns().OnClickBuy();  // pressed twice
        EXPECT_FALSE(horns().isBuyPanelShown());
        EXPECT_EQ(toast(), c.toast) << c.id;
        EXPECT_EQ(record(c.id).isHave, c.bought) << c.id;
        const int paid = c.bought ? DataManage::row<DHorn>(c.id).cost : 0;
        EXPECT_EQ(user.diamonds(), c.gems - (c.id == 3 ? paid : 0)) << c.id;
        EXPECT_EQ(user.partyMoney(), c.coins - (c.id == 2 ? paid : 0)) << c.id;
        if (!c.bought) continue;
        EXPECT_EQ(user.curUseHarpoonsId(), c.id);
        EXPECT_THAT(changes, ElementsAre(c.id));
        EXPECT_TRUE(part(c.id, "CurCheck").activeSelf());
        EXPECT_FALSE(part(c.id, "Condition").activeSelf());
    }
    // Weapon 3, bought first, may be picked again; weapon 2 is in use.
    EXPECT_TRUE(part(3, "Pick").activeSelf());
    EXPECT_FALSE(part(3, "CurCheck").activeSelf());
    item(3).OnClickCheck();
    EXPECT_EQ(user.curUseHarpoonsId(), 3);
    EXPECT_TRUE(part(2, "Pick").activeSelf());
}

TEST_F(HornTest, ClosingThePanelBuysNothing) {
    user.setDiamonds(1000);
    item(3).OnClickDiamonds();
    horns().OnClickBuyClose();
    // The handler runs with the panel closed; the weapon chosen by OnClickDiamonds must no longer
    // be for sale.
    horns().OnClickBuy();
    EXPECT_EQ(user.diamonds(), 1000);
    EXPECT_FALSE(record(3).isHave);
}

TEST_F(HornTest, TheThirdWatchedVideoOwnsTheVideoWeapon) {
    for (int video = 1; video <= 3; ++video) {
        item(4).OnClickAd();
        watchVideo();
        EXPECT_EQ(record(4).unlockBar, video);
        EXPECT_EQ(record(4).isHave, video == 3) << video;
        // At the third video the Condition node is hidden, so its counter is checked for 1/3 and
        // 2/3.
        if (video < 3) {
            EXPECT_EQ(part(4, "Condition/AdUnlock/Cost").get<Label>().text(), std::to_string(video) + "/3");
        }
    }
    EXPECT_EQ(user.curUseHarpoonsId(), 4);
    EXPECT_THAT(changes, ElementsAre(4));
    EXPECT_TRUE(part(4, "CurCheck").activeSelf());
    EXPECT_FALSE(part(4, "Condition").activeSelf());
}

TEST_F(HornTest, AVideoClosedEarlyChangesNothing) {
    item(4).OnClickAd();
    for (int i = 0; i < 10 && !UIAdCard::instance().isOpen(); ++i) Scene::runFrame(1.0 / 60);
    ASSERT_TRUE(UIAdCard::instance().isOpen());
    UIAdCard::instance().close();
    runSeconds(1);
    EXPECT_EQ(record(4).unlockBar, 0);
    EXPECT_FALSE(record(4).isHave);
}

TEST_F(HornTest, WithoutAdvertsAPressCountsAVideoAtOnceAndTheVideoTaskAndTheRecordKeepsIt) {
    // With this perk OnClickAd counts the video without playing one, so the expectations follow
    // the press with no frame run in between.
    user.setIsBuySvip(true);
    horns().show();
    EXPECT_TRUE(part(4, "Condition/AdUnlock/Free").activeSelf());
    EXPECT_FALSE(part(4, "Condition/AdUnlock/Ad").activeSelf());
    ASSERT_TRUE(hasVideoTask());
    const int counted = videosCounted();

    item(4).OnClickAd();
    EXPECT_EQ(record(4).unlockBar, 1);
    EXPECT_EQ(videoCost(), "1/3");
    EXPECT_GT(videosCounted(), counted);
    runSeconds(0.5);
    EXPECT_FALSE(UIAdCard::instance().isOpen()) << "no video plays";
    // Init() reads the stored record back, which shows that the press was saved and not just held
    // in memory.
    user.Init();
    EXPECT_EQ(record(4).unlockBar, 1) << "the stored record has the video";

    item(4).OnClickAd();
    item(4).OnClickAd();
    EXPECT_TRUE(record(4).isHave);
    EXPECT_EQ(user.curUseHarpoonsId(), 4);
    EXPECT_THAT(changes, ElementsAre(4));
}

TEST_F(HornTest, WithAVideoPlayingTheRecordIsSavedBeforeTheAnswer) {
    // The balance is 33 when the press saves the record. The later 0 stays in memory, so Init()
    // brings 33 back; had the save waited for the video's answer, there would be no 33 to read.
    user.setPartyMoney(33);
    item(4).OnClickAd();
    user.setPartyMoney(0);
    user.Init();
    EXPECT_EQ(user.partyMoney(), 33);
}

// The adverts are turned off through the constructor because the base one already opens the
// screen.
class HornWithoutVideoTest : public HornTest {
protected:
    HornWithoutVideoTest() : HornTest(false) {}
};

TEST_F(HornWithoutVideoTest, WithNoVideoLoadedThePressOnlySaysSo) {
    const int counted = videosCounted();
    item(4).OnClickAd();
    runSeconds(0.5);
    EXPECT_EQ(toast(), "ui_Prompt_1");
    EXPECT_FALSE(UIAdCard::instance().isOpen());
    EXPECT_EQ(record(4).unlockBar, 0);
    EXPECT_EQ(videoCost(), "0/3");
    EXPECT_EQ(videosCounted(), counted);
}

}  // namespace
