/*
 * Drives what one fish model shows: animation triggers and speeds, tint, effects, harpoon gear and
 * worn adornments. Waking fills in the effects the model lacks and listens for the end of actions;
 * initRole then relies on those effects, switching them off before a match. Eating and battling
 * each raise a flag that blocks a repeat until the action-finished callback clears both.
 * Adornments are made on first use, cached by id and afterwards only switched on or off. Most
 * parts are optional, so a missing handle usually means that the step is skipped.
 */
#include "battle/roles/RoleBase.h"

#include <fmt/format.h>

#include "battle/roles/ActionEvent.h"
#include "battle/roles/ActorAction.h"
#include "battle/roles/HarpoonBase.h"
#include "battle/roles/RoleControl.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/motion/Animator.h"
#include "engine/motion/Tween.h"
#include "engine/render/Model.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Template.h"
#include "framework/data/DataManage.h"
#include "framework/data/SheetGenCommonFunc.h"
#include "framework/data/rows/DAdorn.h"
#include "framework/data/rows/DAdornSeat.h"
#include "framework/data/rows/DSkin.h"
#include "framework/resources/Res.h"
#include "game/GameConfig.h"
#include "game/record/UserData.h"
#include "game/rules/MyGlobal.h"

REGISTER_COMPONENT(RoleBase);

namespace {

// Ids from here up get no speed row in wake, so SetAllAniSpeed leaves their animator alone unless
// a row was already set.
constexpr int firstFishWithoutSpeeds = 1000;
constexpr float eatEffectSeconds = 2;
constexpr float flashStep = 0.1f;
constexpr int flashSteps = 10;
constexpr float shrinkSeconds = 0.3f;
constexpr float growSeconds = 0.5f;
constexpr float evolutionEffectSeconds = 2;
// Shared by the repeating timer and its cancel in OnPlayBleeding; the two must use the same name
// or the flashing would not end.
constexpr const char* flashTimer = "bleeding";
constexpr const char* effectSet = "Effects/Fish/FishEffects";

}  // namespace

void RoleBase::fields(Fields& fields) {
    Component::fields(fields);
    fields("curRoleId", curRoleId);
    fields("curUseHeadId", curUseHeadId);
    fields("animators", animators);
    fields("actionEvents", actionEvents);
    fields("roleModel", roleModel);
    fields("shaderFlash", shaderFlash);
    fields("eatEffect", eatEffect);
    fields("upLvlEffect", upLvlEffect);
    fields("speedUpEffect", speedUpEffect);
    fields("InvincibleEffect", InvincibleEffect);
    fields("deathEffect", deathEffect);
    fields("upgradeEffect", upgradeEffect);
    fields("dropMeatEffect", dropMeatEffect);
    fields("magnetEffect", magnetEffect);
    fields("harpoonWDeffect", harpoonWDeffect);
    fields("harpoonKnifeLight", harpoonKnifeLight);
    fields("harpoonFireEffect", harpoonFireEffect);
    fields("myHarpoonBase", myHarpoonBase);
    fields("fishEffOne", fishEffOne);
    fields("fishEffTwo", fishEffTwo);
    fields("fishEffThree", fishEffThree);
    // Bound under a key that differs from the member's name, unlike the other entries.
    fields("mouth", _mouthPositions);
    fields("myDefaultTrailing", myDefaultTrailing);
    fields("myTrailingBase", myTrailingBase);
    fields("skeletons", skeletons);
    fields("isPasseffect", isPasseffect);
}

void RoleBase::show(const Handle<Node>& effect, bool show) {
    if (effect) effect->setActive(show);
}

// Walks the whole map even after a match, because the other looks still have to be switched off.
// An unknown key therefore hides them all and returns null.
RoleBase* RoleBase::showOnlyLook(const std::map<std::string, Handle<RoleBase>>& looks, const std::string& key) {
    RoleBase* shown = nullptr;
    for (const auto& [lookKey, look] : looks) {
        if (!look) continue;
        look->node().setActive(lookKey == key);
        if (lookKey == key) shown = look.get();
    }
    return shown;
}

