/*
 * Puts the current fish on show in the lobby and keeps it moving. Show picks a look by fish and
 * skin, reuses it from loadFishs_ or loads and poses it, then hands over to OnUIAdornToMain for
 * adornments and swing and to setStandbyInfo for the idle pace. After that update drives two
 * independent loops: the pace changes and the swing. The pose goes on the model's root while swing
 * and drags turn curRotatRole_, which is an inner part when the fish has one. OnMainAdornToUI
 * stops the swing for dressing and OnUIAdornToMain starts it again.
 */
#include "ui/showcase/FishModel.h"

#include <fmt/format.h>

#include "battle/roles/RoleBase.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "framework/data/DataManage.h"
#include "framework/data/SheetGenCommonFunc.h"
#include "framework/data/rows/DAdorn.h"
#include "framework/data/rows/DAdornOffset.h"
#include "framework/data/rows/DFishOffset.h"
#include "framework/data/rows/DMainSpeed.h"
#include "framework/data/rows/DSkin.h"
#include "framework/data/rows/DSpecialFish.h"
#include "game/record/UserAdorn.h"
#include "game/record/UserData.h"
#include "game/rules/MyGlobal.h"

REGISTER_COMPONENT(FishModel);

namespace {

// Both ends of the swing use this one timer name, so a single cancel reaches a rest at either end.
constexpr const char* swingRestart = "DelayRot";
constexpr int headdressSlot = 1;
constexpr int pendantSlot = 2;
constexpr float fullTurn = 360;

/// The seven pose numbers of a row, in hundredths.
struct Pose {
    int scale, Px, Py, Pz, Rx, Ry, Rz;
};

template <class Row>
Pose poseOf(const Row& row) {
    return {row.scale, row.Px, row.Py, row.Pz, row.Rx, row.Ry, row.Rz};
}

template <class Row>
AutoRotVale swingOf(const Row& row) {
    return {row.autoRotSpeed, row.autoRotTime, row.autoAngleLeft, row.autoAngleRight};
}

// Pose rows hold whole numbers, so 150 becomes 1.5, for positions, angles and scale alike.
float hundredths(int value) {
    return float(value) / 100;
}

void place(Node& model, const Pose& pose) {
    // On a tablet the fish keeps to the camera's plane of focus, or it would stand too far back on the wider screen.
    const float depth = MyGlobal::getFlatAdaptation() ? 0 : hundredths(pose.Pz);
    model.setLocalPosition({hundredths(pose.Px), hundredths(pose.Py), depth});
    model.setLocalEuler({hundredths(pose.Rx), hundredths(pose.Ry), hundredths(pose.Rz)});
    model.setLocalScale(hundredths(pose.scale));
}

/// The showcase pose of a fish: ordinary ones have a row of their own, special ones one found through their id.
Pose showcasePose(int id) {
    if (id > 0) return poseOf(DataManage::row<DFishOffset>(id));
    return poseOf(DataManage::row<DSpecialFish>(MyGlobal::getDFishOffsetId(id)));
}

// The skin is read at call time, so after a skin change the same fish gives a new key, such as
// "7_2" instead of "7_1", and Show switches to another model.
std::string lookKey(int id) {
    return fmt::format("{}_{}", id, UserData::Manage().getUseSkinIdForFishId(id));
}

/// A limited-term special fish is only worn under the perk that allows it.
bool mayShow(int id) {
    if (id > 0) return true;
    const DSkin* skin = DataManage::find(&DSkin::preId, id);
    return !skin || skin->isTerm <= 0 || MyGlobal::getIsHaveNoAds();
}

}  // namespace

void FishModel::fields(Fields& fields) {
    Component::fields(fields);
    fields("RotatSpeed", RotatSpeed);
    fields("isHorizontalRotat", isHorizontalRotat);
}

void FishModel::wake() {
    instance_ = this;
    Show(UserData::Manage().currentRoleId());
}

void FishModel::onDestroy() {
    // The rest timer's callback holds this object, so it must not outlive it.
    cancelTimers();
    loadFishs_.clear();
    // Cleared only if it still points here, so a newer showcase that has already woken keeps its
    // place.
    if (instance_ == this) instance_ = nullptr;
}

RoleBase* FishModel::curActor() const {
    return curActor_.get();
}

