/*
 * Puts the player's fish on the stage and swims it off when a launch starts. Show looks for a
 * model already loaded under its fish and skin, loads one if there is none, and either way places
 * and prepares it before the adornments go on. The launch comes in as an event with step 0, and
 * the same event goes out with step 1 when the swim ends. ShowOrHideFish swaps the two backdrops
 * and puts the effects back to rest.
 */
#include "ui/party/ShowEquip.h"

#include <fmt/format.h>

#include "battle/roles/RoleBase.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "framework/data/rows/DAdorn.h"
#include "framework/data/rows/DFishHarpoon.h"
#include "framework/events/GameEvents.h"
#include "game/record/UserAdorn.h"
#include "game/record/UserData.h"
#include "game/rules/MyGlobal.h"

REGISTER_COMPONENT(ShowEquip);

namespace {

constexpr int headdressSlot = 1;
constexpr int pendantSlot = 2;
constexpr int launchStep = 0;
constexpr int launchDone = 1;
/// The light's place while the fish leaves.
constexpr Vec3 launchLight{1, 1, 1};
/// A fish without a pose row still faces the way it will swim off, at the stage's middle and its model's own size.
constexpr float unposedYaw = 90;
constexpr float unposedScale = 1;

// The skin is part of the key, so fish 3 in skin 2 gives "3_2" and a change of skin gets a model
// of its own.
std::string lookKey(int fishId) {
    return fmt::format("{}_{}", fishId, UserData::Manage().getUseSkinIdForFishId(fishId));
}

void place(Node& model, int fishId) {
    const DFishHarpoon* pose = MyGlobal::GetDFishHarpoon(fishId);
    if (!pose) {
        model.setLocalPosition(Vec3(0));
        model.setLocalEuler({0, unposedYaw, 0});
        model.setLocalScale(unposedScale);
        return;
    }
    model.setLocalPosition(ShowEquip::standPosition(*pose, MyGlobal::getFlatAdaptation()));
    model.setLocalEuler({pose->Rx, pose->Ry, pose->Rz});
    model.setLocalScale(pose->scale);
}

// The nodes come from fields that can be left unset, so an empty handle is passed over.
void setActive(const Handle<Node>& node, bool active) {
    if (node) node->setActive(active);
}

}  // namespace

Vec3 ShowEquip::standPosition(const DFishHarpoon& pose, bool largeScreen) {
    // On a tablet the fish keeps to the camera's plane of focus, or it would stand too far back on the wider screen.
    return {pose.Px, pose.Py, largeScreen ? 0 : pose.Pz};
}

void ShowEquip::fields(Fields& fields) {
    Component::fields(fields);
    fields("lobbyBackdrop", lobbyBackdrop);
    fields("partyBackdrop", partyBackdrop);
    fields("moveSpeed", moveSpeed);
    fields("EffectQiPao", EffectQiPao);
    fields("EffectGuang", EffectGuang);
    fields("guangVec", guangVec);
}

void ShowEquip::wake() {
    instance_ = this;
    GameEvents::OnHarpoonsStart.subscribe(this, &ShowEquip::OnHarpoonsStart);
}

void ShowEquip::onDestroy() {
    if (RoleBase* actor = curActor()) Tween::killAll(actor->node());
    loadFishs_.clear();
    // Only the stage that is still the current one clears the pointer, so a newer stage that has
    // already woken stays reachable.
    if (instance_ == this) instance_ = nullptr;
    restEffects();
}

RoleBase* ShowEquip::curActor() const {
    return curActor_.get();
}

void ShowEquip::Show(int fishId) {
    const std::string key = lookKey(fishId);
    RoleBase* shown = RoleBase::showOnlyLook(loadFishs_, key);
    // Cleared before loading, so a load that fails leaves no model on show; prepare sets it again
    // on success.
    curActor_ = nullptr;
    if (shown) {
        // Back where it stands, should an earlier launch have swum it off.
        place(shown->node(), fishId);
        prepare(*shown);
    } else {
        loadFish(fishId, key);
    }
    setActive(partyBackdrop, true);
    setActive(lobbyBackdrop, false);
    setActive(EffectQiPao, true);
    if (EffectGuang) EffectGuang->setLocalPosition(guangVec);
    // Has to follow the steps above, since it dresses whichever model is on show by now.
    putOnAdornments();
}

RoleBase* ShowEquip::loadFish(int fishId, const std::string& key) {
    RoleBase* actor = RoleBase::makeLook(key, node());
    // Returns before the map is written, so the next Show of this look tries to load it again.
    if (!actor) return nullptr;
    place(actor->node(), fishId);
    prepare(*actor);
    loadFishs_[key] = actor;
    return actor;
}

void ShowEquip::prepare(RoleBase& actor) {
    // A swim still running on a reused model would carry it away from the place it was just given.
    Tween::killAll(actor.node());
    actor.node().setActive(true);
    actor.ResetEffects();
    if (actor.curRoleId <= 0) actor.showMainProperEffect();
    actor.showHarpoon(UserData::Manage().curUseHarpoonsId());
    curActor_ = actor;
}

void ShowEquip::putOnAdornments() {
    RoleBase* actor = curActor();
    if (!actor) return;
    const UserAdorn& adorn = UserAdorn::Manage();
    const int headdress = adorn.curUseHeaddressAdornId();
    // No headdress in use (an id of 0 or less) and one this fish may not wear take the same path,
    // so a choice made for another fish is not equipped on this one. The pendant below follows the
    // same rule.
    if (headdress <= 0 || isFishLimit(MyGlobal::GetDAdorn(headdressSlot, headdress))) {
        actor->PutHeaddress();
    } else {
        actor->EquipHeaddress(headdress);
    }
    const int pendant = adorn.curUsePendantAdornId();
    if (pendant <= 0 || isFishLimit(MyGlobal::GetDAdorn(pendantSlot, pendant))) {
        actor->PutPendant();
    } else {
        actor->EquipPendant(pendant);
    }
    // The stage shows no trail.
    actor->EquipTrailing(0, false);
}

bool ShowEquip::isFishLimit(const DAdorn* dAdorn) const {
    // With no model on show nothing is worn; otherwise the model's own rule, the one every fish follows.
    const RoleBase* actor = curActor();
    return !actor || actor->isFishLimit(dAdorn);
}

void ShowEquip::showEffect() {
    if (EffectGuang) EffectGuang->setLocalPosition(launchLight);
}

void ShowEquip::OnHarpoonsStart(int step) {
    RoleBase* actor = curActor();
    if (step != launchStep || !actor) return;
    Node& model = actor->node();
    Tween::killAll(model);
    // The target is counted from where the model stands now: a fish at x 1.5 swims to 7.5.
    // moveSpeed is passed as a duration, so a larger value makes the swim slower.
    Tween::move(model, Axis::X, model.position().x + launchDistance, moveSpeed).ease(Ease::Linear).onComplete([] {
        GameEvents::OnHarpoonsStart.raise(launchDone);
    });
}

// With no model on show the backdrops stay as they are, but the effects are put to rest either
// way. Hiding the fish also ends a swim under way.
void ShowEquip::ShowOrHideFish(bool isShow) {
    if (RoleBase* actor = curActor()) {
        setActive(partyBackdrop, isShow);
        setActive(lobbyBackdrop, !isShow);
        actor->node().setActive(isShow);
        Tween::killAll(actor->node());
    }
    restEffects();
}

void ShowEquip::restEffects() {
    setActive(EffectQiPao, false);
    if (EffectGuang) EffectGuang->setLocalPosition(guangVec);
}
