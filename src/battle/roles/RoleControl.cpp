/*
 * Keeps the running state of a fighting fish and turns contacts into meals, bites, kills and
 * growth. Trigger callbacks are gated by `canAct` and go to `ArenaContacts` or `TryDoPlayBattle`.
 * A meal ends in `OnRoleEatChange`, which writes score, life and experience through the setters
 * and then asks a virtual growth method to act. The setters raise the notices that displays listen
 * to. Party-harpoon mode uses its own row and grows by kills instead of meals. `InitControl` has
 * to run before each match, because levels, rows and flags stay on the object.
 */
#include "battle/roles/RoleControl.h"

#include <fmt/format.h>

#include "battle/roles/AnimationTrigger.h"
#include "battle/roles/ArenaContacts.h"
#include "battle/roles/HarpoonBase.h"
#include "battle/roles/PlayerBase.h"
#include "battle/roles/RoleBase.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/Trigger.h"
#include "engine/scene/Fields.h"
#include "framework/core/MyTools.h"
#include "framework/data/DataManage.h"
#include "framework/data/rows/DBattle.h"
#include "framework/data/rows/DCountryName.h"
#include "framework/data/rows/DHarpoonBattle.h"
#include "framework/data/rows/DRole.h"
#include "framework/events/GameEvents.h"
#include "game/GameConfig.h"
#include "game/record/UserData.h"
#include "game/rules/MyGlobal.h"
#include "game/rules/TaskType.h"

REGISTER_COMPONENT(RoleControl);

namespace {

constexpr float survivalLife = 100;
constexpr float survivalTaskLife = 150;
constexpr int survivalLifeTask = 24;

}  // namespace

void RoleControl::fields(Fields& fields) {
    Component::fields(fields);
    fields("isPlayer", isPlayer);
    fields("createId", createId);
    fields("isHornBoss", isHornBoss);
    fields("RoleBody", RoleBody);
    fields("RoleCapsuleCollider", RoleCapsuleCollider);
    fields("RoleAnimationTrigger", RoleAnimationTrigger);
}

bool RoleControl::isFirstMatch() {
    // Counts of 0 and 1 both pass as the first match.
    return UserData::Manage().playGameNumber() < 2;
}

bool RoleControl::isHarpoonMode() {
    return GameConfig::gameType == MatchType::Party && GameConfig::isPartyHarpoonsModel;
}

bool RoleControl::canAct() const {
    return GameConfig::GameOngoing && !GameConfig::OnGameOver && !isDeath;
}

void RoleControl::wake() {
    // The shield waits for the formal start because `InitControl` ends by clearing
    // `invincibleType`; opened earlier, it would be lost there.
    GameEvents::OnGameFormalStart.subscribe(this, [this] { OnGameFormalStart(); });
}

// Changes the number only. The caller still has to load the matching row with `SetMyBattleData` or
// `SetMyDHarpoonBattle`, or attack, limits and needs stay those of the old level.
void RoleControl::setCurrentLevel(int level) {
    currentLevel_ = level;
    if (!(isPlayer && GameConfig::isBossMode)) OnLevel.raise();
}

void RoleControl::setVolume(int volume) {
    volume_ = std::max(volume, 0);
    GameEvents::OnSomeActorVolumeChange.raise(isPlayer);
}

void RoleControl::setLife(float life) {
    life_ = life;
    // `OnDeath` goes out here, before the cap and before `OnHp`, on every call that ends at 0 or
    // less. `isDeath` is not set here. Harpoon mode raises no `OnDeath`, but a bot's score is
    // still cleared.
    if (life_ <= 0) {
        life_ = 0;
        if (!isHarpoonMode()) OnDeath.raise();
        if (!isPlayer) setVolume(0);
    }
    if (!isHarpoonMode() && MyBattleData)
        life_ = std::min(life_, static_cast<float>(MyBattleData->maxBlood + HPcontrol_));
    // The cap comes first, so a life of 160 under a maximum of 120 ends at 120 and does not count.
    // The flag keeps the task from being reported again until `setPropType` clears it for the next
    // match.
    if (GameConfig::gameType == MatchType::Survival && !task24Staistics && life_ >= survivalTaskLife) {
        MyGlobal::setTaskProgress(survivalLifeTask, 1);
        task24Staistics = true;
    }
    const bool quiet = isPlayer && (GameConfig::isBossMode || isHarpoonMode());
    if (!quiet) OnHp.raise();
}