RoleBase* RoleBase::makeLook(const std::string& key, Node& parent) {
    const Template* made = Res::getRolesPrefab(key);
    if (!made) return nullptr;
    Node& model = made->instantiate(&parent);
    RoleBase* actor = model.tryGet<RoleBase>();
    // A template without a RoleBase is of no use to the caller, so the fresh copy is destroyed
    // rather than left hanging under the parent.
    if (!actor) model.destroy();
    return actor;
}

void RoleBase::showGroup(const std::vector<Handle<Node>>& group, bool show) {
    // The qualifier is needed: the bool parameter show hides the method of the same name.
    for (const Handle<Node>& effect : group) RoleBase::show(effect, show);
}

// eatEffect stands for the whole set: a model that has it is taken as complete and loads nothing,
// even if other effects are empty.
void RoleBase::takeEffectSet() {
    // Every fish shares one effect set; a model that names none of its own takes it when it is made.
    if (eatEffect) return;
    const Template* set = Template::load(effectSet);
    if (!set) return;
    Node& effects = set->instantiate(&node());
    // What the template set itself is kept.
    const auto fill = [&effects](Handle<Node>& effect, const char* name) {
        // An effect the model already names wins over the one from the set.
        if (!effect) effect = effects.find(name);
    };
    fill(eatEffect, "eatEffect");
    fill(upLvlEffect, "upLvlEffect");
    fill(speedUpEffect, "speedUpEffect");
    fill(InvincibleEffect, "InvincibleEffect");
    fill(deathEffect, "deathEffect");
    fill(upgradeEffect, "upgradeEffect");
    fill(dropMeatEffect, "dropMeatEffect");
    fill(magnetEffect, "magnetEffect");
    fill(harpoonWDeffect, "harpoonWDeffect");
    fill(harpoonKnifeLight, "harpoonKnifeLight");
    for (auto [group, name] : {std::pair{&fishEffOne, "fishEffOne"}, std::pair{&fishEffTwo, "fishEffTwo"},
                               std::pair{&fishEffThree, "fishEffThree"}}) {
        if (group->empty() && effects.find(name)) group->push_back(effects.find(name));
    }
}

void RoleBase::wake() {
    takeEffectSet();
    if (actionEvents)
        actionEvents->finishActionCallBack.subscribe(this, [this](int aid) { finishActionCallBack(aid); });
    // Keeps a row that is already there; otherwise looks it up by the fish's id.
    if (!dAniSpeed && curRoleId < firstFishWithoutSpeeds) dAniSpeed = MyGlobal::getFishAniSpeed(curRoleId);
}

// Lets go of the handles without destroying the adornments here; they were instantiated below the
// model's bones or trailing base.
void RoleBase::onDestroy() {
    loadHeaddress.clear();
    loadPendants.clear();
    loadTrailings.clear();
    curUseHeaddress = curUsePendant = curUseTrailing = nullptr;
}

void RoleBase::initRole(bool isPlayer, int startlevle, int harpoonsId, RoleControl* myControl,
                        const std::optional<AdornLoad>& adornLoad) {
    ResetAni();
    // A horn boss keeps its speeds, tint and effects as they are; adornments and gear below are
    // still handled for it.
    if (!(myControl && myControl->isHornBoss)) {
        SetAllAniSpeed(isPlayer);
        SetShaderColor(Vec4(1), isPlayer);
        // Effects go off before the pass effects are opened, so a model used in an earlier match
        // starts without leftovers.
        ResetEffects();
        hideProperEffect();
        if (curRoleId <= 0) {
            const DSkin* skin = DataManage::Instance().getData<DSkin>(MyGlobal::getDSkinId(curRoleId));
            isPasseffect = skin && skin->isPasseffect > 0;
        }
        Log::info("是否有通行证特效:{}", isPasseffect);
        if (isPasseffect) openPassCheckEffect();
    }
    if (adornLoad) LoadAllAdorn(*adornLoad);
    if (myHarpoonBase) {
        // The gear belongs to party-harpoon matches; it shows for a role that owns the model.
        if (GameConfig::isPartyHarpoonsModel && myControl) {
            myHarpoonBase->init(startlevle, harpoonsId, myControl);
            myHarpoonBase->node().setActive(true);
        } else {
            HideHarpoons();
        }
    }
}

