#include "ui/atlas/ShowHandbook.h"

#include <glm/geometric.hpp>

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
    if (instance_ == this) instance_ = nullptr;
}

void ShowHandbook::ShowHandbookDefault(bool isTurn) {
    handbookContent->setActive(true);
    handbookSpecial->setActive(false);
    if (HandbookCameraControl* camera = HandbookCameraControl::Instance())
        camera->SetHandbookCameraPosition(Vec3(0), isTurn);
}

void ShowHandbook::ShowHandbookSpecial(bool isTurn) {
    handbookContent->setActive(false);
    handbookSpecial->setActive(true);
    if (HandbookCameraControl* camera = HandbookCameraControl::Instance())
        camera->SetHandbookCameraPosition(Vec3(0), isTurn);
}

void ShowHandbook::HideHandbookContent() {
    handbookContent->setActive(false);
    handbookSpecial->setActive(false);
    if (HandbookCameraControl* camera = HandbookCameraControl::Instance())
        camera->SetHandbookCameraPosition(Vec3(0), false);
}

bool ShowHandbook::OnHandbookClick(Vec3 clickPos, bool clickDefault) {
    const Vec2 tap = toCanvas(clickPos);
    for (Handle<HandbookFish>& fish : clickDefault ? handbookFishes : handbookSpecialFishes) {
        if (glm::distance(toCanvas(fish->GetClickPosition()), tap) < tapReach) {
            fish->OnClickThisFish();
            return true;
        }
    }
    return false;
}
