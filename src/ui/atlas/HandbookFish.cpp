/*
 * Drives one exhibit of the 3D handbook and its information panel. ShowFishContent picks the table
 * by the sign of fishId, reads the level through FishGrowth and ends in showNumbers for both sorts
 * of fish; it runs again on every OnFishDataChange. Separately, each late update decides whether
 * the panel is near enough to show and places it over the exhibit. The widgets are optional, so
 * each is checked before use.
 */
#include "ui/atlas/HandbookFish.h"

#include <fmt/format.h>

#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "engine/render/Camera.h"

#include <glm/geometric.hpp>
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "framework/data/DataManage.h"
#include "framework/data/rows/DFish.h"
#include "framework/data/rows/DSkin.h"
#include "framework/events/GameEvents.h"
#include "framework/localization/LocalizationConfig.h"
#include "game/record/UserData.h"
#include "game/rules/MyGlobal.h"
#include "ui/atlas/AtlasItem.h"
#include "ui/atlas/FishGrowth.h"
#include "ui/atlas/HandbookCameraControl.h"
#include "ui/atlas/ShowHandbook.h"
#include "ui/atlas/UIAtlas.h"

REGISTER_COMPONENT(HandbookFish);

void HandbookFish::fields(Fields& fields) {
    Component::fields(fields);
    fields("fishId", fishId);
    fields("fishExpLevel", fishExpLevel);
    fields("fishExpRate", fishExpRate);
    fields("fishExpRateText", fishExpRateText);
    fields("fishExpRedPoint", fishExpRedPoint);
    fields("fishName", fishName);
    fields("fishUnlock", fishUnlock);
    fields("onClickFish", onClickFish);
    fields("panel", panel);
}

void HandbookFish::wake() {
    GameEvents::OnFishDataChange.subscribe(this, &HandbookFish::OnFishDataChange);
}

void HandbookFish::onDestroy() {
    GameEvents::OnFishDataChange.unsubscribe(this);
}

// The panel lives on the set's canvas, so it leaves with the exhibit's column; it comes back only near the camera,
// placed by the frame's late update before anything is drawn.
void HandbookFish::onDisable() {
    if (panel) panel->setActive(false);
}

void HandbookFish::lateUpdate() {
    placePanel();
}

// Without a main camera the panel is switched off.
void HandbookFish::placePanel() {
    if (!panel) return;
    const Camera* camera = Camera::main();
    const Vec3 point = GetClickPosition();
    // Exhibits behind the camera or far down the gallery keep their panels out of the way.
    const bool near = camera && glm::distance(camera->node().position(), point) < panelReach &&
                      glm::dot(point - camera->node().position(), camera->node().forward()) > 0;
    panel->setActive(near);
    // The position is worked out only for a panel that shows; a hidden one keeps its old place
    // until it is near again.
    if (near) panel->setLocalPosition(Vec3(ShowHandbook::toCanvas(point), 0));
}

int HandbookFish::GetBarIndex(int level) {
    return AtlasItem::getBarIndex(level);
}

bool HandbookFish::IsHaveBoxCanGet(int id) {
    return AtlasItem::isHaveBoxCanGet(id);
}

Vec3 HandbookFish::GetClickPosition() const {
    // An exhibit with no click node of its own uses its own position, which then also decides
    // where the panel goes.
    return onClickFish ? onClickFish->position() : node().position();
}

void HandbookFish::OnClickThisFish() {
    // The lobby's background comes back and the handbook's camera goes off before the skins window
    // opens.
    if (HandbookCameraControl* camera = HandbookCameraControl::Instance()) camera->ShowOrHideBg(true);
    UIAtlas::openFishSkin(fishId);
}

// The id is ignored, so a change to one fish redraws every subscribed exhibit from the record.
void HandbookFish::OnFishDataChange(int /*curFishId*/) {
    ShowFishContent();
}

// Not a plain read: the level check behind it may raise the stored level, so drawing an exhibit
// can change the player's record.
void HandbookFish::readLevel(int id, int& level, int& exp) const {
    const FishGrowth growth = FishGrowth::checked(id);
    level = growth.level;
    exp = growth.exp;
}

void HandbookFish::ShowFishContent() {
    // Positive ids are ordinary fish with a DFish row; zero and below are looked up as skins,
    // after getDSkinId turns the id into that table's key.
    if (fishId > 0) {
        ShowDefaultFish(DataManage::row<DFish>(fishId));
    } else {
        ShowSpecialFish(DataManage::row<DSkin>(MyGlobal::getDSkinId(fishId)));
    }
}

void HandbookFish::ShowDefaultFish(const DFish& row) {
    int level = 0;
    int exp = 0;
    readLevel(fishId, level, exp);
    ShowFishInfo(row, level, exp);
}

void HandbookFish::ShowSpecialFish(const DSkin& row) {
    int level = 0;
    int exp = 0;
    // A special fish shows the growth of the fish named by preId, while showNumbers still asks for
    // ownership and rewards under the exhibit's own fishId.
    readLevel(row.preId, level, exp);
    ShowFishInfo(row, level, exp);
}

void HandbookFish::ShowFishInfo(const DFish& row, int curLvl, int curExp) {
    showNumbers(curLvl, curExp, MyGlobal::getAtlasReward(&row, curLvl).needExp);
    if (fishName) fishName->SetKey(row.name);
}

void HandbookFish::ShowFishInfo(const DSkin& row, int curLvl, int curExp) {
    // The skin's row stands in for the fish's, so the fish argument is null here.
    showNumbers(curLvl, curExp, MyGlobal::getAtlasReward(nullptr, curLvl, &row).needExp);
    if (fishName) fishName->SetKey(row.name);
}

void HandbookFish::showNumbers(int curLvl, int curExp, int need) {
    const bool owned = UserData::Manage().getFishIsUnlocking(fishId);
    if (fishExpLevel) fishExpLevel->setText(std::to_string(curLvl));
    // Experience 45 of 60 fills three quarters; a need of 0 shows a full bar instead of dividing
    // by zero.
    if (fishExpRate) fishExpRate->setFillAmount(need > 0 ? static_cast<float>(curExp) / static_cast<float>(need) : 1);
    if (fishExpRateText) fishExpRateText->setText(fmt::format("{}/{}", curExp, need));
    if (fishUnlock) fishUnlock->setActive(!owned);
    // Ownership is asked first, so a fish not yet owned shows no red point whatever its rewards
    // say.
    if (fishExpRedPoint) fishExpRedPoint->setActive(owned && IsHaveBoxCanGet(fishId));
}