void RoleControl::setExp(int exp) {
    // In the first match the argument is ignored, for bots too. With 7 meals eaten and a limit of
    // 5 the value is 5, so callers must update `evolutionEatNumber` before calling this.
    if (isFirstMatch()) {
        exp_ = std::max(0, std::min(MyGlobal::evolutionEatNumber, static_cast<int>(NedExp())));
    } else {
        exp_ = exp;
        // A need of 20 with 15 held and 10 gained gives 20, not 25. Growth therefore triggers on
        // equality, and the value waits at the need while growth is refused.
        if (!isHarpoonMode() && MyBattleData && exp_ > MyBattleData->needExp) exp_ = MyBattleData->needExp;
        exp_ = std::max(exp_, 0);
    }
    const bool quiet = isPlayer && (GameConfig::isBossMode || isHarpoonMode());
    if (!quiet) OnExp.raise();
}

void RoleControl::setCrownIndex(int index) {
    crownIndex_ = index;
    OnCrown.raise();
}

float RoleControl::NedExp() const {
    if (isFirstMatch()) return static_cast<float>(MyGlobal::getEvolutionLimits(MyGlobal::evolutionCount + 1));
    return MyBattleData ? static_cast<float>(MyBattleData->needExp) : 0;
}

int RoleControl::actorActack() const {
    // The bonus is added before the doubling: attack 10 with bonus 2 bites for 24 in the player's
    // first match and for 12 otherwise.
    const int attack = (MyBattleData ? MyBattleData->attack : 0) + Atkcontrol_;
    return isPlayer && isFirstMatch() ? attack * 2 : attack;
}

int RoleControl::originalActack() const {
    return MyBattleData ? MyBattleData->attack : 0;
}

int RoleControl::getMaxBlood() const {
    if (GameConfig::gameType == MatchType::Survival) return static_cast<int>(survivalLife);
    return getOriginalMaxBlood() + HPcontrol_;
}

int RoleControl::getOriginalMaxBlood() const {
    return MyBattleData ? MyBattleData->maxBlood : 0;
}

int RoleControl::getRoleCountryIndex() const {
    return dCountryName ? dCountryName->Country : 0;
}

void RoleControl::SetMyBattleData(int level) {
    MyBattleData = DataManage::Instance().getData<DBattle>(level);
}

void RoleControl::SetMyDHarpoonBattle(int level) {
    MyDHarpoonBattle = DataManage::Instance().getData<DHarpoonBattle>(level);
}

void RoleControl::InitControl(const DCountryName* record) {
    // A role object serves match after match: what a match left behind must not reach the next.
    addSpeed = 0;
    // Cleared before any `setLife` below, since the bonus is part of the life cap; an old bonus
    // would raise the new match's limit.
    HPcontrol_ = 0;
    Atkcontrol_ = 0;
    if (isHarpoonMode()) {
        setCurrentLevel(1);
        SetMyDHarpoonBattle(1);
        setLife(1);
        setVolume(0);
        setExp(0);
        setCrownIndex(-1);
        harpoonsAllKillNumber = harpoonsCurlvlKillNumber = harpoonsEatFishNumber = 0;
        reviveCount = 2;
        // Without a row both speeds fall back to the current `moveSpeed`. In this mode the fish
        // turns at its full moving speed, unlike the one third used in the other modes.
        const float speed = MyDHarpoonBattle ? MyDHarpoonBattle->battlespeed : moveSpeed;
        moveSpeed = rotatSpeed = speed;
        if (MyDHarpoonBattle) node().setLocalScale(MyDHarpoonBattle->fishscale);
    } else {
        if (isPlayer) myPlayer = node().tryGet<PlayerBase>();
        setCurrentLevel(1);
        // The row has to be loaded before `setLife` and `setExp`, which cap against it. With the
        // last match's row still in place the start values would follow the wrong limits.
        SetMyBattleData(1);
        setLife(GameConfig::gameType == MatchType::Survival ? survivalLife : static_cast<float>(getOriginalMaxBlood()));
        setVolume(0);
        setExp(0);
        setCrownIndex(-1);
        if (MyBattleData) {
            moveSpeed = MyBattleData->battlespeed;
            rotatSpeed = MyBattleData->battlespeed / 3;
            node().setLocalScale(MyBattleData->scale);
        }
    }
    SetStartAngle();
    dCountryName = record;
    roleNameAndVolume.name = record ? record->Name : std::string(UserData::Manage().Name());
    roleNameAndVolume.volume = 0;
    isUpOrEvolution = false;
    // Comes after the setters, so a role that ended the last match dead or with buffs starts alive
    // and without them. Only the flags change here; the model's effects are left as they are.
    setPropType();
    if (RoleAnimationTrigger) RoleAnimationTrigger->node().setActive(!isHarpoonMode());
}

