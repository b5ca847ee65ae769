/*
 * Lays out one fish's skins as a row of models and moves that row under drags. showFishSkin fills
 * the slots from the cache or by loading, and sets limitX, the range the row may travel. Drag
 * events then reach OnChangeSkin, which shifts fishSkinParent a little, and a release reaches
 * OnChoiceSkinOver, which glides the nearest slot to the middle and raises its index.
 * DragAnimation has to follow each move of the row, since scale and depth are worked out from
 * where the slots stand.
 */
#include "ui/skins/FishSkin.h"

#include <fmt/format.h>
#include <algorithm>
#include <cmath>

#include "battle/roles/RoleBase.h"
#include "engine/core/Clock.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "framework/data/rows/DFishSkin.h"
#include "framework/events/GameEvents.h"
#include "game/record/UserAdorn.h"
#include "game/record/UserData.h"

REGISTER_COMPONENT(FishSkin);

namespace {

constexpr float glideSeconds = 0.25f;
constexpr float middleWidth = 0.1f;
constexpr float dragStep = 1;

std::string lookKey(int fishId, int skinId) {
    return fmt::format("{}_{}", fishId, skinId);
}

}  // namespace

void FishSkin::fields(Fields& fields) {
    Component::fields(fields);
    fields("fishSkinParent", fishSkinParent);
    fields("showSkins", showSkins);
    fields("skinsPoolParent", skinsPoolParent);
    fields("centerPosition", centerPosition);
    fields("showcase", showcase);
    fields("moveSpeed", moveSpeed);
    fields("limitX", limitX);
    fields("narrowValue", narrowValue);
    fields("contrastValue", contrastValue);
    fields("contrastValueZ", contrastValueZ);
}

void FishSkin::wake() {
    instance_ = this;
    GameEvents::OnChangeSkin.subscribe(this, &FishSkin::OnChangeSkin);
    GameEvents::OnChoiceSkinOver.subscribe(this, &FishSkin::OnChoiceSkinOver);
}

void FishSkin::onDestroy() {
    if (instance_ == this) instance_ = nullptr;
}

// The order matters: old models leave the slots before new ones enter, and DragAnimation comes
// after the row is placed and the slots are switched on, because it reads their positions and
// skips inactive ones.
void FishSkin::showFishSkin(const DFishSkin& row) {
    stopGlide();
    putRoleToPool();
    ResetPosition(row);
    showHowNumberSkin(row, row.haveSkin);
    showSkinToData(row);
    DragAnimation();
    showOrHideCase(true);
}

void FishSkin::hideSkinToData() {
    // Stopped first, or the glide's completion would bring the stand back after it was hidden.
    stopGlide();
    // With no range left, a drag that still arrives can only put the row at x 0.
    limitX = 0;
    showOrHideCase(false);
    putRoleToPool();
}

void FishSkin::showOrHideCase(bool isShow) {
    if (showcase) showcase->setActive(isShow);
}

void FishSkin::stopGlide() {
    glide_.kill();
    // A killed glide does not run its completion, so the flag is cleared here; left set, it would
    // make OnChoiceSkinOver ignore every later release.
    isComeBack_ = false;
}

void FishSkin::putRoleToPool() {
    for (auto& [key, model] : showRoleDic_) {
        if (!model || model->node().parent() == skinsPoolParent.get()) continue;
        model->node().setActive(false);
        model->node().setParent(skinsPoolParent.get());
    }
}

// Skins count from 1 and slots from 0. If skin 3 is in use and its slot sits at local x 4, the row
// moves to -4 and that slot lands in the middle. The position is set directly, not through
// setRowX, because limitX still belongs to the previous fish. showSkins must not be empty, or the
// clamp's upper bound falls below its lower.
void FishSkin::ResetPosition(const DFishSkin& row) {
    const int inUse = UserData::Manage().getUseSkinIdForFishId(row.fishid);
    const int slot = std::clamp(inUse - 1, 0, static_cast<int>(showSkins.size()) - 1);
    fishSkinParent->setLocalPosition(inUse <= 1 ? Vec3(0) : Vec3(-showSkins[slot]->localPosition().x, 0, 0));
}

void FishSkin::showHowNumberSkin(const DFishSkin& row, int haveSkin) {
    const UserData& user = UserData::Manage();
    for (int slot = 0; slot < static_cast<int>(showSkins.size()); ++slot) {
        Node& place = *showSkins[slot];
        place.setActive(slot < haveSkin);
        if (slot >= haveSkin) continue;
        // The first skin comes with the fish, so it is locked by the player's progress; later ones
        // are looked up by skin number, slot + 1.
        const bool locked =
            slot == 0 ? row.fishid > user.curremtMaxRoleId() : !user.curFishIsHaveSomeSkin(row.fishid, slot + 1);
        if (locked) GameEvents::OnFishSkinShowLock.raise(&place);
    }
    // The last filled slot sets the range: with slots at 0, 2 and 4 the row may move between -4
    // and 0. One skin or none gives 0, and the row stays put.
    const int last = std::min(haveSkin, static_cast<int>(showSkins.size())) - 1;
    limitX = last >= 1 ? showSkins[last]->localPosition().x : 0;
}

