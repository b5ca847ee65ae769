/*
 * Exercises the perk, pass-track, festival and regional-gift windows through their click handlers
 * and checks the flags and goods the player ends up with, the nodes that are shown, and whether
 * OnPushRun is raised. The event matters because the pop-up queue goes on when it comes: an offer
 * opened from the queue has to raise it, while a purchase in an offer reached from the shop must
 * leave it to the pop-up being served. Tests of what a window displays set the player's state
 * before showing it.
 */
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "engine/canvas/Button.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "engine/canvas/Pointer.h"
#include "engine/canvas/PointerEvent.h"
#include "engine/core/Device.h"
#include "engine/render/Picture.h"
#include "framework/events/GameEvents.h"
#include "ui/offers/Grid.h"
#include "ui/offers/PassCheckSlidingArea.h"
#include "ui/offers/UIBuyAllPass.h"
#include "ui/offers/UIBuyPassCheck3.h"
#include "ui/offers/UIFestivalPush.h"
#include "ui/offers/UINewSVIP.h"
#include "ui/offers/UINewVIP.h"
#include "ui/offers/UIPassCheckChange.h"
#include "ui/offers/UISVIP.h"
#include "ui/offers/UIShopcn.h"
#include "ui/offers/UIVIP.h"
#include "ui/shop/ShopFixture.h"

namespace {

using testing::ElementsAre;

/// The offer windows over the shop's player, counting how often the pop-up queue is told to go on.
class OffersTest : public ShopFixture {
protected:
    OffersTest() {
        GameEvents::OnPushRun.subscribe(shop, [this] { ++queueRuns; });
    }

    template <class Window>
    Window& window() {
        // Tests call this repeatedly and count on getting the same window back, for instance to
        // show it in one statement and click in the next.
        return *WindowManage::Instance().getWindow<Window>();
    }
    static bool shown(const UIWindow& window, const std::string& path) {
        return window.node().child(path).activeSelf();
    }