// The id is settled before the key is built, because the fallback changes which look is wanted.
// Only a freshly loaded model is posed here; a cached one is just switched on again.
void FishModel::Show(int id) {
    if (!mayShow(id)) {
        id = UserData::Manage().curremtMaxRoleId();
        UserData::Manage().setCurrentRoleId(id);
    }
    const std::string key = lookKey(id);
    RoleBase* shown = RoleBase::showOnlyLook(loadFishs_, key);
    // A look that cannot be loaded leaves no fish on show, rather than the one just put away.
    curActor_ = nullptr;
    curRotatRole_ = nullptr;
    if (shown) {
        prepare(*shown);
    } else {
        loadFish(id, key);
    }
    // Runs even when loading failed: the adornment calls then do nothing, and the swing advances
    // its angle without a part to turn.
    OnUIAdornToMain(false);
    setStandbyInfo();
}

RoleBase* FishModel::loadFish(int id, const std::string& key) {
    // Ordinary and special fish load alike; only their pose rows differ.
    RoleBase* actor = RoleBase::makeLook(key, node());
    if (!actor) return nullptr;
    SetFishDefPos(id, actor->node(), false);
    prepare(*actor);
    loadFishs_[key] = actor;
    return actor;
}

void FishModel::prepare(RoleBase& actor) {
    actor.node().setActive(true);
    actor.ResetEffects();
    actor.HideHarpoons();
    if (actor.curRoleId <= 0) actor.showMainProperEffect();
    curActor_ = actor;
    // Fish without an inner model are turned by their root, so there the swing overwrites the up
    // angle that the pose row set.
    curRotatRole_ = actor.roleModel ? actor.roleModel : Handle<Node>(actor.node());
}

void FishModel::ShowOrHideFish(bool isShow) {
    if (RoleBase* actor = curActor()) actor->node().setActive(isShow);
}

void FishModel::OnMainAdornToUI() {
    stopSwing();
    if (RoleBase* actor = curActor()) SetFishAdornPos(actor->curRoleId, actor->node());
}

// LoadAllAdorn also zeroes the turned part's angles, through the headdress and pendant changes, so
// a tilt left by drags is gone before the swing resumes. The swing angle and direction are not
// reset: the motion picks up where it stopped, held within the new fish's bounds.
void FishModel::OnUIAdornToMain(bool isPos) {
    LoadAllAdorn();
    RoleBase* actor = curActor();
    if (isPos && actor) SetFishDefPos(actor->curRoleId, actor->node(), false);
    if (actor) curAutoRotVale_ = GetAutoRotVale(actor->curRoleId);
    HideAllTrailing();
    startSwing();
}

void FishModel::RotatRole(Vec3 vec) {
    if (!curActor() || !curRotatRole_) return;
    Node& part = *curRotatRole_;
    // With RotatSpeed 1, a drag of 10 along x turns the fish by -10 degrees about its up axis.
    // Multiplying the turn on the right applies it in the part's own axes, so successive drags
    // build on the current stance.
    const Quat turn = isHorizontalRotat ? glm::angleAxis(glm::radians(RotatSpeed * -vec.x), Vec3(0, 1, 0))
                                        : rotationFromEuler({-vec.y * RotatSpeed, -vec.x * RotatSpeed, 0});
    part.setLocalRotation(part.localRotation() * turn);
}

void FishModel::OnChangeModelHeaddress(int headdressId, bool /*isOnAdorn*/) {
    RoleBase* actor = curActor();
    if (!actor) return;
    if (curRotatRole_) curRotatRole_->setLocalEuler(Vec3(0));
    // An id of 0 or below is settled before the table lookup. A headdress the fish may not wear
    // takes off the present one too, rather than leaving it on.
    if (headdressId <= 0 || isFishLimit(MyGlobal::GetDAdorn(headdressSlot, headdressId))) {
        actor->PutHeaddress();
    } else {
        actor->EquipHeaddress(headdressId);
    }
}

void FishModel::OnChangeModelPendant(int pedId, bool /*isOnAdorn*/) {
    RoleBase* actor = curActor();
    if (!actor) return;
    if (curRotatRole_) curRotatRole_->setLocalEuler(Vec3(0));
    if (pedId <= 0 || isFishLimit(MyGlobal::GetDAdorn(pendantSlot, pedId))) {
        actor->PutPendant();
    } else {
        actor->EquipPendant(pedId);
    }
}

void FishModel::OnChangeModelTrailing(int traId) {
    if (RoleBase* actor = curActor()) actor->EquipTrailing(traId, true);
}

bool FishModel::isFishLimit(const DAdorn* dAdorn) const {
    // With no model on show nothing is worn; otherwise the model's own rule, the one every fish follows.
    const RoleBase* actor = curActor();
    return !actor || actor->isFishLimit(dAdorn);
}