void FishSkin::showSkinToData(const DFishSkin& row) {
    const int slots = std::min(row.haveSkin, static_cast<int>(showSkins.size()));
    for (int skin = 1; skin <= slots; ++skin) {
        const std::string key = lookKey(row.fishid, skin);
        Node& place = *showSkins[skin - 1];
        RoleBase* model = nullptr;
        // A cached entry whose model is gone counts as missing, and the look is made again under
        // the same key.
        if (auto cached = showRoleDic_.find(key); cached != showRoleDic_.end() && cached->second) {
            model = cached->second.get();
            model->node().setParent(&place);
            model->node().setActive(true);
        } else if ((model = RoleBase::makeLook(key, place))) {
            showRoleDic_[key] = model;
        }
        if (!model) continue;
        // Written on each showing, reused models included, since the model has just changed parent
        // and the row holds its pose relative to the slot.
        setScalePosAndAngle(model->node(), row);
        model->ResetEffects();
        model->HideHarpoons();
        if (row.fishid <= 0) model->showMainProperEffect();
        showAdorn(*model, skin);
    }
}

void FishSkin::setScalePosAndAngle(Node& model, const DFishSkin& row) {
    model.setLocalScale(row.skinScale);
    model.setLocalPosition(row.getSkinPos());
    model.setLocalEuler(row.getSkinAngle());
}

void FishSkin::showAdorn(RoleBase& model, int skinId) {
    UserData& user = UserData::Manage();
    const UserAdorn& adorn = UserAdorn::Manage();
    // Adornments appear only on the current fish in the skin it uses. The others are stripped
    // explicitly, as a cached model may still wear what it had on an earlier showing.
    const bool worn = model.curRoleId == user.currentRoleId() && skinId == user.getUseSkinIdForFishId(model.curRoleId);
    if (worn && adorn.curUseHeaddressAdornId() > 0) {
        model.EquipHeaddress(adorn.curUseHeaddressAdornId());
    } else {
        model.PutHeaddress();
    }
    if (worn && adorn.curUsePendantAdornId() > 0) {
        model.EquipPendant(adorn.curUsePendantAdornId());
    } else {
        model.PutPendant();
    }
    model.EquipTrailing(0, false);
}

// Distance is measured from world x 0. With the defaults, a slot 0.75 away has a share of 0.5, so
// its scale is 0.75 and its depth 0.25; from 1.5 on it stays at scale 0.5 and depth 0.5. The two
// branches meet at that edge because narrowValue is 0.5. A contrastValue of 0 takes the first
// branch and never divides.
void FishSkin::DragAnimation() {
    for (const Handle<Node>& slot : showSkins) {
        if (!slot || !slot->activeSelf()) continue;
        const float distance = std::abs(slot->position().x);
        Vec3 local = slot->localPosition();
        if (distance >= contrastValue) {
            slot->setLocalScale(narrowValue);
            local.z = contrastValueZ;
        } else {
            const float share = distance / contrastValue;
            slot->setLocalScale(distance <= middleWidth ? 1.f : 1.f - share * narrowValue.x);
            local.z = share * contrastValueZ;
        }
        slot->setLocalPosition(local);
    }
}

void FishSkin::setRowX(float x) {
    Vec3 at = fishSkinParent->localPosition();
    at.x = std::clamp(x, -limitX, 0.f);
    fishSkinParent->setLocalPosition(at);
}

// Each call covers part of a step: at moveSpeed 10 and a frame of 0.02 seconds the share is 0.2,
// so the row moves 0.2. Capping the share at 1 keeps a long frame from overshooting the target.
// Near an end the target is clamped, so the row slows into it.
void FishSkin::OnChangeSkin(bool isLeft) {
    if (!fishSkinParent) return;
    stopGlide();
    showOrHideCase(false);
    const float now = fishSkinParent->localPosition().x;
    const float target = std::clamp(now + (isLeft ? -dragStep : dragStep), -limitX, 0.f);
    const float share = std::min(1.f, moveSpeed * Clock::deltaTime());
    setRowX(now + (target - now) * share);
    DragAnimation();
}

void FishSkin::OnChoiceSkinOver() {
    // A second release during a glide is ignored; a new drag clears the flag through stopGlide.
    if (isComeBack_ || !fishSkinParent || !centerPosition) return;
    int nearest = -1;
    float best = 0;
    for (int slot = 0; slot < static_cast<int>(showSkins.size()); ++slot) {
        if (!showSkins[slot]->activeSelf()) continue;
        const float distance = glm::length(showSkins[slot]->position() - centerPosition->position());
        // The strict comparison gives a tie to the lower slot.
        if (nearest < 0 || distance < best) {
            nearest = slot;
            best = distance;
        }
    }
    if (nearest < 0) return;
    isComeBack_ = true;
    const float to = std::clamp(-showSkins[nearest]->localPosition().x, -limitX, 0.f);
    glide_ = Tween::localMove(*fishSkinParent, Axis::X, to, glideSeconds)
                 .onUpdate([this] { DragAnimation(); })
                 .onComplete([this, nearest] {
                     // The flag is cleared and the row settled before the event goes out, so
                     // listeners find the carousel at rest. The index raised counts from 0, one
                     // below the skin number.
                     isComeBack_ = false;
                     DragAnimation();
                     showOrHideCase(true);
                     GameEvents::OnShowFishSkinData.raise(nearest);
                 });
}
