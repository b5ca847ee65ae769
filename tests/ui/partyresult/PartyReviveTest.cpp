/*
 * Drives the revive offer of a party match through its ways out: gems, a watched video, a video
 * closed early, the countdown running out, and the match ending behind it. The offer opens with
 * its titles, counts down, slides away and then refuses, which ends the player's match. Tests
 * advance the scene by the window's own durations and read the outcome from the recorded revives,
 * the recorded screens, the diamonds and the game-over flag. A revive and a refusal exclude each
 * other, so many tests keep the scene running afterwards to catch a late second outcome.
 */
#include "ui/partyresult/UIPartyRevive.h"

#include "ui/partyresult/PartyResultFixture.h"
#include "ui/partyresult/UIPartyOver.h"

namespace {

using namespace testing;

class PartyReviveTest : public PartyResultFixture {
protected:
    UIPartyRevive& offer() { return window<UIPartyRevive>(); }

    /// Opens the offer and lets the titles fly in, so that the countdown runs.
    UIPartyRevive& open(int number) {
        // The countdown starts once the titles are in. The extra 0.05 seconds carry the scene just
        // past that point, so later waits of whole seconds end shortly after a change of the count
        // and not right on it.
        offer().Show(number);
        Scene::runFor(UIPartyRevive::titleSeconds + 0.05);
        return offer();
    }
    /// Runs the countdown until the count slides away.
    void runToSlide() {
        // A failed ASSERT leaves just this helper, and the calling test would go on from there.
        Scene::runFor(UIPartyRevive::countdownSeconds);
        ASSERT_TRUE(offer().slidingOut());
    }
    // What the recorded screens hold after a refusal, in this order: battle mode is switched off,
    // then the party result opens.
    std::vector<std::string> refusal() { return {"battle mode false", "party result"}; }
};

TEST_F(PartyReviveTest, TheFirstDeathOffersTheVideoTheSecondTheGemsAndTheMatchPlaysOnBehind) {
    for (const int number : {UIPartyRevive::videoOffer, UIPartyRevive::gemOffer}) {
        open(number);
        EXPECT_EQ(shown<UIPartyRevive>("Window/adReviveBtn"), number == UIPartyRevive::videoOffer);
        EXPECT_EQ(shown<UIPartyRevive>("Window/buyReviveBtn"), number == UIPartyRevive::gemOffer);
        EXPECT_EQ(text<UIPartyRevive>("Window/TimeCount/counttime"), "5");
        EXPECT_TRUE(GameConfig::GameOngoing) << "the rivals swim on";
        if (number == UIPartyRevive::gemOffer) shot("revive-gems", 0.3);
        offer().close();
    }
}

TEST_F(PartyReviveTest, TheCountRunsDownSlidesAwayAndThenEndsThePlayersMatchOnce) {
    open(UIPartyRevive::gemOffer);
    std::vector<std::string> counts;
    // The count stands at 5 after opening, so four steps of one second give 4, 3, 2 and 1. The
    // fifth second starts the slide.
    for (int i = 0; i < 4; ++i) {
        Scene::runFor(1);
        counts.push_back(text<UIPartyRevive>("Window/TimeCount/counttime"));
    }
    EXPECT_THAT(counts, ElementsAre("4", "3", "2", "1"));
    Scene::runFor(1);
    EXPECT_TRUE(offer().slidingOut());
    EXPECT_FALSE(shown<UIPartyRevive>("Window/buyReviveBtn")) << "no buying in the last second";
    // The refusal waits for the slide to finish, which leaves that time for a last change of mind.
    EXPECT_THAT(screens.take(), IsEmpty());
    Scene::runFor(UIPartyRevive::slideSeconds + 0.1);
    EXPECT_THAT(screens.take(), ElementsAreArray(refusal()));
    EXPECT_TRUE(GameConfig::OnGameOver);
    EXPECT_FALSE(offer().IsShow());
    // A click that arrives after the refusal must not revive a fish whose match is over.
    offer().OnClickBuyRevive();
    EXPECT_THAT(recoveries, IsEmpty());
}

TEST_F(PartyReviveTest, GemsReviveForFiftyAndTooFewLeaveTheCountRunning) {
    // One diamond short of the price of 50.
    user.setDiamonds(49);
    open(UIPartyRevive::gemOffer);
    offer().OnClickBuyRevive();
    EXPECT_EQ(toast(), "ui_dim_no");
    EXPECT_TRUE(offer().pending());
    EXPECT_EQ(user.diamonds(), 49);
    Scene::runFor(1);
    EXPECT_EQ(text<UIPartyRevive>("Window/TimeCount/counttime"), "4");

    user.setDiamonds(120);
    // The second click meets an offer already taken: 120 - 50 leaves 70, while paying twice would
    // leave 20.
    offer().OnClickBuyRevive();
    offer().OnClickBuyRevive();
    EXPECT_EQ(user.diamonds(), 70) << "one revive, paid once";
    EXPECT_THAT(recoveries, ElementsAre(0));
    EXPECT_FALSE(offer().IsShow());
    // Long enough for the whole countdown and slide, so a timer that outlived the revive would
    // show up as a refusal.
    Scene::runFor(UIPartyRevive::countdownSeconds + UIPartyRevive::slideSeconds);
    EXPECT_THAT(screens.take(), IsEmpty()) << "a revived fish is not refused later";
    EXPECT_FALSE(GameConfig::OnGameOver);
}

TEST_F(PartyReviveTest, AWatchedVideoRevivesAndOneClosedEarlyRefuses) {
    open(UIPartyRevive::videoOffer);
    offer().OnClickAdRevive();
    offer().OnClickAdRevive();
    watchVideo();
    EXPECT_THAT(recoveries, ElementsAre(0));
    EXPECT_THAT(screens.take(), IsEmpty());

    open(UIPartyRevive::videoOffer);
    offer().OnClickAdRevive();
    closeVideoEarly();
    // Still the single entry from the first half of the test, as the list is not cleared in
    // between.
    EXPECT_THAT(recoveries, ElementsAre(0));
    EXPECT_THAT(screens.take(), ElementsAreArray(refusal()));
}

TEST_F(PartyReviveTest, AVideoTakenWhileTheCountSlidesAwayRevivesWithoutTheRefusalAfter) {
    open(UIPartyRevive::videoOffer);
    runToSlide();
    // Taking the video stops the slide at once. Otherwise its end would refuse the player while
    // the video plays.
    offer().OnClickAdRevive();
    EXPECT_FALSE(offer().slidingOut());
    watchVideo();
    Scene::runFor(UIPartyRevive::slideSeconds + 0.5);
    EXPECT_THAT(recoveries, ElementsAre(0));
    EXPECT_THAT(screens.take(), IsEmpty());
    EXPECT_FALSE(GameConfig::OnGameOver);
}

TEST_F(PartyReviveTest, TheResultWindowWithdrawsTheOfferAndAfterTheEndNothingOfItActs) {
    // The clock runs out behind an open offer, at each stage of it.
    enum class Stage { counting, sliding, watching };
    for (const Stage stage : {Stage::counting, Stage::sliding, Stage::watching}) {
        // The pass before left the match ended, and the offer does not open on a decided match, so
        // the flags are set back first.
        GameConfig::OnGameOver = false;
        GameConfig::GameOngoing = true;
        user.setDiamonds(100);
        recoveries.clear();
        open(stage == Stage::watching ? UIPartyRevive::videoOffer : UIPartyRevive::gemOffer);
        if (stage == Stage::sliding) runToSlide();
        if (stage == Stage::watching) offer().OnClickAdRevive();
        window<UIPartyOver>().showResult(2, 300);
        EXPECT_FALSE(GameConfig::GameOngoing);
        EXPECT_FALSE(offer().IsShow());
        EXPECT_FALSE(offer().pending());
        offer().OnClickBuyRevive();
        // The video still plays to its end after the result has opened, and its reward must then
        // find no offer to revive.
        if (stage == Stage::watching) watchVideo();
        Scene::runFor(UIPartyRevive::countdownSeconds + UIPartyRevive::slideSeconds);
        EXPECT_THAT(recoveries, IsEmpty());
        EXPECT_EQ(user.diamonds(), 100);
        // A refusal would be recorded here as another party result on top of the one already open.
        EXPECT_THAT(screens.take(), IsEmpty()) << "the result shows once";
        window<UIPartyOver>().close();
    }
}

TEST_F(PartyReviveTest, OnceTheMatchIsDecidedTheOfferNeitherOpensNorAnswers) {
    open(UIPartyRevive::gemOffer);
    user.setDiamonds(100);
    GameConfig::OnGameOver = true;  // another ending, its result still to come
    offer().OnClickBuyRevive();
    // The countdown runs out on a decided match: the offer closes, but without a refusal of its
    // own.
    Scene::runFor(UIPartyRevive::countdownSeconds + UIPartyRevive::slideSeconds);
    EXPECT_EQ(user.diamonds(), 100);
    EXPECT_THAT(recoveries, IsEmpty());
    EXPECT_THAT(screens.take(), IsEmpty());
    EXPECT_FALSE(offer().IsShow());
    offer().Show(UIPartyRevive::videoOffer);
    EXPECT_FALSE(offer().IsShow());
}

}  // namespace