    int queueRuns = 0;
};

TEST_F(OffersTest, EachPerkWindowShowsItsOwnFlagAsOwnedAndHidesTheTakeButton) {
    struct Case {
        bool vip;
        bool svip;
    };
    // One flag is set at a time, so a window that read the other perk's flag would fail in both
    // rounds.
    for (const Case c : {Case{true, false}, Case{false, true}}) {
        user.setIsBuyVip(c.vip);
        user.setIsBuySvip(c.svip);
        struct Expect {
            VipOfferWindow* window;
            bool owned;
        };
        for (const Expect e : {Expect{&window<UINewVIP>(), c.vip}, Expect{&window<UINewSVIP>(), c.svip},
                               Expect{&window<UIVIP>(), c.vip}, Expect{&window<UISVIP>(), c.svip}}) {
            e.window->show();
            EXPECT_EQ(shown(*e.window, "Window/OWNED"), e.owned) << e.window->node().name();
            EXPECT_EQ(shown(*e.window, "Window/Content/Button"), !e.owned) << e.window->node().name();
            e.window->close();
        }
    }
    EXPECT_TRUE(shown(window<UIVIP>(), "Window/ferr"));
    EXPECT_FALSE(shown(window<UINewVIP>(), "Window/ferr"));
}

TEST_F(OffersTest, TakingAPerkFromTheQueueGrantsItAndLetsTheQueueGoOn) {
    struct Case {
        bool serving;
        bool queued;
    };
    // Serving but not queued: the shop, opened from a queued promotion, leads to the offer while the queue already
    // shows its next pop-up, which will tell the queue itself.
    for (const Case c : {Case{false, false}, Case{true, true}, Case{true, false}}) {
        // The perk is taken back between rounds, otherwise the purchase of the round before would
        // satisfy the check below.
        user.setIsBuySvip(false);
        GameConfig::pushServiceing = c.serving;
        queueRuns = 0;
        UINewSVIP& offer = window<UINewSVIP>();
        offer.Show(c.queued);
        offer.OnClickBuy();
        EXPECT_FALSE(offer.IsShow());
        EXPECT_TRUE(user.isBuySvip());
        EXPECT_EQ(queueRuns, c.queued ? 1 : 0) << "serving " << c.serving << " queued " << c.queued;
        offer.OnClickBuy();
        EXPECT_EQ(queueRuns, c.queued ? 1 : 0) << "a closed window takes nothing";
    }
}

TEST_F(OffersTest, TheTermsAndPrivacyLinksOpenOnlyTheConfiguredPages) {
    std::vector<std::string> opened;
    // Device::current() outlives the test, so its opener is kept and put back at the end; the
    // replacement refers to a local vector that dies with the test.
    const auto before = Device::current().openUrl;
    Device::current().openUrl = [&opened](const std::string& url) { opened.push_back(url); };
    UINewVIP& offer = window<UINewVIP>();
    offer.Show(false);
    Config::overlayText(R"({"pages":{"subscriptionTerms":"","privacy":""}})");
    offer.child<Button>("Window/TermsOfUse").onClick.raise();
    offer.child<Button>("Window/PrivacyPolicy").onClick.raise();
    EXPECT_TRUE(opened.empty()) << "no page configured";
    // The pages change after Show(), so the links must be looked up at the moment of the click.
    Config::overlayText(R"({"pages":{"subscriptionTerms":"https://terms.test/a","privacy":"https://privacy.test/b"}})");
    offer.child<Button>("Window/TermsOfUse").onClick.raise();
    offer.child<Button>("Window/PrivacyPolicy").onClick.raise();
    EXPECT_THAT(opened, testing::ElementsAre("https://terms.test/a", "https://privacy.test/b"));
    Config::overlayText(R"({"pages":{"subscriptionTerms":"","privacy":""}})");
    Device::current().openUrl = before;
}

TEST_F(OffersTest, ClosingAPerkWindowAlwaysLetsTheQueueGoOnAndGrantsNothing) {
    UINewVIP& offer = window<UINewVIP>();
    // Although opened with queued false, the window raises the event once on closing; buying in
    // that state would raise none.
    offer.Show(false);
    offer.OnClickClose();
    EXPECT_EQ(queueRuns, 1);
    EXPECT_FALSE(user.isBuyVip());
}

TEST_F(OffersTest, TakingAllTracksFromAQueuedChooserUnlocksThemAndLetsTheQueueGoOn) {
    GameConfig::pushServiceing = true;
    UIBuyAllPass& offer = window<UIBuyAllPass>();
    user.setCurPassCheckSeason(2);
    // The chooser is opened as a queued pop-up and passes that on: the all-tracks offer it leads
    // to raises OnPushRun once when bought.
    window<UIPassCheckChange>().Show(true);
    window<UIPassCheckChange>().OnClickBuyAll();
    ASSERT_TRUE(offer.IsShow());
    for (int s = 1; s <= 4; ++s) EXPECT_EQ(shown(offer, "Window/bg" + std::to_string(s)), s == 2) << s;
    offer.OnClickBuy();
    EXPECT_FALSE(offer.IsShow());
    EXPECT_TRUE(user.isHavePaaCheckUnlock());
    EXPECT_EQ(queueRuns, 1);

    // The same offer from the shop while the queue serves another pop-up leaves the queue to that pop-up.
    queueRuns = 0;
    // Here true names the shop as the opener, while in the perk windows it names the queue. The
    // purchase raises nothing although pushServiceing is still true.
    offer.Show(true);
    offer.OnClickBuy();
    EXPECT_EQ(queueRuns, 0);
}

TEST_F(OffersTest, AOneTrackOfferShowsOnlyItsTrackAndUnlocksIt) {
    user.setCurPassCheckSeason(3);
    UIBuyPassCheck3& offer = window<UIBuyPassCheck3>();
    offer.Show(2, true);
    EXPECT_EQ(GameConfig::CurrentBuyPassCheckId, 2);
    // Node names end in 1 to 3 while i runs from 0, so i == 1 is track 2.
    for (const char* list : {PassTrackOfferWindow::showBgImage, PassTrackOfferWindow::showTitle,
                             PassTrackOfferWindow::showFish, PassTrackOfferWindow::showContent})
        for (int i = 0; i < 3; ++i) EXPECT_EQ(shown(offer, list + std::to_string(i + 1)), i == 1) << list << i;
    offer.OnClickBuy();
    EXPECT_FALSE(offer.IsShow());
    EXPECT_THAT(user.getSurplusPassCheck(), testing::ElementsAre(1, 3)) << "track 2 alone is unlocked";
}

TEST_F(OffersTest, TheChooserSeatsTheCardsAroundTheCurrentTrackAndTurnsThemBySwipes) {
    user.setCurremtMaxRoleId(GameConfig::passCheckUnlockLevel);
    user.setCurrentUsePassCheckId(3);
    UIPassCheckChange& chooser = window<UIPassCheckChange>();
    chooser.show();
    EXPECT_TRUE(user.isOpenPassCheckGuide());
    // Gives the track of the card on a seat, or 0 if the seat is empty, which no expectation below
    // accepts.
    auto onSeat = [&chooser](int seat) {
        for (int i = 0; i < 3; ++i)
            if (chooser.card(i).getCurrentIndex() == seat) return chooser.card(i).getPassCheckId();
        return 0;
    };
    EXPECT_EQ(onSeat(Grid::leftSeat), 1);
    EXPECT_EQ(onSeat(Grid::centreSeat), 3);
    EXPECT_EQ(onSeat(Grid::rightSeat), 2);
    EXPECT_FALSE(shown(chooser, "Window/StartBtn"));

    PassCheckSlidingArea& area = chooser.node().child<PassCheckSlidingArea>("Window/Scroll View/SwipeArea");
    // Press and release go straight to the area with no frame between them; a negative dx is a
    // swipe to the left.
    auto swipe = [&area](float dx) {
        PointerEvent press;
        press.position = Vec2(300, 400);
        area.onPointerDown(press);
        area.release(press.position + Vec2(dx, 0));
    };
    swipe(-5);
    Scene::runFor(1);
    EXPECT_EQ(chooser.curUiPassCheckId, 3) << "five units is no swipe";

    // A swipe to the left brings the right-hand card to the centre: 1-3-2 becomes 3-2-1. Had the
    // second swipe counted too, track 1 would end up in the centre. The run of one second lets the
    // turn finish, so that the later swipe is accepted.
    swipe(-120);
    swipe(-120);  // during the turn: ignored
    Scene::runFor(1);
    EXPECT_EQ(chooser.curUiPassCheckId, 2);
    EXPECT_EQ(onSeat(Grid::leftSeat), 3);
    EXPECT_EQ(onSeat(Grid::rightSeat), 1);
    EXPECT_TRUE(shown(chooser, "Window/StartBtn"));

    // The opposite swipe restores 1-3-2. StartBtn is shown while the centred track differs from
    // the one in use.
    swipe(120);
    Scene::runFor(1);
    EXPECT_EQ(chooser.curUiPassCheckId, 3);
    EXPECT_FALSE(shown(chooser, "Window/StartBtn")) << "back on the current track";
    EXPECT_EQ(user.currentUsePassCheckId(), 3) << "a turn alone changes nothing";
}

TEST_F(OffersTest, TheChooserCardsLeaveTheirPressToTheSwipeAndShowTheSeasonsTracks) {
    user.setCurrentUsePassCheckId(1);
    UIPassCheckChange& chooser = window<UIPassCheckChange>();
    struct Season {
        int season;
        std::string firstName;
        std::string firstFish;
    };
    // The first track's fish number moves on by four for each season: 5 for season 1, 13 for
    // season 3, 17 for season 4. The chooser is shown anew in each round so that its cards are
    // filled for the season just set.
    for (const Season& s : {Season{1, "Corsair", "FishIcons/Fish_-5_1"}, Season{3, "Ice", "FishIcons/Fish_-13_1"},
                            Season{4, "Comet", "FishIcons/Fish_-17_1"}}) {
        user.setCurPassCheckSeason(s.season);
        chooser.show();
        Scene::runFor(0.1f);
        Node& first = chooser.card(0).node();
        EXPECT_EQ(first.child<Label>("Name").text(), s.firstName) << "season " << s.season;
        EXPECT_EQ(first.child<Image>("Art").picture()->path, s.firstFish) << "season " << s.season;
        chooser.close();
    }
    chooser.show();
    Scene::runFor(0.1f);
    const Node& area = chooser.node().child("Window/Scroll View/SwipeArea");
    for (int i = 0; i < 3; ++i) {
        for (const char* part : {"Card", "Art", "Name"}) {
            const Node& piece = chooser.card(i).node().child(part);
            // Finds what a press at the middle of the piece would hit. If the card took it, a
            // swipe starting on a card would never reach the area.
            const Node* target = Pointer::pressTarget(Canvas::localToScreen(piece, piece.rect().center()));
            ASSERT_NE(target, nullptr) << part;
            EXPECT_TRUE(target->isWithin(area)) << "card " << i + 1 << " " << part << " takes the press";
        }
    }
}

/// The cards of a goods row as "icon" or "icon amount", in order.
std::vector<std::string> cardsOf(const Node& row) {
    std::vector<std::string> cards;
    for (const Node* card : row.children()) {
        if (!card->activeSelf()) continue;
        std::string shows = card->child<Image>("Icon").picture()->path;
        // Goods without an amount have their Text hidden, such as the fish, which yields the icon
        // path alone.
        if (card->child("Text").activeSelf()) shows += " " + card->child<Label>("Text").text();
        cards.push_back(shows);
    }
    return cards;
}

TEST_F(OffersTest, TheFestivalPromotionAndTheRegionalGiftsPictureWhatTheyGrant) {
    GameConfig::IsHaveFestival = true;
    UIFestivalPush& promotion = window<UIFestivalPush>();
    promotion.show();
    EXPECT_THAT(cardsOf(promotion.node().child("Window/Cards")),
                ElementsAre("Item/2 300", "Item/6 30m", "FishIcons/Fish_-9_1", "Item/16 1", "Item/17 1", "Frame/4"));

    UIShopcn& gifts = window<UIShopcn>();
    gifts.show();
    EXPECT_THAT(cardsOf(gifts.node().child("Window/giftContent/One/Rewards")),
                ElementsAre("Item/2 200", "Item/6 20m", "FishIcons/Fish_-2_1", "Item/15 2", "Item/16 1"));
    EXPECT_THAT(cardsOf(gifts.node().child("Window/giftContent/Three/Rewards")),
                ElementsAre("Item/2 150", "Item/1 60", "Item/5 100", "Item/15 1", "Item/16 1"));
    user.setCumulativeAtLineGift(3600);
    // Empties what earlier steps recorded, so the next take() holds the gift's payout alone. Its
    // 2x150 answers the card "Item/2 150", and so on through the five cards in the same order.
    screens.take();
    gifts.OnClickGift(3);
    EXPECT_THAT(screens.take(), ElementsAre("items 2x150 1x60 5x100 15x1 16x1")) << "what the cards showed";
}

TEST_F(OffersTest, AClaimedRegionalGiftIsMarkedAndLastAndAReachedOnePaysOnce) {
    // The claim is recorded before show(), which then puts One at the end and shows its Over mark
    // in place of the button.
    user.setIsCNgetGiftOne(true);
    UIShopcn& gifts = window<UIShopcn>();
    gifts.show();
    Node& content = gifts.node().child("Window/giftContent");
    EXPECT_EQ(content.children().back()->name(), "One");
    EXPECT_TRUE(shown(gifts, "Window/giftContent/One/Over"));
    EXPECT_FALSE(shown(gifts, "Window/giftContent/One/Btn"));
    EXPECT_EQ(gifts.node().child<Label>("Window/giftContent/Two/Des/Number").text(), "0/15");

    const int diamonds = user.diamonds();
    // Without the 3600 seconds online the click is refused and the gift stays unclaimed;
    // afterwards two clicks pay once, 150 diamonds rather than 300.
    gifts.OnClickGift(3);
    EXPECT_FALSE(user.isCNgetGiftThree()) << "an hour online is still missing";
    user.setCumulativeAtLineGift(3600);
    gifts.OnClickGift(3);
    gifts.OnClickGift(3);
    EXPECT_TRUE(user.isCNgetGiftThree());
    EXPECT_TRUE(shown(gifts, "Window/giftContent/Three/Over"));
    EXPECT_EQ(user.diamonds(), diamonds + 150) << "paid once";
}

}  // namespace
