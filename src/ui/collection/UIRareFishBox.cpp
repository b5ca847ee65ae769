/*
 * Runs a reel of fish cards that rolls until the player stops it, then hands out the winning fish
 * in one or more boxes. Show picks the winner before the reel moves, so the moment of stopping
 * doesn't change the prize. stop only sets isStop; lateUpdate keeps rolling until the winner
 * reaches the centre, and settle then leaves that card alone with the buttons. take reports the
 * prize through an event and closes the window. The entries of images, propgress and the reel
 * levels belong together by index, and rewardIndex points into all of them.
 */
#include "ui/collection/UIRareFishBox.h"

#include <fmt/format.h>
#include <algorithm>

#include "engine/canvas/Button.h"
#include "engine/canvas/Image.h"
#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/scene/Node.h"
#include "framework/events/GameEvents.h"
#include "framework/resources/Res.h"
#include "game/record/UserData.h"
#include "game/rules/MyGlobal.h"
#include "services/adverts/AfterVideo.h"
#include "ui/collection/VideoIcons.h"

REGISTER_COMPONENT(UIRareFishBox);

namespace {

/// Heights on the reel: the centre, three below it and two above. A picture steps from place k to place k + 1.
constexpr std::array<float, 6> places{0, -380, -760, -1140, 760, 380};
// Place 3, the lowest, starts empty. The pictures step together, so no two ever share a place.
constexpr std::array<int, UIRareFishBox::reelSize> startPlaces{0, 1, 2, 4, 5};
// Six places at six steps a second make one full turn a second.
constexpr float stepsPerSecond = 6;
constexpr float slowestSteps = 0.5f;
constexpr int firstShiftedRecord = 10;

}  // namespace

// Consecutive levels from first upwards: records 9 and 10 both start at 1, record 25 at 16.
std::array<int, UIRareFishBox::reelSize> UIRareFishBox::reelLevels(int record) {
    std::array<int, reelSize> levels{};
    const int first = record < firstShiftedRecord ? 1 : record - 9;
    for (int i = 0; i < reelSize; ++i) levels[i] = first + i;
    return levels;
}

// Drops levels above the record: at record 3 only 1, 2 and 3 stay, though the reel shows higher
// ones. The levels ascend, so what stays is the front of the reel and an index here also fits
// images. The floor of 1 keeps the list from being empty at record 0.
std::vector<int> UIRareFishBox::candidates(int record) {
    std::vector<int> found;
    for (const int level : reelLevels(record)) {
        if (level <= std::max(record, 1)) found.push_back(level);
    }
    return found;
}

void UIRareFishBox::init() {
    UIWindow::init();
    // The positions are kept because the reel moves the pictures; take puts them back.
    for (Node* picture : node().child("Window/Content/Mask").children()) {
        images.push_back(picture);
        imageLpos.push_back(picture->localPosition());
    }
    onClick("Window/ChoiceBtn", [this] { stop(); });
    onClick("Window/Btns/ContinueBtn", [this] {
        // The last callback gives a single box, the same as skipping.
        afterVideo(
            this, "rarebox", [this] { take(boxesAfterVideo); }, [this] { take(1); });
    });
    onClick("Window/Btns/SkipBtn", [this] { take(1); });
}

void UIRareFishBox::Show(int slot) {
    if (!isInit()) init();
    sendComposeId = slot;
    const int record = UserData::Manage().curremtMaxRoleId();
    const std::vector<int> found = candidates(record);
    rewardIndex = Random::range(0, static_cast<int>(found.size()) - 1);
    rewardFishId = found[rewardIndex];
    const auto levels = reelLevels(record);
    for (size_t i = 0; i < images.size() && i < levels.size(); ++i) {
        Node& picture = *images[i];
        picture.setActive(true);
        picture.get<Image>().setPicture(Res::getFishCardIcon(MyGlobal::getFishSkinCardId(levels[i])));
        propgress[i] = startPlaces[i];
        picture.setLocalPosition(Vec3(imageLpos[i].x, places[propgress[i]], 0));
    }
    node().child<Button>("Window/ChoiceBtn").setInteractable(true);
    node().child("Window/Tips").setActive(true);
    node().child("Window/Btns").setActive(false);
    node().child("Window/Eff").setActive(false);
    showVideoIcons(node().child("Window/Btns/ContinueBtn"));
    aniRunTime = 0;
    isStop = false;
    isMoveLogic = true;
    show();
}

void UIRareFishBox::stop() {
    node().child<Button>("Window/ChoiceBtn").setInteractable(false);
    node().child("Window/Tips").setActive(false);
    isStop = true;
}

void UIRareFishBox::lateUpdate() {
    if (!isMoveLogic || images.empty()) return;
    float speed = stepsPerSecond;
    const int winnerPlace = propgress[rewardIndex];
    // Places 4 and 5 are the last two steps above the centre. Stopped anywhere else, the reel
    // rolls on at full speed until the winner comes round to them.
    if (isStop && (winnerPlace == 4 || winnerPlace == 5)) {
        // Coming down towards the centre, the reel slows the nearer the winner is.
        const float height = images[rewardIndex]->localPosition().y;
        // At height 760 this gives about 4.7 steps a second, at 380 about 2.6, and close to the
        // centre 0.5.
        speed = slowestSteps + (stepsPerSecond - slowestSteps) * std::clamp(height / 1000.0f, 0.0f, 1.0f);
    }
    aniRunTime += speed * Clock::deltaTime();
    // Capped at 1, so a long frame lands the pictures exactly on their places.
    const float t = std::min(aniRunTime, 1.0f);
    for (size_t i = 0; i < images.size(); ++i) {
        const int next = (propgress[i] + 1) % static_cast<int>(places.size());
        // From the lowest place a picture jumps straight to the top; sliding there would carry it
        // back up across the window.
        const float y = next == 4 ? places[4] : places[propgress[i]] + (places[next] - places[propgress[i]]) * t;
        images[i]->setLocalPosition(Vec3(imageLpos[i].x, y, 0));
    }
    if (aniRunTime < 1) return;
    aniRunTime = 0;
    for (int& place : propgress) place = (place + 1) % static_cast<int>(places.size());
    // The step has just ended with t at 1, so the winner stands exactly in the centre.
    if (isStop && propgress[rewardIndex] == 0) settle();
}

void UIRareFishBox::settle() {
    isMoveLogic = false;
    for (size_t i = 0; i < images.size(); ++i) images[i]->setActive(static_cast<int>(i) == rewardIndex);
    node().child<Button>("Window/ChoiceBtn").setInteractable(false);
    node().child("Window/Tips").setActive(false);
    node().child("Window/Btns").setActive(true);
    node().child("Window/Eff").setActive(true);
}

void UIRareFishBox::take(int count) {
    // A second answer, such as a skip after the prize was taken, must not raise the reward again.
    if (!IsShow()) return;
    GameEvents::OnRareBoxReward.raise(sendComposeId, count, rewardFishId);
    close();
    // settle hid the losing cards and the reel moved them all, so the template's state is restored
    // for the next Show.
    for (size_t i = 0; i < images.size(); ++i) {
        images[i]->setLocalPosition(imageLpos[i]);
        images[i]->setActive(true);
    }
}

void UIRareFishBox::show() {
    UIWindow::show();
    GameEvents::OnOpenRoad.raise(false);
}

void UIRareFishBox::close() {
    // Without this check, closing twice would give touches back again, perhaps while another
    // window covers the lobby.
    if (!IsShow()) return;
    UIWindow::close();
    // However it is closed, the lobby behind takes touches again.
    GameEvents::OnOpenRoad.raise(true);
}