void FishModel::LoadAllAdorn() {
    const UserAdorn& adorn = UserAdorn::Manage();
    OnChangeModelHeaddress(adorn.curUseHeaddressAdornId(), false);
    OnChangeModelPendant(adorn.curUsePendantAdornId(), false);
    OnChangeModelTrailing(adorn.curUseTrailingAdornId());
}

void FishModel::HideAllTrailing() {
    if (RoleBase* actor = curActor()) actor->HideAllTrailing();
}

void FishModel::SetFishDefPos(int id, Node& model, bool isOnAdorn) {
    if (isOnAdorn) {
        SetFishAdornPos(id, model);
        return;
    }
    place(model, showcasePose(id));
}

void FishModel::SetFishAdornPos(int id, Node& model) {
    if (curRotatRole_) curRotatRole_->setLocalEuler(Vec3(0));
    // A fish without a dressing row keeps the pose it has.
    if (const DAdornOffset* row = MyGlobal::GetDAdornOffset(id)) place(model, poseOf(*row));
}

AutoRotVale FishModel::GetAutoRotVale(int id) const {
    if (id > 0) return swingOf(DataManage::row<DFishOffset>(id));
    return swingOf(DataManage::row<DSpecialFish>(MyGlobal::getDFishOffsetId(id)));
}

// Starts the pace at standbyIndex_ and moves the index on, so the index already names the row
// after the one playing.
void FishModel::setStandbyInfo() {
    RoleBase* actor = curActor();
    if (!actor) {
        isRun_ = false;
        return;
    }
    const DMainSpeed& pace = DataManage::row<DMainSpeed>(standbyIndex_);
    actor->setStandbyAniSpeed(pace.Speed);
    // The showcase's pace is only for show, so it draws from a stream of its own and never shifts a match's draws.
    const Vec2 span = SheetGenCommonFunc::GetVector2(pace.Time, ',');
    curAniTime_ = paceRandom_.range(span.x, span.y);
    // Row ids have to run from 1 to the row count without gaps. With three rows the order is 1, 2,
    // 3, 1.
    standbyIndex_ = standbyIndex_ >= DataManage::count<DMainSpeed>() ? 1 : standbyIndex_ + 1;
    isRun_ = true;
}

void FishModel::update() {
    runStandbyAni();
    if (isAutoRot_) AutoSpinning();
}

void FishModel::runStandbyAni() {
    if (!isRun_ || !curActor()) return;
    const float now = float(Clock::time());
    if (now - lastAttackTime_ < curAniTime_) return;
    lastAttackTime_ = now;
    setStandbyInfo();
}

// Reaching a bound turns the direction round and pauses until DelayRot. For example, with an upper
// bound of 30 a step to 30.2 sets rotDir_ to -1 and is clamped to 30; after the rest the first
// step leads back inside, so the bound is not hit twice.
void FishModel::AutoSpinning() {
    const AutoRotVale& swing = curAutoRotVale_;
    axisY_ += swing.autoRotSpeed * Clock::deltaTime() * rotDir_;
    if (axisY_ >= swing.autoAngleLeft) {
        isAutoRot_ = false;
        rotDir_ = -1;
        after(swingRestart, swing.autoRotTime, [this] { DelayRot(); });
    }
    if (axisY_ <= swing.autoAngleRight) {
        isAutoRot_ = false;
        rotDir_ = 1;
        after(swingRestart, swing.autoRotTime, [this] { DelayRot(); });
    }
    // Left is the upper bound and right the lower. A row with them the other way round would break
    // std::clamp, which needs min no greater than max.
    axisY_ = ClampAngle(axisY_, swing.autoAngleRight, swing.autoAngleLeft);
    if (!curRotatRole_) return;
    const Vec3 angles = curRotatRole_->localEuler();
    curRotatRole_->setLocalEuler({angles.x, axisY_, angles.z});
}

// Takes off or adds one turn at most before clamping: 400 becomes 40 and -400 becomes -40, while
// exactly 360 is left as it is.
float FishModel::ClampAngle(float angle, float min, float max) {
    if (angle < -fullTurn) angle += fullTurn;
    if (angle > fullTurn) angle -= fullTurn;
    return std::clamp(angle, min, max);
}

void FishModel::DelayRot() {
    isAutoRot_ = true;
}

void FishModel::startSwing() {
    // A rest still pending from before would otherwise fire later and cut short the next rest.
    cancel(swingRestart);
    isAutoRot_ = true;
}

void FishModel::stopSwing() {
    // Without the cancel, a rest begun just before dressing would end there and set the fish
    // swinging in its dressing pose.
    cancel(swingRestart);
    isAutoRot_ = false;
}
