/*
 * Binds the clicks once in init, resets both panels on each Show, and lets chooseStars decide
 * which of two buttons leads on. The store button and the close buttons end in finish, which hands
 * over to close; the other button only swaps the assess panel for the feedback one. OnOpenRoad
 * goes out false on opening and true on closing, so the two must stay paired.
 */
#include "ui/lobby/UIFeedback.h"

#include <fmt/format.h>
#include <array>

#include "engine/core/Device.h"
#include "engine/scene/Node.h"
#include "framework/events/GameEvents.h"
#include "game/record/UserData.h"
#include "services/web/AppStoreVersion.h"

REGISTER_COMPONENT(UIFeedback);

namespace {

constexpr const char* assess = "Assess";
constexpr const char* feedback = "Feedback";
// The position gives the node name: index 0 is star 1, so starPath(2) is Assess/Stars/starThree.
constexpr std::array<const char*, UIFeedback::stars> ordinals = {"One", "Two", "Three", "Four", "Five"};

std::string starPath(int index) {
    return fmt::format("Assess/Stars/star{}", ordinals[index]);
}

std::string brightPath(int index) {
    return fmt::format("{}/bright{}", starPath(index), ordinals[index]);
}

}  // namespace

void UIFeedback::init() {
    UIWindow::init();
    // i is captured by value, since the loop variable is gone when a click arrives; the third star
    // calls chooseStars(3).
    for (int i = 0; i < stars; ++i) onClick(starPath(i), [this, i] { chooseStars(i + 1); });
    onClick("Assess/BuleButton", [this] {
        child(assess).setActive(false);
        child(feedback).setActive(true);
    });
    onClick("Assess/YellowButton", [this] { onStore(); });
    onClick("Assess/AssessClose", [this] { finish(); });
    onClick("Feedback/FeedbackButton", [this] { finish(); });
    onClick("Feedback/closeFeedback", [this] { finish(); });
}

void UIFeedback::Show(std::function<void()> callBack) {
    closeCallBack = std::move(callBack);
    UserData::Manage().setTodayOpenFeedbacked(true);
    for (int i = 0; i < stars; ++i) child(brightPath(i)).setActive(false);
    // Neither button shows until a star is picked.
    child("Assess/BuleButton").setActive(false);
    child("Assess/YellowButton").setActive(false);
    child(assess).setActive(true);
    child(feedback).setActive(false);
    show();
}

void UIFeedback::chooseStars(int count) {
    for (int i = 0; i < stars; ++i) child(brightPath(i)).setActive(i < count);
    child("Assess/BuleButton").setActive(count < stars);
    child("Assess/YellowButton").setActive(count == stars);
}

void UIFeedback::onStore() {
    if (const std::string page = AppStoreVersion::pageAddress(); !page.empty()) Device::current().openUrl(page);
    // Recorded even when no page address came back.
    UserData::Manage().setIsFeedbacked(true);
    finish();
}

void UIFeedback::finish() {
    // Taken first, so that a call which opens the prompt again keeps its own.
    if (std::function<void()> call = std::exchange(closeCallBack, {})) call();
    close();
}

void UIFeedback::show() {
    UIWindow::show();
    GameEvents::OnOpenRoad.raise(false);
}

void UIFeedback::close() {
    // A second close while hidden must not raise OnOpenRoad again.
    if (!IsShow()) return;
    UIWindow::close();
    // However it is closed, the lobby behind takes touches again.
    GameEvents::OnOpenRoad.raise(true);
}
