/*
 * Plays the guessing game through its buttons, with simulated frames standing for time, and checks
 * what each play costs and pays. A play runs from the start button through a watched video and a
 * shuffle to one pick, and ends in a plain or doubled take. Free plays are read from the static
 * counter, rewards from the recorded screens, and diamonds from the user when the window is hidden
 * or the game quits. The steps depend on this order, because a box takes no press until the
 * shuffle is over.
 */
#include <gmock/gmock.h>

#include "engine/canvas/Label.h"
#include "ui/games/GamesFixture.h"
#include "ui/games/UIGuess.h"
#include "ui/games/UIGuessBox.h"

namespace {

using testing::ElementsAre;
using BoxState = UIGuessBox::BoxState;

constexpr const char* startButton = "Window/Bg/DefaultContainer/BtnStart";
constexpr const char* skipButton = "Window/Bg/DefaultContainer/BtnSkip";
constexpr const char* receiveButton = "Window/Bg/ReceiveContainer/BtnReceive";
constexpr const char* doubleButton = "Window/Bg/ReceiveContainer/BtnReceive2";

class UIGuessTest : public GamesFixture {
protected:
    // The window is built on the screen node that the base constructor made. The listener is added
    // before the window is shown, so a badge event raised by showing would be recorded too.
    UIGuessTest() : window(make<UIGuess>("UIGuess")) {
        UIGuess::RefreshRedDot.subscribe(&window, [this](bool left) { badges.push_back(left); });
        window.show();
    }

    // The path uses the box's node name and not its place on screen, so an index still means the
    // same box after the shuffle has moved it.
    void pick(int index) { press(window, fmt::format("Window/Bg/Centre/{}/0", box(index).node().name())); }
    UIGuessBox& box(int index) { return *window.boxes().at(index); }
    /// Starts a play by a watched video and lets the shuffle run out.
    void playUntilPick() {
        press(window, startButton);
        answerVideo(true);
        runSeconds(8);
        ASSERT_TRUE(window.CanBoxClick());
    }
    bool shown(const char* path) const { return window.child(path).active(); }