// Drops battle and attack triggers that were set but not yet used, so they don't carry over into
// the new match.
void RoleBase::ResetAni() {
    if (!animators) return;
    animators->resetTrigger(ActorAction::BattleName);
    animators->resetTrigger(ActorAction::AttackName);
}

void RoleBase::SetAllAniSpeed(bool isPlayer) {
    // In boss mode the player's model keeps its own speeds, and SetShaderColor does the same for
    // its tint.
    if ((isPlayer && GameConfig::isBossMode) || !animators || !dAniSpeed) return;
    animators->setStateSpeed("Swim", dAniSpeed->RunSpeed);
    animators->setStateSpeed("Attack", dAniSpeed->AtkSpeed);
    animators->setStateSpeed("Wrestle", dAniSpeed->WrestleSpeed);
    animators->setStateSpeed("Turn", dAniSpeed->TurnSpeed);
}

void RoleBase::SetShaderColor(Vec4 color, bool isPlayer) {
    if ((isPlayer && GameConfig::isBossMode) || !shaderFlash) return;
    shaderFlash->setTint(Color::of(color));
}

void RoleBase::setStandbyAniSpeed(float speed) {
    if (animators) animators->setStateSpeed("Swim", speed);
}

void RoleBase::PlayEatAni() {
    // A running battle animation takes precedence; the bite is then not shown.
    if (!isAtking && animators) animators->setTrigger(ActorAction::AttackName);
}

// Only claims the eating flag and starts no animation; PlayEatAni does that. A second call returns
// false until finishActionCallBack clears the flag.
bool RoleBase::tryDoPlayEatAction() {
    if (isEating) return false;
    isEating = true;
    return true;
}

bool RoleBase::tryDoPlayBattle(float attackInterval) {
    const float now = static_cast<float>(Clock::time());
    // Two locks apply: the running battle and the time since the last accepted one. With an
    // interval of 0.5 and a battle at 10.0, a try at 10.5 is still refused and one at 10.6 passes.
    // A refused try leaves lastAttackTime alone, so it doesn't prolong the wait.
    if (isAtking || now - lastAttackTime <= attackInterval) return false;
    isAtking = true;
    lastAttackTime = now;
    if (animators) animators->setTrigger(ActorAction::BattleName);
    return true;
}

void RoleBase::finishActionCallBack(int aid) {
    // Ids outside the range from Attack to Battle, such as a turn's if it lies outside, must not
    // release the locks. Inside it both flags are cleared, whichever action ended.
    if (aid < ActorAction::Attack || aid > ActorAction::Battle) return;
    isEating = false;
    isAtking = false;
}

void RoleBase::playTrun() {
    if (animators) animators->setTrigger(ActorAction::TurnName);
}

void RoleBase::ResetEffects() {
    for (const Handle<Node>* effect :
         {&eatEffect, &upLvlEffect, &InvincibleEffect, &speedUpEffect, &magnetEffect, &upgradeEffect, &dropMeatEffect,
          &deathEffect, &harpoonWDeffect, &harpoonKnifeLight}) {
        show(*effect, false);
    }
}

void RoleBase::playEatEffect(bool /*isPlayer*/) {
    // While the effect is showing, further bites neither restart it nor extend its two seconds. It
    // is also left out on an inactive model and when the frame rate is below the minimum.
    if (!eatEffect || eatEffect->activeSelf() || !node().active() || GameConfig::currentFPS < GameConfig::minFPS)
        return;
    eatEffect->setActive(true);
    after("hideEatEffect", eatEffectSeconds, [this] { show(eatEffect, false); });
}

