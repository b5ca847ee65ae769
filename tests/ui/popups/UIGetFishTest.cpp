/*
 * Opens the fish announcement directly and checks its texts, the event that closes other windows,
 * and the way out through its continue button. That button either hands over to an avatar window
 * or, failing that, moves the queue on itself.
 */
#include <gmock/gmock.h>

#include "engine/canvas/Label.h"
#include "ui/popups/PopupFixture.h"
#include "ui/popups/UIGetFish.h"

namespace {

class UIGetFishTest : public PopupFixture {
protected:
    UIGetFish& announcement = window<UIGetFish>();
};

TEST_F(UIGetFishTest, ItClosesTheWindowsOutsideTheStackAndNamesTheFishOrTheSkin) {
    int forced = 0;
    GameEvents::OnForceCloseNoStack.subscribe(canvas, [&] { ++forced; });
    struct Case {
        int fishId;
        const char* skin;
        const char* title;
        const char* name;
    };
    for (const Case& c : {Case{0, "", "New Fish!", "Axolotl"}, Case{17, "17_2", "New Skin!", "Festive"}}) {
        announcement.Show(false, c.fishId, c.skin);
        EXPECT_EQ(announcement.child<Label>("Window/NewFish/Title").text(), c.title);
        EXPECT_EQ(announcement.child<Label>("Window/NewFish/FishName").text(), c.name);
        if (c.fishId == 17) shot("new-skin");
        announcement.close();
    }
    EXPECT_EQ(forced, 2);
}

// Two presses without a handover clear the flag and run the queue once. When the handler then
// returns true, the count stays at 1, because the window that took over now owes the queue its
// next step.
TEST_F(UIGetFishTest, ASkinWithNoAvatarWindowToHandOverToStillMovesTheQueueOn) {
    GameConfig::isGetSpecialFish = true;
    announcement.Show(false, 17, "17_2");
    press(announcement, "Window/NewFish/ContinueBtn");
    press(announcement, "Window/NewFish/ContinueBtn");
    EXPECT_FALSE(GameConfig::isGetSpecialFish);
    EXPECT_EQ(queueRuns, 1);

    int avatarShown = 0;
    UIGetFish::openAvatarReward = [&](int avatar) {
        avatarShown = avatar;
        return true;
    };
    announcement.Show(false, 17, "17_2");
    press(announcement, "Window/NewFish/ContinueBtn");
    // The handler is static and refers to a local variable, so it must be emptied before the test
    // returns.
    UIGetFish::openAvatarReward = {};
    EXPECT_EQ(avatarShown, -1013);
    EXPECT_EQ(queueRuns, 1);
}

}  // namespace