void RoleControl::SetStartAngle() {
    constexpr int turnRight = 50;
    node().setLocalEuler(Random::range(1, 100) > turnRight ? Vec3(0, 90, 90) : Vec3(0, -90, -90));
}

void RoleControl::setPropType() {
    invincibleType = isSpeedUping = isOnMagnet = isDeath = task24Staistics = false;
}

bool RoleControl::isInFront(Vec3 target) const {
    // The sign of the dot product is enough, so distance does not matter. A point exactly beside
    // the fish gives 0 and counts as not in front.
    return glm::dot(target - node().position(), node().forward()) > 0;
}

void RoleControl::OnRoleEatChange(int curExp, int curBlood) {
    if (isPlayer && GameConfig::isBossMode) Log::info("吃鱼{}", curExp);
    if (!canAct()) return;
    const bool firstMatch = isFirstMatch();
    // Counts meals, not experience: a large and a small prey each add 1. It must precede `setExp`,
    // which shows this number.
    if (firstMatch && isPlayer) ++MyGlobal::evolutionEatNumber;
    setVolume(volume_ + curExp);
    setLife(life_ + static_cast<float>(curBlood));
    if (!GameConfig::isBossMode) GameConfig::thisGameAddLifeValue += curBlood;
    setExp(exp_ + curExp);
    if (firstMatch && isPlayer) {
        constexpr int evolutionSteps = 5;
        // While a growth plays the meal count keeps rising, so the first meal after it can start
        // the next step. After five steps the count no longer leads to growth.
        if (MyGlobal::evolutionCount >= evolutionSteps || isUpOrEvolution) return;
        if (MyGlobal::evolutionEatNumber < MyGlobal::getEvolutionLimits(MyGlobal::evolutionCount + 1)) return;
        ++MyGlobal::evolutionCount;
        // The count starts again at each step, so every limit is the number of meals since the
        // last evolution, not a total for the match.
        MyGlobal::evolutionEatNumber = 0;
        setCurrentLevel(MyGlobal::getEvolutionLevel(MyGlobal::evolutionCount));
        TryRoleToEvolution();
        return;
    }
    growAfterMeal();
}

void RoleControl::growAfterMeal() {
    // `isDeath` is tested again because `setLife` may have raised `OnDeath` within the same meal.
    // Survival fish keep their level however much they eat.
    if (!MyBattleData || exp_ < MyBattleData->needExp || isDeath || GameConfig::gameType == MatchType::Survival) return;
    // A row with a positive `evolution` leads to a new fish, any other to the next level of the
    // same one.
    if (MyBattleData->evolution > 0) {
        TryRoleToEvolution();
    } else {
        TryRoleToUpgrade();
    }
}

void RoleControl::AddExpToKilledMan(RoleControl* actor) {
    if (!actor || !MyBattleData) return;
    if (GameConfig::isBossMode && actor->isPlayer) {
        // In boss mode the player grows through `PlayerBase` instead of the usual meal, so score,
        // life and experience are not touched here.
        if (PlayerBase* player = actor->node().tryGet<PlayerBase>()) player->squidIsUplevel(MyBattleData->dieExp);
        return;
    }
    actor->OnRoleEatChange(MyBattleData->dieExp, 0);
}

void RoleControl::AddExpToHarpoonsForKill(RoleControl& roleControl, bool isHaveWD) {
    // Here `this` is the victim and `roleControl` the killer. A harpoon boss that kills gains
    // nothing.
    if (!GameConfig::GameOngoing || GameConfig::OnGameOver || roleControl.isHornBoss) return;
    if (isHaveWD) {
        Log::info("鱼叉模式击杀Boss获得无敌:{}",
                  roleControl.isPlayer ? std::string("玩家自己") : roleControl.getRoleName());
        roleControl.OpenHarpoonWd(true);
    }
    ++roleControl.harpoonsAllKillNumber;
    ++roleControl.harpoonsCurlvlKillNumber;
    roleControl.HarpoonsAddFishHead(roleControl.harpoonsCurlvlKillNumber);
    if (roleControl.isPlayer) {
        MyGlobal::SetHornKillInfo(false, currentLevel_);
        GameConfig::thisGameKillEnemyNumber = roleControl.harpoonsAllKillNumber;
    }
    constexpr int scorePerLevel = 10;
    // The score follows the victim's level, not the killer's: a level 3 victim is worth 30.
    roleControl.setVolume(roleControl.volume_ + currentLevel_ * scorePerLevel);
    constexpr int topHarpoonLevel = 3;
    const DHarpoonBattle* row = roleControl.MyDHarpoonBattle;
    if (row && roleControl.harpoonsCurlvlKillNumber >= row->needExp && roleControl.currentLevel_ < topHarpoonLevel) {
        // The level is raised before `HarpoonsModelUpLevel`, because `harpoonLevelUp` picks the
        // row and harpoon from it. The kill count restarts, so each need counts from the last
        // rise; at the top level it just runs on.
        roleControl.setCurrentLevel(roleControl.currentLevel_ + 1);
        roleControl.harpoonsCurlvlKillNumber = 0;
        roleControl.HarpoonsModelUpLevel();
    }
}