void RoleBase::OnPlayBleeding() {
    // Hits during a flash are ignored, so one run lasts about a second however many arrive.
    if (isBleeding) return;
    isBleeding = true;
    if (GameConfig::currentFPS > GameConfig::minFPS) show(dropMeatEffect, true);
    // Passing false for isPlayer gets the tint past the boss-mode check, so the player's model
    // flashes there too.
    SetShaderColor(Vec4(1, 0, 0, 1), false);
    // The count lives in the callback, so each run starts again from zero.
    auto step = std::make_shared<int>(0);
    every(flashTimer, flashStep, flashStep, [this, step] {
        const int done = ++*step;
        // Red is set at the start, then odd steps give white and even ones red: step 1 white, 2
        // red, up to 8 red and 9 white. Step 10 is even but fails the limit test, so the run ends
        // on white and the tint isn't left red.
        SetShaderColor(done % 2 == 0 && done < flashSteps ? Vec4(1, 0, 0, 1) : Vec4(1), false);
        if (done < flashSteps) return;
        cancel(flashTimer);
        isBleeding = false;
        show(dropMeatEffect, false);
    });
}

void RoleBase::OnPlayDeathEffect() {
    // Must come first, as it switches deathEffect off along with the rest.
    ResetEffects();
    show(roleModel, false);
    // With a low frame rate or in boss mode the model just disappears, without the effect.
    if (GameConfig::currentFPS > GameConfig::minFPS && !GameConfig::isBossMode) show(deathEffect, true);
}

void RoleBase::ScaleToZero(std::function<void()> callBack) {
    Sequence(this).append(Tween::scale(node(), 0, shrinkSeconds)).call(std::move(callBack));
}

void RoleBase::ScaleToOne(std::function<void()> callBack) {
    // The scale is set to zero before the node is switched on, so the model doesn't appear at full
    // size before growing.
    node().setLocalScale(0);
    node().setActive(true);
    show(upLvlEffect, true);
    // Each growth moves the count of proper effects on by one, so successive evolutions add one
    // group after another.
    showProperEffect();
    Sequence(this).append(Tween::scale(node(), 1, growSeconds)).call([this, callBack = std::move(callBack)] {
        // The effect outlasts the growth: callBack runs after 0.5 s, while upLvlEffect goes off
        // about 2.5 s after the start.
        after("evolutionEffect", evolutionEffectSeconds, [this] { show(upLvlEffect, false); });
        if (callBack) callBack();
    });
}

void RoleBase::showProperEffect() {
    if (isPasseffect) return;
    // Index 0, 1 and 2 add a group each and earlier groups stay on; later calls only raise the
    // count. Pass models return before the count moves.
    const int index = properIndex++;
    if (index == 0) showGroup(fishEffOne, true);
    if (index == 1) showGroup(fishEffTwo, true);
    if (index == 2) showGroup(fishEffThree, true);
}

// Tests for equality, so the call has to be made with exactly 3, 6 or 9 to add a group; other
// levels change nothing.
void RoleBase::showProperEffectForLvl(int lvl) {
    if (isPasseffect) return;
    if (lvl == 3) showGroup(fishEffOne, true);
    if (lvl == 6) showGroup(fishEffTwo, true);
    if (lvl == 9) showGroup(fishEffThree, true);
}

void RoleBase::hideProperEffect() {
    showGroup(fishEffOne, false);
    showGroup(fishEffTwo, false);
    showGroup(fishEffThree, false);
}

void RoleBase::showProper() {
    showGroup(fishEffOne, true);
    showGroup(fishEffTwo, true);
    showGroup(fishEffThree, true);
}

