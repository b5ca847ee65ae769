/*
 * Runs the guessing game as a small state machine: Idle, Shuffling, Picking, Picked and back to
 * Idle. The start button, after its video, spends a free play and runs the DoMove routine, which
 * closes and swaps the boxes and then lets one be clicked. A pick stores the amount, and a receive
 * button pays it once or doubled. If the window goes in between, settleUnfinished reads the state
 * to decide what is owed. boxList_, boxX_ and moves_ share one index, which stays with a box
 * wherever it moves.
 */
#include "ui/games/UIGuess.h"

#include <fmt/format.h>

#include "engine/canvas/Label.h"
#include "engine/core/Random.h"
#include "engine/core/Settings.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Node.h"
#include "framework/sound/SoundManager.h"
#include "framework/sound/SoundName.h"
#include "game/Screens.h"
#include "game/record/UserData.h"
#include "game/rules/Global.h"
#include "game/rules/ItemId.h"
#include "game/rules/MyGlobal.h"
#include "game/time/TimeToolkit.h"
#include "services/adverts/AfterVideo.h"
#include "ui/games/UIGuessBox.h"

REGISTER_COMPONENT(UIGuess);

namespace {

constexpr std::string_view defaults = "Window/Bg/DefaultContainer";
constexpr std::string_view startButton = "Window/Bg/DefaultContainer/BtnStart";
constexpr std::string_view receives = "Window/Bg/ReceiveContainer";
constexpr std::string_view counter = "Window/Bg/TxtContainer";
constexpr std::string_view centre = "Window/Bg/Centre";

// The boxes close a second after the start, and the shuffle begins a second after that; a swap takes half a second,
// and the other boxes open two seconds after the pick.
constexpr float closeDelay = 1.0f;
constexpr float shuffleDelay = 1.0f;
constexpr float swapSeconds = 0.5f;
constexpr float revealDelay = 2.0f;
constexpr int doubled = 2;

}  // namespace

int UIGuess::FreeNumber() {
    return Settings::getInt(TimeToolkit::FreeGuessesKey, MaxFreeCount);
}

void UIGuess::setFreeNumber(int number) {
    Settings::setInt(TimeToolkit::FreeGuessesKey, number);
}

void UIGuess::init() {
    UIWindow::init();
    onClick(startButton, [this] { BtnCallBack_Start(); });
    onClick(at(defaults, "BtnSkip"), [this] { BtnCallBack_Skip(); });
    onClick(at(receives, "BtnReceive"), [this] { BtnCallBack_Receive(); });
    onClick(at(receives, "BtnReceive2"), [this] { BtnCallBack_Receive2(); });
    Node& boxes = child(centre);
    for (int i = 0; i < boxes.childCount(); ++i) {
        Node& box = boxes.childAt(i);
        boxList_.emplace_back(&box.get<UIGuessBox>());
        boxX_.push_back(box.anchoredPosition().x);
        onClick(fmt::format("{}/{}/0", centre, box.name()), [this, i] { OnBoxClick(i); });
    }
    moves_.resize(boxList_.size());
    // A launch that begins a new day refills the plays here; a day that turns while the window
    // listens goes through onNewDay.
    if (TimeToolkit::FirstLaunchForDay) setFreeNumber(MaxFreeCount);
}

void UIGuess::show() {
    if (IsShow()) return;
    if (!isInit()) init();
    UIWindow::show();
    resetView();
    listenForNewDay(true);
    showVideoIcons();
}

void UIGuess::resetView() {
    play_ = Play::Idle;
    canBoxClick_ = false;
    child(counter).setActive(true);
    child(defaults).setActive(true);
    child(receives).setActive(false);
    for (const Handle<UIGuessBox>& box : boxList_) {
        box->SetTeXiaoActive(false);
        box->Refresh();
        box->SwitchState(UIGuessBox::BoxState::Default);
    }
    showCounter();
}

void UIGuess::showCounter() {
    child<Label>(at(counter, "TxtNumber")).setText(fmt::format("{}/{}", FreeNumber(), MaxFreeCount));
    child(at(startButton, "Mask")).setActive(FreeNumber() <= 0);
}

void UIGuess::showVideoIcons() {
    const bool noAds = MyGlobal::getIsHaveNoAds();
    for (const std::string& button : {std::string(startButton), at(receives, "BtnReceive2")}) {
        child(at(button, "icon_1")).setActive(!noAds);
        child(at(button, "icon_2")).setActive(noAds);
    }
}

void UIGuess::onNewDay() {
    setFreeNumber(MaxFreeCount);
    showCounter();
}

void UIGuess::BtnCallBack_Start() {
    if (!IsShow() || play_ != Play::Idle || FreeNumber() <= 0 || isVideoPending()) return;
    afterVideo(this, "guessbox", VideoSound::Close, [this] {
        // Checked again because the window may have closed or changed state before this runs; the
        // free play is spent only past this point.
        if (!IsShow() || play_ != Play::Idle || FreeNumber() <= 0) return;
        startPlay();
    });
}