    UIGuess& window;
    std::vector<bool> badges;
};

TEST_F(UIGuessTest, ABoxDrawsAmountsFromItsLowerBoundToBelowItsUpperOne) {
    UIGuessBox& first = box(0);
    first.setBounds(10, 20);
    // Thirty counters leave room for indexes 10 to 19, and the range asserts stop the test before
    // a stray amount could index outside them.
    std::vector<int> seen(30);
    for (int draw = 0; draw < 400; ++draw) {
        first.Refresh();
        ASSERT_GE(first.Amount(), 10);
        ASSERT_LT(first.Amount(), 20);
        ++seen[first.Amount()];
    }
    // Both ends must turn up: 10 is included and 19 is the highest possible amount. With even
    // odds, 400 draws miss a given one of ten values with a chance far below one in a billion.
    EXPECT_GT(seen[10], 0);
    EXPECT_GT(seen[19], 0);
    EXPECT_EQ(first.child<Label>("0/TMP/Text").text(), std::to_string(first.Amount()));
}

TEST_F(UIGuessTest, APlayShufflesTheClosedBoxesAndPaysThePickedOne) {
    std::vector<float> places;
    places.reserve(3);
    for (int i = 0; i < 3; ++i) places.push_back(box(i).node().anchoredPosition().x);
    press(window, startButton);
    answerVideo(true);
    EXPECT_EQ(UIGuess::FreeNumber(), 2);
    EXPECT_THAT(badges, ElementsAre(true));
    EXPECT_FALSE(shown("Window/Bg/DefaultContainer"));
    // The three seconds here and the five below add up to the eight that playUntilPick allows for
    // the shuffle.
    runSeconds(3);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(box(i).curState(), BoxState::Move);
    // Mid-shuffle a press does nothing.
    pick(0);
    EXPECT_EQ(box(0).curState(), BoxState::Move);
    runSeconds(5);
    ASSERT_TRUE(window.CanBoxClick());
    // The boxes stand on the same three places, in some order.
    std::vector<float> now;
    now.reserve(3);
    for (int i = 0; i < 3; ++i) now.push_back(box(i).node().anchoredPosition().x);
    EXPECT_THAT(now, testing::UnorderedElementsAreArray(places));

    // The second pick comes before any frame has run and must change nothing: box 1 stays the paid
    // one, and box 2 opens only with the reveal about two seconds later.
    pick(1);
    pick(2);
    EXPECT_EQ(window.amount(), box(1).Amount());
    EXPECT_EQ(box(1).curState(), BoxState::Select);
    EXPECT_EQ(box(2).curState(), BoxState::Move);
    EXPECT_TRUE(box(1).child("tihuan").activeSelf());
    runSeconds(2.2);
    EXPECT_EQ(box(2).curState(), BoxState::Show);
    EXPECT_TRUE(shown("Window/Bg/ReceiveContainer"));

    // The second press must not pay again, so exactly one grant is expected.
    press(window, receiveButton);
    press(window, receiveButton);
    EXPECT_THAT(screens.take(), ElementsAre(fmt::format("items 2x{}", box(1).Amount())));
    EXPECT_FALSE(window.IsShow());
}

TEST_F(UIGuessTest, TheDoubleGrantsTwiceTheAmountAndAnUnwatchedOneLeavesThePlainTake) {
    playUntilPick();
    pick(0);
    runSeconds(2.2);
    const int amount = box(0).Amount();
    press(window, doubleButton);
    EXPECT_TRUE(OvraGlogbal::Instance()->rewardClosesSound());
    // Closing the video early keeps the window open with nothing granted, so the same button can
    // be pressed again for another video.
    answerVideo(false);
    EXPECT_TRUE(window.IsShow());
    EXPECT_TRUE(screens.take().empty());
    press(window, doubleButton);
    answerVideo(true);
    EXPECT_THAT(screens.take(), ElementsAre(fmt::format("items 2x{}", 2 * amount)));
    EXPECT_FALSE(window.IsShow());
}

TEST_F(UIGuessTest, AnUnwatchedStartUsesNoPlayAndTheLastPlayMasksTheButton) {
    press(window, startButton);
    EXPECT_TRUE(OvraGlogbal::Instance()->rewardClosesSound());
    answerVideo(false);
    EXPECT_EQ(UIGuess::FreeNumber(), 3);
    EXPECT_TRUE(shown(startButton));
    EXPECT_EQ(box(0).curState(), BoxState::Default);

    // The counter is set behind the window's back, so it is closed and shown again to read it. One
    // play left means no mask yet; the play below brings it to 0/3.
    UIGuess::setFreeNumber(1);
    window.close();
    window.show();
    EXPECT_FALSE(shown("Window/Bg/DefaultContainer/BtnStart/Mask"));
    playUntilPick();
    pick(0);
    runSeconds(2.2);
    press(window, receiveButton);
    // Empties the record of the grant just made, so the last check sees only what the masked
    // window does.
    screens.take();

    window.show();
    EXPECT_EQ(window.child<Label>("Window/Bg/TxtContainer/TxtNumber").text(), "0/3");
    EXPECT_TRUE(shown("Window/Bg/DefaultContainer/BtnStart/Mask"));
    press(window, startButton);
    runSeconds(1);
    EXPECT_FALSE(UIAdCard::instance().isOpen());
    press(window, skipButton);
    EXPECT_FALSE(window.IsShow());
    EXPECT_TRUE(screens.take().empty());
}

TEST_F(UIGuessTest, APaidPlayIsNeverLostWhenTheWindowGoesOrTheGameQuits) {
    const int before = user.diamonds();
    // Put away mid-shuffle: the play comes back.
    press(window, startButton);
    answerVideo(true);
    runSeconds(2);
    // Hiding the node bypasses close. No box was picked yet, so the play is refunded, from 2 back
    // to 3, and no diamonds are paid.
    window.node().setActive(false);
    EXPECT_EQ(UIGuess::FreeNumber(), 3);
    EXPECT_EQ(user.diamonds(), before);

    // Brought back by the window stack, it offers a new play; a quit after its pick pays the picked amount, once.
    window.node().setActive(true);
    EXPECT_TRUE(shown(startButton));
    EXPECT_EQ(box(0).curState(), BoxState::Default);
    playUntilPick();
    pick(2);
    // Read before the quit, which takes the scene down. The amount goes straight to the diamonds,
    // with no reward screen recorded.
    const int amount = box(2).Amount();
    Scene::quit();
    EXPECT_EQ(user.diamonds(), before + amount);
    EXPECT_EQ(UIGuess::FreeNumber(), 2);
    EXPECT_TRUE(screens.take().empty());
}

}  // namespace