void RoleControl::crownShowOrHide(int rank, bool isShow) {
    setCrownIndex(isDeath || !isShow ? -1 : rank);
}

void RoleControl::setRoleCapsuleCollider() {
    // In boss mode the id is the row count of the timing table rather than the fish shown.
    const int fishId = GameConfig::isBossMode ? DataManage::Instance().getDataCount("DAniTiming") : currentRoleId;
    const std::optional<AniTimingInfo> info = MyGlobal::getColliderCenter(fishId);
    if (!info || !RoleCapsuleCollider) return;
    defaultEatRange = info->colliderHeight;
    RoleCapsuleCollider->setCenter(info->colliderCenter);
    RoleCapsuleCollider->setRadius(info->colliderRadius);
    // The magnet doubles the body's height only. With a table height of 2 the body is 4 high while
    // `defaultEatRange` stays 2, the value to return to when the magnet ends.
    RoleCapsuleCollider->setHeight(isOnMagnet ? info->colliderHeight * 2 : info->colliderHeight);
}

void RoleControl::setRoleCapsuleColliderHeight(float height) {
    if (RoleCapsuleCollider) RoleCapsuleCollider->setHeight(height);
}

void RoleControl::OnGameFormalStart() {
    // A harpoon boss never shields: any harpoon kills it.
    if (isHarpoonMode() && !isHornBoss) OpenHarpoonWd(true);
}

// The versions for a role with nothing of its own.
void RoleControl::growthBounce(Sequence& running, const std::vector<float>& steps, std::function<void()> then) {
    static constexpr std::array stepSeconds{0.1f, 0.2f, 0.1f, 0.2f, 0.1f, 0.2f};
    // Seven scales are needed, one to start from and six to reach; further ones are ignored. With
    // fewer, `then` is not called either, so nothing that must happen may depend on it alone.
    if (steps.size() < stepSeconds.size() + 1) return;
    // The old bounce is stopped first, or two sequences would scale the same node at once.
    running.kill();
    node().setLocalScale(steps[0]);
    Sequence sequence(this);
    for (std::size_t i = 0; i < stepSeconds.size(); ++i)
        sequence.append(Tween::scale(node(), steps[i + 1], stepSeconds[i]));
    if (then) sequence.call(std::move(then));
    running = sequence;
}

void RoleControl::DoPlayEatAction(Monster& monster) {
    const ArenaContacts::Worth worth = ArenaContacts::worthOf(monster);
    OnRoleEatChange(worth.exp, worth.blood);
}
void RoleControl::TryDoPlayBattle(RoleControl& /*other*/) {}
void RoleControl::DoPlayEatShoal(ShoalFood& /*fish*/) {}
void RoleControl::takeDamage(int /*value*/, RoleControl* /*attacker*/) {}
void RoleControl::HarpoonsDemage(RoleControl* /*killer*/) {}
void RoleControl::setPlayerSpeedUp(int /*maxTime*/, int /*curTime*/) {}
void RoleControl::setPlayerInvincible(int /*maxTime*/, int /*curTime*/) {}
void RoleControl::OpenHarpoonWd(bool isOpen) {
    RoleBase* model = shownModel();
    if (!isOpen) {
        // A shield lost early takes its pending close with it, or a shield reopened soon after would be cut short.
        cancel("CloseHarpoonWd");
        invincibleType = false;
        if (model && model->harpoonWDeffect) model->harpoonWDeffect->setActive(false);
        return;
    }
    // Opening an open shield does not extend it: opened at second 0 and again at second 2, it
    // still closes at second 3.
    if (invincibleType) return;
    invincibleType = true;
    if (model && model->harpoonWDeffect) model->harpoonWDeffect->setActive(true);
    after("CloseHarpoonWd", shieldSeconds, [this] { OpenHarpoonWd(false); });
}
void RoleControl::setPlayerMagnet(int /*maxTime*/, int /*curTime*/) {}
void RoleControl::OnRolePlayAni(int /*aniId*/) {}
bool RoleControl::GetIsCanBattle() {
    return false;
}
void RoleControl::HarpoonsModelUpLevel() {}
void RoleControl::HarpoonsAddFishHead(int /*number*/) {}

