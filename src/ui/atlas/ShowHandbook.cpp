/*
 * Keeps the two columns of exhibits, switches one of them on at a time and spreads that work over
 * several frames. Showing a column stages it: the nearest exhibits go on at once and the rest wait
 * in `toShow_`, which `update` drains batch by batch. A tap comes in as a world point, is
 * projected onto the canvas and measured against the projected click positions of the shown
 * column. Other code reaches the set through `Instance()`, which is null until `wake` has run.
 */
#include "ui/atlas/ShowHandbook.h"

#include <glm/geometric.hpp>

#include <algorithm>

#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "framework/core/MyTools.h"
#include "game/record/UserData.h"
#include "ui/atlas/HandbookCameraControl.h"
#include "ui/atlas/HandbookFish.h"

REGISTER_COMPONENT(ShowHandbook);

Vec2 ShowHandbook::toCanvas(Vec3 world) {
    return projection ? projection(world) : Vec2(MyTools::worldToUi(world));
}

void ShowHandbook::fields(Fields& fields) {
    Component::fields(fields);
    fields("handbookContent", handbookContent);
    fields("handbookFishes", handbookFishes);
    fields("handbookSpecial", handbookSpecial);
    fields("handbookSpecialFishes", handbookSpecialFishes);
}

void ShowHandbook::wake() {
    instance_ = this;
    HideHandbookContent();
    // The set can be there before the player's record; the window redraws every exhibit as it opens.
    if (!UserData::Manage().isLoaded()) return;
    for (auto* list : {&handbookFishes, &handbookSpecialFishes}) {
        for (Handle<HandbookFish>& fish : *list) fish->ShowFishContent();
    }
}

void ShowHandbook::onDestroy() {
    // If another set has woken since, the pointer is already its own and must stay.
    if (instance_ == this) instance_ = nullptr;
}

void ShowHandbook::ShowHandbookDefault(bool isTurn) {
    if (HandbookCameraControl* camera = HandbookCameraControl::Instance())
        camera->SetHandbookCameraPosition(Vec3(0), isTurn);
    // Staged before the parent goes on; the other way round, activation would reach exhibits that
    // are about to be switched off.
    stageExhibits(handbookFishes);
    handbookContent->setActive(true);
    handbookSpecial->setActive(false);
}

void ShowHandbook::ShowHandbookSpecial(bool isTurn) {
    if (HandbookCameraControl* camera = HandbookCameraControl::Instance())
        camera->SetHandbookCameraPosition(Vec3(0), isTurn);
    stageExhibits(handbookSpecialFishes);
    handbookContent->setActive(false);
    handbookSpecial->setActive(true);
}

// Overwrites whatever the other column left in the queue. With 40 exhibits, 6 go on here and 34
// wait; `update` then takes 12, 12 and 10 over three frames.
void ShowHandbook::stageExhibits(const std::vector<Handle<HandbookFish>>& column) {
    const HandbookCameraControl* rig = HandbookCameraControl::Instance();
    const Node* lens = rig && rig->handbookCamera ? rig->handbookCamera.get() : nullptr;
    const Vec3 eye = lens ? lens->position() : Vec3(0);
    // With no camera both vectors are zero: no dot product is negative, so nothing counts as
    // behind and the order is by distance from the world origin.
    const Vec3 ahead = lens ? lens->forward() : Vec3(0);
    toShow_ = column;
    // Those ahead of the camera, nearest first, then those behind it.
    std::ranges::stable_sort(toShow_, {}, [&](const Handle<HandbookFish>& fish) {
        const Vec3 towards = fish->node().position() - eye;
        // The flag is compared first and false sorts before true: an exhibit 2 units behind the
        // camera still comes after one 50 units ahead.
        return std::pair(glm::dot(towards, ahead) < 0, glm::length(towards));
    });
    for (size_t index = 0; index < toShow_.size(); ++index) {
        toShow_[index]->node().setActive(index < static_cast<size_t>(exhibitsAtOnce));
    }
    toShow_.erase(toShow_.begin(), toShow_.begin() + std::min<std::ptrdiff_t>(exhibitsAtOnce, std::ssize(toShow_)));
}

void ShowHandbook::update() {
    // Never idle: a column may be shown again at any time.
    const auto count = std::min<std::ptrdiff_t>(exhibitsPerFrame, std::ssize(toShow_));
    for (std::ptrdiff_t index = 0; index < count; ++index) {
        // An empty handle is passed over and leaves the queue with its batch.
        if (toShow_[index]) toShow_[index]->node().setActive(true);
    }
    toShow_.erase(toShow_.begin(), toShow_.begin() + count);
}

void ShowHandbook::HideHandbookContent() {
    // Otherwise `update` would go on switching exhibits on under a hidden column.
    toShow_.clear();
    handbookContent->setActive(false);
    handbookSpecial->setActive(false);
    if (HandbookCameraControl* camera = HandbookCameraControl::Instance())
        camera->SetHandbookCameraPosition(Vec3(0), false);
}

bool ShowHandbook::OnHandbookClick(Vec3 clickPos, bool clickDefault) {
    const Vec2 tap = toCanvas(clickPos);
    for (Handle<HandbookFish>& fish : clickDefault ? handbookFishes : handbookSpecialFishes) {
        // Both points are on the canvas, so depth plays no part. List order decides, not
        // closeness: an exhibit 140 units away takes the tap from a later one at 20, and one at
        // exactly 150 is missed.
        if (glm::distance(toCanvas(fish->GetClickPosition()), tap) < tapReach) {
            fish->OnClickThisFish();
            return true;
        }
    }
    return false;
}