void UIGuess::startPlay() {
    setFreeNumber(FreeNumber() - 1);
    play_ = Play::Shuffling;
    UserData::Manage().Save();
    showCounter();
    RefreshRedDot.raise(FreeNumber() > 0);
    child(defaults).setActive(false);
    child(counter).setActive(false);
    run(DoMove());
}

// The waits add up to seven seconds: one before closing, one before the first swap, and ten swaps
// of half a second. Clicks are let in only after the last swap has had its time.
Routine UIGuess::DoMove() {
    co_await waitSeconds(closeDelay);
    for (const Handle<UIGuessBox>& box : boxList_) box->SwitchState(UIGuessBox::BoxState::Move);
    SoundManager::Manage().playEffect(SoundName::BoxClose);
    number_ = 0;
    co_await waitSeconds(shuffleDelay);
    while (++number_ <= Swaps) {
        swapOnce();
        co_await waitSeconds(swapSeconds);
    }
    play_ = Play::Picking;
    canBoxClick_ = true;
}

void UIGuess::swapOnce() {
    const int count = static_cast<int>(boxList_.size());
    // With three boxes and a = 2, the offset is 1 or 2, so b is 0 or 1. An offset of 0 would swap
    // a box with itself.
    const int a = Random::range(0, count);
    // One of the other two, with even chances.
    const int b = (a + Random::range(1, count)) % count;
    // From the places the last swap aimed at, so that a move still finishing its last frame changes nothing.
    std::swap(boxX_[a], boxX_[b]);
    for (int box : {a, b}) {
        // The old move is ended first so that two tweens do not pull at the same box.
        moves_[box].kill();
        moves_[box] = Tween::anchoredMove(boxList_[box]->node(), Axis::X, boxX_[box], swapSeconds);
    }
    SoundManager::Manage().playEffect(SoundName::BoxSwap);
}

void UIGuess::OnBoxClick(int index) {
    UIGuessBox& box = *boxList_.at(index);
    if (!canBoxClick_ || play_ != Play::Picking || box.curState() != UIGuessBox::BoxState::Move) return;
    canBoxClick_ = false;
    play_ = Play::Picked;
    // Kept at once, not when the others open, so a window that goes during the two-second wait can
    // still pay it.
    amount_ = box.Amount();
    box.SwitchState(UIGuessBox::BoxState::Select);
    box.SetTeXiaoActive(true);
    SoundManager::Manage().playEffect(SoundName::BoxOpen);
    after("reveal", revealDelay, [this] {
        for (const Handle<UIGuessBox>& other : boxList_) {
            // The picked box is in Select, so this opens just the ones still closed.
            if (other->curState() == UIGuessBox::BoxState::Move) other->SwitchState(UIGuessBox::BoxState::Show);
        }
        child(receives).setActive(true);
    });
}

void UIGuess::BtnCallBack_Receive() {
    if (!IsShow() || play_ != Play::Picked) return;
    grant(1);
}

void UIGuess::BtnCallBack_Receive2() {
    if (!IsShow() || play_ != Play::Picked || isVideoPending()) return;
    afterVideo(this, "guessbox_double", VideoSound::Close, [this] {
        if (IsShow() && play_ == Play::Picked) grant(doubled);
    });
}

void UIGuess::grant(int multiple) {
    // Idle is set before close(): should closing disable the window, settleUnfinished then finds
    // nothing owed and the amount is not paid twice.
    play_ = Play::Idle;
    listenForNewDay(false);
    close();
    PropInfo won;
    won.add(ItemId::Diamonds, amount_ * multiple);
    // amount() now reports the total won: 15 doubled gives 30.
    amount_ *= multiple;
    Screens::current().showItems(won, {});
}

void UIGuess::BtnCallBack_Skip() {
    if (!IsShow() || play_ != Play::Idle) return;
    close();
}

void UIGuess::settleUnfinished() {
    // Taking the state and leaving Idle behind makes a second call, such as quitting after being
    // disabled, return without paying again.
    const Play play = std::exchange(play_, Play::Idle);
    canBoxClick_ = false;
    cancel("reveal");
    if (play == Play::Shuffling || play == Play::Picking) {
        // A play started with 3 left stored 2; this makes it 3 again.
        setFreeNumber(FreeNumber() + 1);
        RefreshRedDot.raise(true);
    } else if (play == Play::Picked) {
        Global::ItemGetReward(ItemId::Diamonds, amount_);
    } else {
        return;
    }
    UserData::Manage().Save();
    // Should the stack bring the window back, it offers a new play rather than boxes that can no longer be picked.
    stopRoutines();
    // The routine has to be stopped before this, or its later steps would swap boxes and set
    // Picking on a window that is back at Idle.
    resetView();
}

void UIGuess::onDisable() {
    settleUnfinished();
    UIWindow::onDisable();
}

void UIGuess::onQuit() {
    settleUnfinished();
    UIWindow::onQuit();
}