// Hides all three groups first, so that just the owned ones remain. Numbers other than 1 to 3 in
// the owned list are ignored.
void RoleBase::openPassCheckEffect() {
    hideProperEffect();
    const std::vector<int>& owned = UserData::Manage().getPassCheckEffect(curRoleId);
    for (int effect : owned) {
        if (effect == 1) showGroup(fishEffOne, true);
        if (effect == 2) showGroup(fishEffTwo, true);
        if (effect == 3) showGroup(fishEffThree, true);
    }
    Log::info("显示通行证表:{}", owned.size());
}

void RoleBase::showMainProperEffect() {
    // Reads the skin row itself instead of isPasseffect, so the result doesn't depend on initRole
    // having run.
    const DSkin* skin = DataManage::Instance().getData<DSkin>(MyGlobal::getDSkinId(curRoleId));
    const bool pass = skin && skin->isPasseffect > 0;
    pass ? openPassCheckEffect() : showProper();
    Log::info("主界面通行证特效:{}", pass);
}

void RoleBase::showPassCheckEffect(bool noInit) {
    if (noInit) hideProperEffect();
    openPassCheckEffect();
}

void RoleBase::playHarpoonsKnife(bool isShow) {
    if (!harpoonKnifeLight) return;
    // Switching it on may start it by itself; only a true call lets it flash.
    harpoonKnifeLight->setActive(true);
    for (ParticleSystem* light : harpoonKnifeLight->allBelow<ParticleSystem>()) {
        if (isShow) {
            light->play();
        } else {
            light->stop();
            light->clear();
        }
    }
}

// The flag goes straight to show: true switches the fire effect on, false switches it off.
void RoleBase::HideHarpoonsFireEff(bool isHide) {
    show(harpoonFireEffect, isHide);
}

void RoleBase::showHarpoon(int harpoonid) {
    if (!myHarpoonBase) return;
    myHarpoonBase->node().setActive(true);
    myHarpoonBase->loadAndShowHarpoons(harpoonid);
}

void RoleBase::HideHarpoons() {
    if (myHarpoonBase) myHarpoonBase->node().setActive(false);
}

void RoleBase::LoadAllAdorn(const AdornLoad& adornLoad) {
    if (MyGlobal::getPlayerStarLevel() < GameConfig::UnlcokAdornLevel) return;
    // A missing row counts as limited, so an unknown id is not equipped.
    if (adornLoad.AdornLoadOne > 0 && !isFishLimit(MyGlobal::GetDAdorn(1, adornLoad.AdornLoadOne))) {
        EquipHeaddress(adornLoad.AdornLoadOne);
    }
    if (adornLoad.AdornLoadTwo > 0 && !isFishLimit(MyGlobal::GetDAdorn(2, adornLoad.AdornLoadTwo))) {
        EquipPendant(adornLoad.AdornLoadTwo);
    }
    // Equipped but kept hidden until ShowTrailing. An id of 0 or below selects the default
    // trailing, and no fish limit is checked here.
    EquipTrailing(adornLoad.AdornLoadThree, false);
}

bool RoleBase::isFishLimit(const DAdorn* dAdorn) const {
    if (!dAdorn) return true;
    // "0" means no limit for any fish.
    if (dAdorn->fishlimit == "0") return false;
    // The limit works on fish and skin together: fish 12 with skin 3 gives "12_3", so a list
    // "12_3,15_1" limits it, while the same fish in skin 4 is not limited.
    const std::string own = fmt::format("{}_{}", curRoleId, UserData::Manage().getUseSkinIdForFishId(curRoleId));
    for (const std::string& entry : SheetGenCommonFunc::GetListString(dAdorn->fishlimit, ',')) {
        if (entry == own) return true;
    }
    return false;
}