void RoleControl::harpoonLevelUp(Sequence& running) {
    constexpr float flashSeconds = 0.9f;
    // Loaded first, since the bounce below takes its scales from the new row's id.
    SetMyDHarpoonBattle(currentLevel_);
    RoleBase* model = shownModel();
    if (model && model->upLvlEffect && GameConfig::currentFPS > GameConfig::minFPS) {
        model->upLvlEffect->setActive(true);
        for (ParticleSystem* flash : model->upLvlEffect->allBelow<ParticleSystem>()) flash->play();
    }
    // The model is looked up again when the time is up, not captured, because the role may show
    // another one by then. The timer is set even when a low frame rate skipped the flash.
    after("closeUpHornType", flashSeconds, [this] {
        RoleBase* shown = shownModel();
        if (shown && shown->upLvlEffect) shown->upLvlEffect->setActive(false);
    });
    if (MyDHarpoonBattle) growthBounce(running, MyTools::getRoleScaleHornAni(MyDHarpoonBattle->id));
    showFishHeads(0);
    showLevelHarpoon();
}

void RoleControl::showFishHeads(int number) {
    RoleBase* model = shownModel();
    if (model && model->myHarpoonBase) model->myHarpoonBase->showOrHideFishHead(number, number > 0);
}

void RoleControl::hideHarpoonGear() {
    RoleBase* model = shownModel();
    if (!model || !model->myHarpoonBase) return;
    model->myHarpoonBase->showOrHideFishHead(0, false);
    model->myHarpoonBase->hideAllHarpoons();
}

void RoleControl::showLevelHarpoon() {
    RoleBase* model = shownModel();
    if (model && model->myHarpoonBase) model->myHarpoonBase->showHarpoonForLevel(currentLevel_);
}

bool RoleControl::TryRoleToEvolution() {
    // The table count is an exclusive bound here: with 10 fish, fish 8 passes and fish 9 does not.
    return GameConfig::isCanEvolutionLoad && !isUpOrEvolution && isCanEvolution &&
           currentRoleId + 1 < DataManage::Instance().getDataCount(DRole::TableName);
}

RoleBase* RoleControl::shownModel() const {
    return currentRole.get();
}

void RoleControl::ShowTrailing() {
    if (currentRole) currentRole->ShowTrailing();
}

void RoleControl::riseOneLevel() {
    // Marks the growth as running, which blocks further ones. Nothing here clears it, so the role
    // must do so when its growth is over, or it stays at this level until `InitControl`.
    isUpOrEvolution = true;
    setCurrentLevel(currentLevel() + 1);
    // The new row comes before `setLife`, or the full life would be cut to the old level's
    // maximum. The life set is the row's own, without the bonus from `HPcontrol_`.
    SetMyBattleData(currentLevel());
    if (MyBattleData) setLife(static_cast<float>(MyBattleData->maxBlood));
    setExp(0);
}

bool RoleControl::TryRoleToUpgrade() {
    // The bound is inclusive because level ids start at 1: with 10 rows, level 9 may rise and
    // level 10 may not.
    return GameConfig::GameOngoing && !isUpOrEvolution &&
           DataManage::Instance().getDataCount(DBattle::TableName) >= currentLevel_ + 1;
}

void RoleControl::onTriggerEnter(Trigger& other) {
    if (!canAct()) return;
    ArenaContacts::onEnter(*this, other);
}

void RoleControl::onTriggerStay(Trigger& other) {
    if (!canAct()) return;
    // Outside harpoon mode, contacts with rivals end in this block and do not reach
    // `ArenaContacts::onStay`; in harpoon mode every contact goes there.
    if (!isHarpoonMode()) {
        if (other.tag() == "Player") {
            if (GameConfig::isBossMode) return;
            if (RoleControl* player = other.node().tryGet<RoleControl>()) TryDoPlayBattle(*player);
            return;
        }
        if (other.tag() == "Enemy") {
            if (RoleControl* bot = other.node().tryGet<RoleControl>()) {
                // `myPlayer` is null on bots, so only the player's own fish is told this, before
                // the bite is tried.
                if (myPlayer) myPlayer->cantTrun();
                TryDoPlayBattle(*bot);
            }
            return;
        }
    }
    ArenaContacts::onStay(*this, other);
}
