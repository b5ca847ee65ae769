/*
 * Drives the shop through its own methods, its buttons and the global game events, and checks
 * panel layout, scrolling and purchases. A purchase can leave its trace in the player's record, in
 * the queue MyGlobal::CountGameRewards or in the list of recorded screens, and the tests look at
 * whichever applies. Several purchases close the shop, so it is shown again before the next step.
 * Taking the recorded screens empties the list, so each later check sees what happened since the
 * last one.
 */
#include <gmock/gmock.h>

#include "ShopFixture.h"
#include "engine/canvas/Button.h"
#include "framework/events/GameEvents.h"
#include "game/offers/GameOffers.h"
#include "game/popups/PushData.h"
#include "ui/shop/AdornCarousel.h"
#include "ui/shop/DiamondDrag.h"
#include "ui/shop/GiftBagCarousel.h"
#include "ui/shop/ItemEntity.h"
#include "ui/shop/NoSubscribeCarousel.h"
#include "ui/shop/PassToKenCarousel.h"
#include "ui/shop/ShopItem.h"
#include "ui/shop/UIShop.h"

namespace {

using namespace testing;

using UIShopTest = ShopFixture;

// The handlers run inside this call, so expectations can follow a press without running a frame.
void press(Node& button) {
    button.get<Button>().onClick.raise();
}

TEST_F(UIShopTest, HiddenPanelsCloseUpAndTheContentReachesPastTheDiamonds) {
    // This opens the adornments but leaves the highest fish alone, so the pass stays locked,
    // unlike after grownUp().
    user.setSegmentExp(100 * GameConfig::UnlcokAdornLevel);
    shop->Show(0, false);
    EXPECT_FALSE(shown("FestivalPanel"));
    EXPECT_FALSE(shown("PassCheckPanel")) << "the pass opens from fish 12";
    EXPECT_EQ(shop->anchorY("NoSubscribePanel"), 0);
    EXPECT_EQ(shop->anchorY("GiftBagPanel"), -700);
    EXPECT_EQ(shop->anchorY("AdornPanel"), -1400);
    // Anchors count downwards from 0, so BuyPanel at -3900 has 3900 units of shown panels and
    // spacing above it. The content height adds 2 * 1100 to that, giving 6100; a panel that kept
    // its space while hidden would push both numbers up.
    EXPECT_EQ(shop->anchorY("BuyPanel"), -(700 + 700 + 700 + 700 + 1100));
    EXPECT_EQ(shop->contentHeight(), 3900 + 2 * 1100);

    // With every panel shown, a drag still reaches the diamonds.
    grownUp();
    GameConfig::IsHaveFestival = true;
    shop->Show(10, false);
    EXPECT_TRUE(shown("FestivalPanel"));
    EXPECT_TRUE(shown("PassCheckPanel"));
    EXPECT_EQ(shop->anchorY("PassCheckPanel"), -1500);
    // If the scroll limit were smaller than the depth of BuyPanel, a drag would stop before the
    // diamonds came to the top.
    EXPECT_GE(shop->maxheight, -shop->anchorY("BuyPanel"));
}

TEST_F(UIShopTest, TheIdPicksThePanelScrolledTo) {
    grownUp();
    struct Case {
        int id;
        bool isPassCheck;
        const char* panel;
    };
    // Bringing a panel to the top means moving the contents up by its depth, so an anchor of -700
    // gives a scroll of 700. A null panel marks the ids that leave the shop at the top, with
    // scroll 0.
    for (const Case c : {Case{1, false, "NoSubscribePanel"}, Case{3, false, "GiftBagPanel"}, Case{4, false, "BuyPanel"},
                         Case{6, false, "AdornPanel"}, Case{5, true, nullptr}, Case{8, false, nullptr}}) {
        shop->Show(c.id, c.isPassCheck);
        EXPECT_EQ(shop->contentY(), c.panel ? -shop->anchorY(c.panel) : 0) << c.id;
    }
    shop->Show(3, false);
    EXPECT_EQ(shop->giftCarousel().parent().anchoredPosition().x, 1080) << "the gifts' second page";
    shop->Show(6, false);
    EXPECT_EQ(shop->adornmentCarousel().parent().anchoredPosition().x, -1080) << "the wings gift";
}

TEST_F(UIShopTest, ADragLatchesOnItsFirstUprightStepAndScrollsFromTheNext) {
    std::vector<bool> moves;
    GameEvents::OnShopMove.subscribeForever([&](bool up, bool) { moves.push_back(up); });
    DiamondDrag& drag = shop->node().child<DiamondDrag>("Window/Bg/Viewport");
    drag.dragMousePosition = Vec2(100, 100);
    // The step is 4 across and 12 up, so it counts as upright. It sets the latch and raises no
    // move event.
    drag.dragTo(Vec2(104, 112));
    EXPECT_THAT(moves, IsEmpty());
    EXPECT_TRUE(drag.checkDragChangeY);
    // Once latched, even one unit counts: 112 to 113 reports up, and 113 to 90 reports down.
    drag.dragTo(Vec2(104, 113));
    drag.dragTo(Vec2(104, 90));
    EXPECT_THAT(moves, ElementsAre(true, false));

    // A sideways step latches nothing.
    DiamondDrag sideways;
    sideways.dragTo(Vec2(30, 20));
    EXPECT_FALSE(sideways.checkDragChangeY);

    shop->Show(10, false);
    // The contents already stand at 0, so this step would carry them past the top edge if the
    // scroll were not clamped.
    shop->OnShopMove(false, false);
    EXPECT_EQ(shop->contentY(), 0) << "never above the top";
}

TEST_F(UIShopTest, ADiamondRowShowsWhatItGrantsAndLosesItsBadgeOnceTaken) {
    shop->Show(4, false);
    // Row 0 is the video row, whose node is plain Item, so row 1 is the node Item2.
    ShopItem& pack = *shop->diamondRows()[1];
    const DShop& row = pack.shopData;
    EXPECT_EQ(text("BuyPanel/Diamond/Item2/Num"), std::to_string(row.rewardDiamond));
    // The badge states the whole first-time amount, three times the plain one, rather than the
    // extra diamonds.
    EXPECT_EQ(text("BuyPanel/Diamond/Item2/Buff/PlusNum"), fmt::format("First time: {}", 3 * row.rewardDiamond));
    EXPECT_TRUE(shown("BuyPanel/Diamond/Item2/Buff"));

    press(part("BuyPanel/Diamond/Item2/Btn"));
    EXPECT_FALSE(shop->IsShow());
    EXPECT_TRUE(GameConfig::theGameCanPush);
    // The reward waits in the queue as a single entry holding the tripled amount.
    EXPECT_THAT(MyGlobal::CountGameRewards, ElementsAre(PushData(PushId::Diamonds, 3 * row.rewardDiamond)));

    // Taken through another branch counts too: pack 5 as a claim-all.
    GameConfig::CurrentOneKeyPassCheckId = 1;
    // The offer is reported directly, without pressing the row's button, so the badge has to
    // follow the record of taken offers. Pack 2 lost its badge through the purchase above, and
    // untouched pack 3 keeps its own.
    GameOffers::Instance()->OnOfferTaken(5);
    shop->Show(4, false);
    EXPECT_FALSE(shown("BuyPanel/Diamond/Item2/Buff"));
    EXPECT_FALSE(shown("BuyPanel/Diamond/Item5/Buff"));
    EXPECT_TRUE(shown("BuyPanel/Diamond/Item3/Buff"));
}

TEST_F(UIShopTest, EveryDiamondPackGrantsTheAmountItShowsTripledTheFirstTime) {
    for (int id = 2; id <= 6; ++id) {
        // Each pack is bought twice in a row: the first purchase has the badge and factor 3, the
        // second has neither.
        for (const int factor : {3, 1}) {
            shop->Show(4, false);
            const std::string row = fmt::format("BuyPanel/Diamond/Item{}", id);
            // The amount is read from the label before the press, so the grant is compared with
            // what the player saw and not with the table.
            const int shows = std::stoi(text(row + "/Num"));
            EXPECT_EQ(shown(row + "/Buff"), factor == 3) << id;
            press(part(row + "/Btn"));
            // Exchanging the queue for an empty one keeps this purchase from showing up in the
            // next comparison.
            EXPECT_THAT(std::exchange(MyGlobal::CountGameRewards, {}),
                        ElementsAre(PushData(PushId::Diamonds, shows * factor)))
                << id;
        }
    }
}

TEST_F(UIShopTest, TheVideoRowGrantsAtOnceForSvipAndCountsDown) {
    user.setIsBuySvip(true);
    user.setADShopNum(3);
    const int left = user.ADShopNum();
    ASSERT_GT(left, 0);
    shop->Show(4, false);
    EXPECT_EQ(text("BuyPanel/Diamond/Item/Cost/Cost"),
              fmt::format(":{}/{}", left, shop->diamondRows()[0]->shopData.money));
    EXPECT_TRUE(shown("BuyPanel/Diamond/Item/AD/ADIcon2"));
    const int diamonds = user.diamonds();
    // With SVIP the row pays without a video: the 50 diamonds reach the balance inside this call,
    // and the label counts down without another Show.
    shop->OnClickBuyButton(1);
    EXPECT_THAT(screens.take(), ElementsAre("items 2x50"));
    EXPECT_EQ(user.diamonds(), diamonds + 50);
    EXPECT_EQ(user.ADShopNum(), left - 1);
    EXPECT_EQ(text("BuyPanel/Diamond/Item/Cost/Cost"),
              fmt::format(":{}/{}", left - 1, shop->diamondRows()[0]->shopData.money));

    // At zero the row must neither open a screen nor close the shop.
    user.setADShopNum(0);
    shop->Show(4, false);
    shop->OnClickBuyButton(1);
    EXPECT_THAT(screens.take(), IsEmpty());
    EXPECT_TRUE(shop->IsShow()) << "with no videos left the row does nothing";
}

TEST_F(UIShopTest, TheTokenExchangeSpendsOnceAndOpensTheQueue) {
    user.setPassCheckMoney(40);
    shop->Show(10, false);
    // Cleared first, so finding it true after the confirmation proves that confirming set it.
    GameConfig::theGameCanPush = false;
    // The event carries the price and then the fish. It opens the confirmation, and the tokens are
    // spent when that is accepted: 40 - 36 leaves 4.
    GameEvents::OnShopBuyPassToKen.raise(36, -8);
    EXPECT_TRUE(shop->node().child("NextCostPanle").active());
    EXPECT_EQ(shop->node().child<Label>("NextCostPanle/Bg/Text").text(), "Exchange for 36?");
    press(shop->node().child("NextCostPanle/Bg/TrueBtn"));
    EXPECT_EQ(user.passCheckMoney(), 4);
    EXPECT_TRUE(GameConfig::theGameCanPush) << "after a party match the queue was closed";
    EXPECT_THAT(MyGlobal::CountGameRewards, ElementsAre(PushData(PushId::PassFish, -8)));

    // Tokens spent elsewhere while the confirmation waited: nothing is paid for.
    shop->Show(10, false);
    user.setPassCheckMoney(40);
    GameEvents::OnShopBuyPassToKen.raise(36, -16);
    // The balance falls below the price after the question was asked, so confirming has to check
    // it again. With 10 tokens against 36 nothing is taken, the question closes and the queue
    // keeps its one earlier entry.
    user.setPassCheckMoney(10);
    press(shop->node().child("NextCostPanle/Bg/TrueBtn"));
    EXPECT_EQ(user.passCheckMoney(), 10);
    EXPECT_FALSE(shop->node().child("NextCostPanle").active());
    EXPECT_THAT(MyGlobal::CountGameRewards, ElementsAre(PushData(PushId::PassFish, -8)));

    // Too few tokens: the page asks for nothing.
    std::vector<int> asked;
    GameEvents::OnShopBuyPassToKen.subscribeForever([&](int, int fish) { asked.push_back(fish); });
    shop->Show(10, false);
    shop->tokenCarousel().OnClickGSL();
    EXPECT_THAT(asked, IsEmpty());
    // Exactly the price is enough for the page to ask.
    user.setPassCheckMoney(36);
    shop->tokenCarousel().OnClickBZZ();
    EXPECT_THAT(asked, ElementsAre(-16));
}

TEST_F(UIShopTest, PartyGoodsAndFestivalGoodsSpendOnlyWhatThePlayerHas) {
    shop->Show(10, false);
    const DPartyGoods& good = DataManage::row<DPartyGoods>(2);
    EXPECT_EQ(text("PartyPanel/Party/Good2/Num"), fmt::format("x{}", good.number));
    // One short of the price: confirming must take nothing and open no screen.
    user.setPartyMoney(good.use - 1);
    press(part("PartyPanel/Party/Good2/Btn"));
    press(shop->node().child("PartyCostPanle/Bg/TrueBtn"));
    EXPECT_EQ(user.partyMoney(), good.use - 1);
    EXPECT_THAT(screens.take(), IsEmpty());
    user.setPartyMoney(good.use);
    // Confirmed again without choosing the good a second time, so the choice has to outlast the
    // refusal.
    press(shop->node().child("PartyCostPanle/Bg/TrueBtn"));
    EXPECT_EQ(user.partyMoney(), 0);
    EXPECT_THAT(screens.take(), ElementsAre(fmt::format("items {}x{}", good.propID, good.number)));

    GameConfig::IsHaveFestival = true;
    const DFestival& diamonds = DataManage::row<DFestival>(3);
    // The balance covers every permitted exchange plus 1, and the loop tries one exchange too
    // many. At a price of 5 and a limit of 3 that would be 16 in hand, four tries and 1 left.
    user.setCurrentFestivalNumber(diamonds.use * diamonds.exchangeNumber + 1);
    for (int i = 0; i < diamonds.exchangeNumber + 1; ++i) {
        shop->Show(10, false);
        shop->OnClickBuyFestival(diamonds.id);
        shop->OnClickFestivalGoon();
    }
    EXPECT_EQ(user.getCurrentFestivalNumber(), 1) << "an exhausted good takes nothing";
    EXPECT_EQ(user.getBuyNumberForFestival(diamonds.id), diamonds.exchangeNumber);
    shop->Show(10, false);
    // The nodes are numbered one behind the table: row 3 is Good2, row 2 is Good1, and row 1 is
    // the separate FestivalExchange. A used-up good shows Have in place of its cost.
    EXPECT_TRUE(shown("FestivalPanel/Festival/Good2/Have"));
    EXPECT_FALSE(shown("FestivalPanel/Festival/Good2/Cost"));
}

TEST_F(UIShopTest, TheFestivalSkinAndFrameBecomeTheOnesInUse) {
    GameConfig::IsHaveFestival = true;
    grownUp();
    user.setCurrentFestivalNumber(1000);
    const DFestival& skin = DataManage::row<DFestival>(1);
    const DFestival& frame = DataManage::row<DFestival>(2);
    // The rest depends on row 1 being a skin and row 2 a frame, so a changed table stops the test
    // here.
    ASSERT_EQ(skin.propType, 0);
    ASSERT_EQ(frame.propType, 2);

    shop->Show(10, false);
    press(part("FestivalPanel/FestivalExchange/Btn"));
    press(shop->node().child("FestivalCostPanle/Bg/TrueBtn"));
    // The skin's propID is a fish and a skin joined by an underscore; the part before it is the
    // fish, so 7_2 would give 7.
    const int fish = std::stoi(skin.propID.substr(0, skin.propID.find('_')));
    EXPECT_EQ(user.currentRoleId(), fish);
    EXPECT_TRUE(user.GetUdHeadInfo(-1013).isHave);
    EXPECT_EQ(user.curHeadInfoIcon(), -1013);
    // The order matters: the new skin is announced before the showcase opens on its fish.
    EXPECT_THAT(screens.take(), ElementsAre("new skin " + skin.propID, fmt::format("showcase {}", fish)));
    EXPECT_FALSE(shop->IsShow());

    shop->Show(10, false);
    EXPECT_TRUE(shown("FestivalPanel/FestivalExchange/Have")) << "one exchange, used up";
    press(part("FestivalPanel/Festival/Good1/Btn"));
    press(shop->node().child("FestivalCostPanle/Bg/TrueBtn"));
    EXPECT_EQ(user.curHeadFrameIcon(), std::stoi(frame.propID));
    EXPECT_THAT(screens.take(), ElementsAre("frame " + frame.propID));
    // Each price is taken once, so the balance also shows that neither purchase was charged twice.
    EXPECT_EQ(user.getCurrentFestivalNumber(), 1000 - skin.use - frame.use);
}

TEST_F(UIShopTest, ACarouselPageGrantsTheGiftItShows) {
    grownUp();
    shop->Show(2, false);
    // The carousel gets a little scene time before its centred page is read.
    Scene::runFor(0.1);
    // The gift carousel's page at the centre is the novice gift.
    GiftBagCarousel& gifts = shop->giftCarousel();
    press(gifts.centredPage()->child("Btn"));
    EXPECT_TRUE(user.haveNoviceGift());

    shop->Show(6, false);
    Scene::runFor(0.1);
    AdornCarousel& adorn = shop->adornmentCarousel();
    Node& page = *adorn.centredPage();
    // Confirms that the page is the wings gift before it is pressed, since the flags below mean
    // nothing for another gift.
    ASSERT_TRUE(page.child("Pendant").active());
    press(page.child("Btn"));
    EXPECT_TRUE(user.haveAdornTwoGift());
    EXPECT_FALSE(user.haveAdornOneGift());
    EXPECT_FALSE(user.haveLimitGift()) << "the wings gift rides on offer 9 without taking the limited gift";

    shop->Show(1, false);
    Scene::runFor(0.1);
    press(shop->vipCarousel().centredPage()->child("anniu"));
    // The earlier purchases in this test may have recorded screens that were never taken, so the
    // list is searched and not matched whole.
    EXPECT_THAT(screens.take(), Contains("svip"));
}

TEST_F(UIShopTest, ARewardCellReadsGoldInHoursAndSpeedUpInMinutes) {
    // The attributes name the child nodes that the component fills, so they must match the names
    // inside the template.
    Node& cell = Template::parse(R"(<Node component="ItemEntity" imgIcon="Icon" txtAmount="TxtAmount">
        <Node name="Icon" component="Image"/><Node name="TxtAmount" component="Label"/></Node>)")
                     .instantiate();
    ItemEntity& entity = cell.get<ItemEntity>();
    struct Case {
        int id;
        int amount;
        const char* shows;
    };
    // Gold is given in minutes, so 600 reads as 10h. The cell is reused and the order matters: id
    // 9 leaves the label alone, so it still reads 25 from the case before.
    for (const Case c : {Case{1, 600, "10h"}, Case{6, 30, "30m"}, Case{2, 25, "25"}, Case{9, 7, "25"}}) {
        entity.SetData(c.id, c.amount);
        EXPECT_EQ(cell.child<Label>("TxtAmount").text(), c.shows) << c.id;
    }
}

}  // namespace
