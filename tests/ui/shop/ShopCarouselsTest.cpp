/*
 * Opens the shop at different ids and checks which pages its gift, pass, perk and adornment
 * carousels offer, where the strip of pages rests, which dot is lit and how the pages turn by
 * themselves or by arrow. The tests set what the player owns first and then open the shop, since
 * ownership decides the pages and whether they turn. Positions are read from the carousel's parent
 * node, where neighbouring pages lie 1080 apart. Scene time is run by hand, so a check made after
 * a turn has to run long enough for that turn to end.
 */
#include <gmock/gmock.h>

#include "ShopFixture.h"
#include "engine/canvas/Button.h"
#include "ui/shop/AdornCarousel.h"
#include "ui/shop/GiftBagCarousel.h"
#include "ui/shop/GiftBagItem.h"
#include "ui/shop/NoSubscribeCarousel.h"
#include "ui/shop/PassCheckCarousel.h"
#include "ui/shop/PassShopItem.h"
#include "ui/shop/ShopAdornItem.h"
#include "ui/shop/SubscribeItem.h"

namespace {

using namespace testing;

// Raises the click event on the node's Button, so the handler wired to it runs without any pointer
// input; the node must carry a Button.
void press(Node& button) {
    button.get<Button>().onClick.raise();
}

/// The shop's carousels, opened as the shop opens them.
class ShopCarouselsTest : public ShopFixture {
protected:
    ShopCarouselsTest() { grownUp(); }