// Serves headdresses and pendants alike. The first loop shows the cached object with this id and
// hides the others; just an id without a live object goes on to be made. If the seat, bone or
// template is missing, nothing is cached and the next call tries again.
void RoleBase::equipSeat(std::map<int, Handle<Node>>& cache, Handle<Node>& inUse, int id, bool isHeaddress) {
    bool found = false;
    for (auto& [cachedId, object] : cache) {
        if (!object) continue;
        object->setActive(cachedId == id);
        if (cachedId == id) {
            inUse = object;
            found = true;
        }
    }
    if (found) return;
    const DAdornSeat* seat = DataManage::Instance().getData<DAdornSeat>(MyGlobal::getDAdornSeatId(curRoleId));
    if (!isHeaddress) Log::info("添加挂饰:{}", skeletons.size());
    const int seatId = seat ? seat->id : 0;
    if (isHeaddress) {
        Log::info("DAdornSeat位置Id:{},头饰信息:{}", seatId, seat ? seat->headdressInfo : std::string());
    } else {
        Log::info("DAdornSeat位置Id:{},挂饰信息:{}", seatId, seat ? seat->pendantInfo : std::string());
    }
    if (!seat) return;
    const std::optional<AdornSeatInfo> info = isHeaddress ? seat->GetHeaddressInfo(id) : seat->GetPendantInfo(id);
    // The index comes from table data, so it is checked against this model's own bones before use.
    if (!info || info->skeletonIndex < 0 || info->skeletonIndex >= static_cast<int>(skeletons.size())) return;
    Node* bone = skeletons[info->skeletonIndex].get();
    if (!bone) return;
    const Template* made = Template::load((isHeaddress ? "Adorn/Headdress/" : "Adorn/Pendant/") + std::to_string(id));
    if (!made) return;
    Node& object = made->instantiate(bone);
    // Set after parenting, so the seat's values are local to the bone and the adornment follows
    // its movement.
    object.setLocalPosition(info->seatValue);
    object.setLocalEuler(info->rotValue);
    object.setLocalScale(info->scaleInfo);
    inUse = object;
    cache[id] = object;
}

void RoleBase::EquipHeaddress(int hid) {
    equipSeat(loadHeaddress, curUseHeaddress, hid, true);
}

void RoleBase::PutHeaddress() {
    show(curUseHeaddress, false);
}

void RoleBase::EquipPendant(int pdt) {
    equipSeat(loadPendants, curUsePendant, pdt, false);
}

void RoleBase::PutPendant() {
    show(curUsePendant, false);
}

void RoleBase::EquipTrailing(int traId, bool isShow) {
    // A model without a default trailing gets none at all, not even a chosen one.
    if (!myDefaultTrailing) return;
    if (traId <= 0) {
        curUseTrailing = myDefaultTrailing;
        myDefaultTrailing->setActive(isShow);
        for (auto& [id, object] : loadTrailings) show(object, false);
        return;
    }
    // The default and a chosen trailing are not shown together; here the default gives way.
    myDefaultTrailing->setActive(false);
    bool found = false;
    for (auto& [id, object] : loadTrailings) {
        if (!object) continue;
        object->setActive(id == traId && isShow);
        if (id == traId) {
            curUseTrailing = object;
            found = true;
        }
    }
    if (found) return;
    const Template* made = Template::load(fmt::format("Adorn/Trailing/{}", traId));
    if (!made) return;
    // Hangs from the trailing base if there is one, otherwise from the model's own node.
    Node& object = made->instantiate(myTrailingBase ? myTrailingBase.get() : &node());
    object.setLocalPosition(Vec3(0));
    object.setActive(isShow);
    curUseTrailing = object;
    loadTrailings[traId] = object;
}

void RoleBase::ShowTrailing() {
    show(curUseTrailing, true);
}

void RoleBase::HideAllTrailing() {
    // Hiding the current one is enough, because EquipTrailing switches the others off.
    show(curUseTrailing, false);
}

void RoleBase::showBuffEffects(bool invincible, bool speedUp, bool magnet) {
    const auto match = [](const Handle<Node>& effect, bool on) {
        // Acts just on a change, so repeated calls with the same buffs don't touch an effect that
        // is already in the right state.
        if (effect && effect->activeSelf() != on) effect->setActive(on);
    };
    match(InvincibleEffect, invincible);
    match(speedUpEffect, speedUp);
    match(magnetEffect, magnet);
}
