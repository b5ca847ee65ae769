/*
 * Checks how tutorial steps start, follow one another and are recorded as done. TryDoGuide puts a
 * step on screen and TryOverGuide ends it, which either shows the next step of the chain or
 * finishes the chain and raises OnGuideOverStartGame.
 */
#include <gmock/gmock.h>

#include "framework/events/GameEvents.h"
#include "game/GameConfig.h"
#include "game/tutorial/GuideManage.h"
#include "support/RulesProfile.h"

namespace {

using namespace testing;

class GuideManageTest : public RulesProfile {
protected:
    GuideManageTest() { load(); }

    GuideManage& guide = GuideManage::Instance();
};

TEST_F(GuideManageTest, AChainShowsItsStepsInTurnAndEndsOnceLettingPopUpsRun) {
    int ends = 0;
    GameEvents::OnGuideOverStartGame.subscribeForever([&] { ++ends; });

    EXPECT_TRUE(guide.TryDoGuide(1, true));
    EXPECT_TRUE(GameConfig::isGuideShow);
    guide.TryOverGuide();
    // The flag given to TryDoGuide belongs to step 1; step 2, opened by the chain itself, gets
    // false.
    EXPECT_THAT(screens.take(), ElementsAre("guide 1 true", "close guide", "guide 2 false"));
    guide.TryOverGuide(1);
    EXPECT_THAT(screens.take(), IsEmpty()) << "a step that is not on screen cannot be ended";

    guide.TryOverGuide();
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(GameConfig::theGameCanPush);
    EXPECT_FALSE(GameConfig::isGuideShow);
    EXPECT_EQ(guide.Guide(), nullptr);
    EXPECT_THAT(user.OverGuide(), ElementsAre(1, 2));

    // With no step current, ending one again does nothing.
    screens.take();
    guide.TryOverGuide();
    guide.TryOverGuide(2);
    EXPECT_EQ(ends, 1);
    EXPECT_THAT(user.OverGuide(), ElementsAre(1, 2));
    EXPECT_THAT(screens.take(), IsEmpty());
    // Step 1 is among the finished ones, so it is refused a second showing.
    EXPECT_FALSE(guide.TryDoGuide(1));
}

TEST_F(GuideManageTest, TheRepeatableStepIsNeverRecorded) {
    ASSERT_TRUE(guide.TryDoGuide(18));
    guide.TryOverGuide(18);
    EXPECT_THAT(user.OverGuide(), IsEmpty());
    // With no record of step 18 being done, nothing stops it from starting again.
    EXPECT_TRUE(guide.TryDoGuide(18));
    EXPECT_FALSE(guide.TryDoGuide(77)) << "a step the table lacks";
}

}  // namespace