    void open(int id) {
        shop->Show(id, false);
        settle();
    }
    // Long enough for the opening to take effect, yet far shorter than a page move or the wait for
    // an automatic turn, so the tests still see the starting page.
    static void settle() { Scene::runFor(0.05); }
    static float x(const ShopCarousel& carousel) { return carousel.parent().anchoredPosition().x; }
    // Gives one entry for each child dot, hidden ones included. A dot counts as shown when its own
    // switch is on and the row is active, so a hidden row reads as all false whatever its dots
    // say.
    static std::vector<bool> dotsShown(const Node& points) {
        std::vector<bool> shown;
        shown.reserve(points.childCount());
        for (int i = 0; i < points.childCount(); ++i)
            shown.push_back(points.active() && points.childAt(i).activeSelf());
        return shown;
    }
    Node& dots(const char* panel) const { return part(std::string(panel) + "/Content/CarouselPoints"); }
    Node& arrows(const char* panel) const { return part(std::string(panel) + "/Content/CenterPoint"); }
    // The centred page is used without a null check, so a page must be resting at the centre when
    // this is called.
    int centredTrack() const { return shop->passCarousel().centredPage()->get<PassShopItem>().openBuyId; }
};

TEST_F(ShopCarouselsTest, ASingleGiftStandsStillOnItsOwnPage) {
    // Only the limited gift: its still page, no dots, no arrows, no turning.
    user.setHaveNoviceGift(true);
    open(0);
    GiftBagCarousel& gifts = shop->giftCarousel();
    EXPECT_FALSE(gifts.isCanMove);
    // The limited gift is centred with the strip at 1080 and the novice gift with it at 0.
    EXPECT_EQ(x(gifts), 1080);
    EXPECT_EQ(gifts.centredPage()->get<GiftBagItem>().GiftBagId, GiftBagItem::giftNine);
    EXPECT_FALSE(dots("GiftBagPanel").activeSelf());
    EXPECT_FALSE(arrows("GiftBagPanel").activeSelf());
    // Automatic turns come about every six seconds when they run, so twelve seconds without
    // movement rule out a delayed one.
    Scene::runFor(12);
    EXPECT_EQ(x(gifts), 1080);

    // Only the novice gift, with the second page asked for: still the novice page, never the gift already taken.
    user.setHaveNoviceGift(false);
    user.setHaveLimitGift(true);
    // Id 3 rests the strip at 1080 while both gifts are on offer; with the limited gift owned it
    // has to fall back to 0.
    open(3);
    EXPECT_EQ(x(gifts), 0);
    EXPECT_EQ(gifts.centredPage()->get<GiftBagItem>().GiftBagId, GiftBagItem::noviceGift);
}

TEST_F(ShopCarouselsTest, BothGiftsAlternateAndAMoveIgnoresArrowsUntilItEnds) {
    open(3);
    GiftBagCarousel& gifts = shop->giftCarousel();
    EXPECT_TRUE(gifts.isCanMove);
    EXPECT_EQ(gifts.litDot(), 1);
    gifts.OnClickRight();
    gifts.OnClickRight();
    // One move ends within 1.2 seconds and takes the strip from 1080 to 0. A second press that was
    // queued or obeyed would have carried it beyond 0.
    Scene::runFor(1.2);
    EXPECT_EQ(x(gifts), 0) << "the second press came during the first move";
    EXPECT_EQ(gifts.litDot(), 0);
    EXPECT_EQ(gifts.centredPage()->get<GiftBagItem>().GiftBagId, GiftBagItem::noviceGift);
    Scene::runFor(6);
    EXPECT_EQ(x(gifts), -1080) << "the automatic step starts afresh after an arrow";
    EXPECT_EQ(gifts.centredPage()->get<GiftBagItem>().GiftBagId, GiftBagItem::giftNine);

    // Closing stops the turning but leaves the strip where it was, at -1080.
    shop->OnClickCloseButton();
    EXPECT_FALSE(gifts.isCanMove);
    Scene::runFor(12);
    EXPECT_EQ(x(gifts), -1080) << "closed, it stands still";
}

TEST_F(ShopCarouselsTest, WithOneTrackOwnedThePassPagesOfferTheOthersWithTheirOwnDots) {
    // Owning track 2 leaves tracks 1 and 3, and the four pages repeat that pair to fill the strip.
    user.setIsUnlcokPayContent(true, 2);
    open(7);
    PassCheckCarousel& pass = shop->passCarousel();
    std::vector<int> offers;
    offers.reserve(4);
    for (int k = 0; k < 4; ++k) offers.push_back(pass.page(k).openBuyId);
    EXPECT_THAT(offers, ElementsAre(1, 3, 1, 3));
    // Dot numbers count the hidden dots too, so the two shown are 1 and 2: track 1 lights dot 1
    // and track 3 lights dot 2.
    EXPECT_THAT(dotsShown(dots("PassCheckPanel")), ElementsAre(false, true, true, false));
    EXPECT_EQ(x(pass), 1080);
    EXPECT_EQ(centredTrack(), 3);
    EXPECT_EQ(pass.litDot(), 2);
    Scene::runFor(6.2);
    EXPECT_EQ(x(pass), 0);
    EXPECT_EQ(centredTrack(), 1);
    EXPECT_EQ(pass.litDot(), 1) << "the pages of the first track light the first dot shown";
    // With the settling time, the strip is looked at 6.25 and 11.75 seconds after opening, each
    // time with one more turn finished, so the tracks run 3, 1, 3.
    Scene::runFor(5.5);
    EXPECT_EQ(centredTrack(), 3);
    EXPECT_EQ(pass.litDot(), 2);
    // Its button opens the offer of the track it shows.
    press(pass.centredPage()->child("Btn"));
    EXPECT_THAT(screens.take(), ElementsAre(fmt::format("pass offer {} 3", user.curPassCheckSeason())));
    EXPECT_FALSE(shop->IsShow());

    // Two tracks owned: one still page.
    user.setIsUnlcokPayContent(true, 1);
    open(7);
    EXPECT_FALSE(pass.turnsByItself());
    EXPECT_FALSE(dots("PassCheckPanel").activeSelf());
    EXPECT_FALSE(arrows("PassCheckPanel").activeSelf());
    EXPECT_EQ(centredTrack(), 3);
}

TEST_F(ShopCarouselsTest, AnOutermostFirstPassPageHasPagesOnBothSides) {
    struct Case {
        int id;
        int track;
    };
    // With no track owned, ids 5 to 8 begin on tracks 1, 2, 3 and 0.
    for (const Case c : {Case{5, 1}, Case{6, 2}, Case{7, 3}, Case{8, 0}}) {
        open(c.id);
        PassCheckCarousel& pass = shop->passCarousel();
        EXPECT_EQ(centredTrack(), c.track) << c.id;
        // Either way, a turn lands on a page.
        pass.OnClickRight();
        Scene::runFor(1.2);
        EXPECT_NE(pass.centredPage(), nullptr) << c.id << " right";
        // The first left undoes the right turn and the second goes one page past the start. Each
        // waits for its move to end, because a press during a move is ignored.
        pass.OnClickLeft();
        Scene::runFor(1.2);
        pass.OnClickLeft();
        Scene::runFor(1.2);
        EXPECT_NE(pass.centredPage(), nullptr) << c.id << " left";
        shop->OnClickCloseButton();
    }
}

TEST_F(ShopCarouselsTest, APerkPageShowsItsOwnedMarkAndOpensItsOffer) {
    user.setIsBuyVip(true);
    open(0);
    NoSubscribeCarousel& perks = shop->vipCarousel();
    // VIP is the one perk bought here, so isVip() also tells whether a page is owned: its mark and
    // its button must never show together.
    for (int k = 0; k < 4; ++k) {
        const SubscribeItem& item = perks.page(k);
        EXPECT_EQ(item.node().child("HAVE").activeSelf(), item.isVip()) << k;
        EXPECT_EQ(item.node().child("anniu").activeSelf(), !item.isVip()) << k;
    }
    EXPECT_TRUE(perks.centredPage()->get<SubscribeItem>().isVip());
    EXPECT_EQ(perks.litDot(), 0);
    open(1);
    EXPECT_FALSE(perks.centredPage()->get<SubscribeItem>().isVip()) << "id 1 begins on the SVIP page";
    EXPECT_EQ(perks.litDot(), 1);
    press(perks.centredPage()->child("anniu"));
    EXPECT_THAT(screens.take(), ElementsAre("svip"));
}

TEST_F(ShopCarouselsTest, TheAdornmentGiftsOnOfferDecideThePages) {
    struct Case {
        bool crownOwned;
        bool wingsOwned;
        std::vector<int> gifts;
        std::vector<bool> dots;
    };
    // Gift 1 goes with the crown and gift 2 with the wings, while gift 3 stays in every case. As
    // many leading dots show as there are gifts, except that a single gift shows none.
    const Case cases[] = {
        {false, false, {1, 2, 3}, {true, true, true}},
        {false, true, {1, 3}, {true, true, false}},
        {true, false, {2, 3}, {true, true, false}},
        {true, true, {3}, {false, false, false}},
    };
    for (const Case& c : cases) {
        user.setHaveAdornOneGift(c.crownOwned);
        user.setHaveAdornTwoGift(c.wingsOwned);
        open(0);
        AdornCarousel& adorn = shop->adornmentCarousel();
        std::vector<int> seen;
        // The strip may hold a gift on several pages, so repeats are dropped and the rest sorted
        // before comparing; neither the order nor the number of copies is checked here.
        for (const Node* page : adorn.order()) {
            const int gift = page->get<ShopAdornItem>().shopBuyId;
            if (std::ranges::find(seen, gift) == seen.end()) seen.push_back(gift);
        }
        std::ranges::sort(seen);
        EXPECT_EQ(seen, c.gifts);
        EXPECT_EQ(dotsShown(dots("AdornPanel")), c.dots);
        EXPECT_EQ(adorn.isCanMove, c.gifts.size() > 1);
        // The carousel starts on the lowest gift still on offer, for example gift 2 once the crown
        // is owned.
        EXPECT_EQ(adorn.centredPage()->get<ShopAdornItem>().shopBuyId, c.gifts.front());
        // The face shown is the gift granted.
        const ShopAdornItem& item = adorn.centredPage()->get<ShopAdornItem>();
        EXPECT_TRUE(adorn.centredPage()
                        ->child(item.shopBuyId == 1   ? "Head"
                                : item.shopBuyId == 2 ? "Pendant"
                                                      : "Gem")
                        .activeSelf());
    }
}

}  // namespace
