/*
 * Drives the player's own fish: steering and swimming, eating, biting, growing, buffs, death and
 * revival. InitRole sets the id, loads the models and frames the camera; from then on fixedUpdate
 * moves the fish while the eat and battle methods feed the growth and damage rules. Buffs travel
 * through GameEvents: the setters write GameConfig and raise an event, and handlers subscribed in
 * wake change the flags and sounds. isUpOrEvolution stays set while a growth animation runs, and
 * currentRoleIndex walks the model slots as the fish evolves.
 */
#include "battle/roles/PlayerBase.h"

#include <fmt/format.h>

#include "battle/roles/AnimationTrigger.h"
#include "battle/roles/ArenaContacts.h"
#include "battle/roles/RoleBase.h"
#include "battle/roles/RoleManage.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Fields.h"
#include "framework/core/MyTools.h"
#include "framework/core/Utils.h"
#include "framework/data/DataManage.h"
#include "framework/data/rows/DBattle.h"
#include "framework/data/rows/DBattleBoss.h"
#include "framework/data/rows/DHarpoonBattle.h"
#include "framework/data/rows/DRole.h"
#include "framework/events/GameEvents.h"
#include "framework/sound/SoundManager.h"
#include "framework/sound/SoundName.h"
#include "game/GameConfig.h"
#include "game/Screens.h"
#include "game/record/UserData.h"
#include "game/rules/MyGlobal.h"
#include "services/native/Vibrate.h"

REGISTER_COMPONENT(PlayerBase);

namespace {

constexpr const char* turnTimer = "turnCd";
constexpr const char* closeUpTimer = "closeUpType";
constexpr const char* deathTimer = "OnPlayDeathEffOver";
// The x parts of two unit directions differ by at most 2, so 1.9 lets through little else than a
// full reversal along x.
constexpr float quickTurnGap = 1.9f;
constexpr float quickTurnFps = 30;
constexpr int zoomOutChance = 81;
constexpr int bitesVibration = 40;
constexpr float survivalCameraLift = 5;
constexpr int reviveBuffSeconds = 3;
/// A prop's buff lasts this long; a shorter one (the revive's) is flagged short.
constexpr int fullBuffSeconds = 8;
constexpr int lateReviveSecond = 89;
constexpr float harpoonDeathSlowSeconds = 0.1f;

AudioSource* playSound(const char* name) {
    return SoundManager::Manage().playEffect(name);
}

// Clearing the handle lets a second stop pass without effect, so callers need not know whether the
// sound was playing.
void stopSound(Handle<AudioSource>& source) {
    if (source) source->stop();
    source = nullptr;
}

bool isSurvival() {
    return GameConfig::gameType == MatchType::Survival;
}

}  // namespace

void PlayerBase::fields(Fields& fields) {
    RoleControl::fields(fields);
    fields("fishParents", fishParents);
}

void PlayerBase::wake() {
    RoleControl::wake();
    GameEvents::OnLiveMoveSpeedUp.subscribe(this, [this](float speed) { OnLiveMoveSpeedUp(speed); });
    GameEvents::OnPlayerSpeedUp.subscribe(this, [this](bool on, int t, bool min) { OnPlayerSpeedUp(on, t, min); });
    GameEvents::OnPlayerInvincible.subscribe(this,
                                             [this](bool on, int t, bool min) { OnPlayerInvincible(on, t, min); });
    GameEvents::OnPlayerMagnet.subscribe(this, [this](bool on, int t, bool min) { OnPlayerMagnet(on, t, min); });
    GameEvents::OnEnergyChange.subscribe(this, [this](float timer) { OnEnergyChange(timer); });
}

void PlayerBase::InitRole(int roleId) {
    stopBuffSounds();
    node().setActive(true);
    isPlayer = true;
    // The id comes before InitControl, which looks up the animation speeds by it, and before
    // LoadRole, which picks the model by it.
    currentRoleId = roleId;
    // Slot 0 holds the starting model, so 1 points at the next one to evolve into.
    currentRoleIndex = 1;
    isCanEvolution = roleId > 0;
    InitControl(nullptr);
    LoadRole();
    if (GameConfig::isBossMode) {
        squidEatLvlCount = 0;
        setAtkcontrol(100);
        battleBoss = DataManage::Instance().getData<DBattleBoss>(currentLevel());
        if (battleBoss) moveSpeed = battleBoss->battlespeed;
    }
    if (isHarpoonMode()) {
        lastSprintTime = 0;
        harpoonsSprinttime = 0;
        GameConfig::isSprintTouch = false;
    }
    // Comes last, since in boss mode the height is read from the battleBoss row fetched above.
    setMainCameraHight(true);
}

void PlayerBase::InitControl(const DCountryName* record) {
    dAniSpeed = MyGlobal::getFishAniSpeed(currentRoleId);
    // A turn cut short by the end of a match must not block steering in the next.
    isTrunCding = isOnTruning = false;
    RoleControl::InitControl(record);
}

RoleBase* PlayerBase::modelAt(int index) const {
    const std::array models{&firstRole, &secondRole, &thirdRole, &fourthRole, &fifthRole, &sixthRole};
    // An index past the six slots gives null like an empty slot, so swapModel may step past the
    // end.
    return index >= 0 && index < static_cast<int>(models.size()) ? models[index]->get() : nullptr;
}

void PlayerBase::takeModel(RoleBase& model) {
    currentRole = model;
    curUseHeadId = model.curUseHeadId;
}

void PlayerBase::LoadRole() {
    const int fishCount = DataManage::Instance().getDataCount(DRole::TableName);
    RoleManage& manager = *RoleManage::Instance();
    const auto mount = [this](int index) -> Node* {
        return index < static_cast<int>(fishParents.size()) && fishParents[index] ? fishParents[index].get() : &node();
    };
    const auto place = [&](RoleBase* model, int at, bool shown) {
        if (!model) return;
        model->node().setParent(mount(at));
        model->node().setLocalPosition(Vec3(0));
        model->node().setActive(shown);
    };
    // Slots skipped below would otherwise still point at the last match's models.
    firstRole = secondRole = thirdRole = fourthRole = fifthRole = sixthRole = nullptr;
    // Preloaded models carry no harpoon gear, so a party-harpoon match always takes the single model.
    const bool preload = GameConfig::isCanEvolutionLoad && isCanEvolution && currentRoleId != fishCount &&
                         !GameConfig::isBossMode && !isSurvival() && !isHarpoonMode();
    // Preloading is also left out when the id equals the fish count, as no later fish follows.
    if (preload) {
        RoleBase* first = manager.GetLoadRole(std::to_string(currentRoleId), 0, false, true);
        place(first, 0, true);
        if (first) first->initRole(true, 1, 0, nullptr, std::nullopt);
        firstRole = first;
        const bool firstMatch = isFirstMatch();
        // Each step is added to the starting id: outside the first match fish 3 gets 4 and 5 in
        // the next two slots, and a step of 0 leaves a slot empty. In the first match, with enough
        // fish in the table, fish 1 gets 3, 5, 7, 9 and 11.
        const std::array<int, 5> steps = firstMatch ? std::array{2, 4, 6, 8, 10} : std::array{1, 2, 0, 0, 0};
        const std::array<int, 5> mounts{1, 2, 3, 4, 4};
        const std::array<Handle<RoleBase>*, 5> slots{&secondRole, &thirdRole, &fourthRole, &fifthRole, &sixthRole};
        for (int i = 0; i < 5; ++i) {
            if (steps[i] == 0) continue;
            const int fish = currentRoleId + steps[i];
            if (i < 2 && fish > fishCount) continue;
            RoleBase* model = manager.GetLoadRole(std::to_string(fish), 0, false, true);
            place(model, mounts[i], false);
            if (model) model->initRole(true, 1, 0, nullptr, std::nullopt);
            *slots[i] = model;
        }
    } else {
        RoleBase* model = manager.GetLoadRole(std::to_string(currentRoleId), 0, true, true);
        place(model, 0, true);
        if (model) {
            model->initRole(true, 1, UserData::Manage().curUseHarpoonsId(), this, MyGlobal::GetAdornLoad(true));
        }
        firstRole = model;
    }
    if (firstRole) takeModel(*firstRole);
    SetRoleAnimationTrigger();
}

void PlayerBase::SetRoleAnimationTrigger() {
    setRoleCapsuleCollider();
    if (isHarpoonMode() || !RoleAnimationTrigger) return;
    RoleAnimationTrigger->init(currentRole.get());
    const int fishId = GameConfig::isBossMode ? DataManage::Instance().getDataCount("DAniTiming") : currentRoleId;
    if (const DAniTiming* timing = MyGlobal::getDAniTiming(fishId)) {
        RoleAnimationTrigger->setCapsuleCollider(
            MyGlobal::getAniTimingInfo(MyGlobal::getAniTimingInfo(*timing, currentLevel())));
    }
}

void PlayerBase::setMainCameraHight(bool isstart) {
    if (GameConfig::isBossMode) {
        if (battleBoss) GameConfig::cameraHight = static_cast<float>(battleBoss->lensDistance);
    } else {
        // Survival adds 5 to the level's own distance: a lensDistance of 12 gives 17.
        float height = isSurvival() ? survivalCameraLift : 0;
        if (isHarpoonMode()) {
            if (MyDHarpoonBattle) height += static_cast<float>(MyDHarpoonBattle->lensDistance);
        } else if (MyBattleData) {
            height += static_cast<float>(MyBattleData->lensDistance);
        }
        GameConfig::cameraHight = height;
    }
    GameEvents::OnViewChange.raise(isstart);
    // Growth and match start both come through here, so the quick turn is ready again at once.
    if (!isHarpoonMode()) stopTurnCooldown();
}

void PlayerBase::stopTurnCooldown() {
    cancel(turnTimer);
    // The cancelled timer would have cleared this flag, so it has to be cleared by hand.
    isTrunCding = false;
}

void PlayerBase::fixedUpdate() {
    if (!GameConfig::GameOngoing || isDeath) return;
    if (!GameConfig::OnGameOver) {
        // addSpeed goes on top of either speed, so a live boost also counts during a speed-up.
        const float speed = (isSpeedUping ? speedUpSpeed : moveSpeed) + addSpeed;
        const Vec3 next = MyGlobal::GetMoveTarget(node(), node().forward(), speed);
        // With a body the move goes through physics; the node is set directly when there is none.
        if (RoleBody) {
            RoleBody->moveTo(next);
        } else {
            node().setPosition(next);
        }
        GameEvents::CenterPointPosition.raise(node().position());
    }
    if (currentRole && !GameConfig::isBossMode) {
        if (GameConfig::gameType == MatchType::Party) {
            OnSprintLogic();
        } else {
            OnRoleShowEffects();
        }
    }
}

void PlayerBase::OnRoleShowEffects() {
    currentRole->showBuffEffects(invincibleType, isSpeedUping, isOnMagnet);
}

void PlayerBase::OnSprintLogic() {
    if (!isHarpoonMode() || !MyDHarpoonBattle) return;
    // Stored sprint time is spent in slices of minValue, at most one for each minValue of clock
    // time. When it runs out, the battle speed returns once the sprint touch is released; while
    // the touch is held, speed and effect stay as they were.
    if (harpoonsSprinttime > 0) {
        moveSpeed = MyDHarpoonBattle->sprintspeed;
        if (currentRole->speedUpEffect) currentRole->speedUpEffect->setActive(true);
        const float now = static_cast<float>(Clock::time());
        if (now - lastSprintTime >= minValue) {
            harpoonsSprinttime -= minValue;
            lastSprintTime = now;
        }
    } else if (!GameConfig::isSprintTouch) {
        if (currentRole->speedUpEffect) currentRole->speedUpEffect->setActive(false);
        moveSpeed = MyDHarpoonBattle->battlespeed;
    }
}

void PlayerBase::OnEnergyChange(float timer) {
    // Charges arrive as negative numbers: -2 adds 2 to the sprint time, and a positive value is
    // ignored.
    if (timer <= 0) harpoonsSprinttime += -timer;
}

void PlayerBase::MovingInDirection(Vec3 vec) {
    // The quick turn has first say; while its tween runs, steering would fight it over the same
    // angles.
    if (OnPlayerTurnRound(vec) || isOnTruning) return;
    const Vec3 target = Utils::GetVectorAngle(vec);
    const Vec3 euler = node().localEuler();
    // Capped at 1 so that a long frame lands on the target angle instead of swinging past it.
    const float t = std::min(1.f, Clock::deltaTime() * rotatSpeed);
    const auto toward = [t](float from, float to) {
        // Gives the shorter way round: from 350 to 10 the sum is 200, which leaves a gap of 20
        // rather than -340. Adding 540 keeps the value fed to fmod positive for angles within one
        // turn.
        float gap = std::fmod(to - from + 540.f, 360.f) - 180.f;
        return from + gap * t;
    };
    node().setLocalEuler(Vec3(0, toward(euler.y, target.y), toward(euler.z, target.z)));
}

bool PlayerBase::OnPlayerTurnRound(Vec3 vec) {
    if (!canAct() || isHarpoonMode() || !currentRole || GameConfig::currentFPS < quickTurnFps ||
        currentRole->isAtking || isTrunCding || isOnTruning) {
        return false;
    }
    // Facing +x with an input x of -0.95 gives 1.95, over the gap, and turns one way; the mirrored
    // case gives -1.95 and turns the other. The input is taken to be of unit length.
    const float d = glm::normalize(node().forward()).x - vec.x;
    if (std::abs(d) <= quickTurnGap) return false;
    isTrunCding = true;
    isOnTruning = true;
    const bool right = d > quickTurnGap;
    const Vec3 through = right ? Vec3(180, 90, 90) : Vec3(-180, -90, -90);
    const Vec3 end = right ? Vec3(0, 270, 270) : Vec3(0, 90, 90);
    Tween::localRotate(node(), through, dAniSpeed.turnDelay).onComplete([this, end] {
        // The pose is restated with x at 0, because MovingInDirection sets x to 0 and eases y and
        // z from the values it finds.
        node().setLocalEuler(end);
        isOnTruning = false;
    });
    currentRole->playTrun();
    // The two flags end separately: steering returns when the tween completes, while another quick
    // turn has to wait for the cooldown.
    after(turnTimer, turnCooldown, [this] { isTrunCding = false; });
    return true;
}

void PlayerBase::cantTrun() {
    // A cooldown already running is left alone, so repeated calls cannot stretch it.
    if (isTrunCding) return;
    isTrunCding = true;
    after(turnTimer, turnCooldown, [this] { isTrunCding = false; });
}

void PlayerBase::DoPlayEatAction(Monster& monster) {
    if (!canAct() || !currentRole) return;
    if (currentRole->tryDoPlayEatAction() && Random::range(0, 100) >= zoomOutChance && !isUpOrEvolution &&
        !isSurvival()) {
        GameEvents::OnCameraFarFromAni.raise(10, 2);
    }
    currentRole->playEatEffect(true);
    ArenaContacts::pull(monster, currentRole->_mouthPositions.get(), true);
    const ArenaContacts::Worth worth = ArenaContacts::worthOf(monster);
    if (GameConfig::isBossMode) {
        squidIsUplevel(worth.exp);
    } else {
        OnRoleEatChange(worth.exp, worth.blood);
    }
}

void PlayerBase::DoPlayEatShoal(ShoalFood& fish) {
    if (!canAct() || !currentRole) return;
    ArenaContacts::eat(fish, currentRole->_mouthPositions.get(), true,
                       [self = Handle<PlayerBase>(this)](bool eaten, ArenaContacts::Worth worth) {
                           // The handles are tested again because the player or its model may be
                           // gone when the meal reports back.
                           if (!eaten || !self || !self->currentRole) return;
                           self->currentRole->playEatEffect(true);
                           if (GameConfig::isBossMode) {
                               self->squidIsUplevel(worth.exp);
                           } else {
                               self->OnRoleEatChange(worth.exp, worth.blood);
                           }
                       });
}

// volume takes every meal while squidEatLvlCount counts toward the next level. With needExp 10 and
// 8 counted, a meal of 5 makes 13: one level is gained, the counter returns to 0 and the extra 3
// are not carried over.
void PlayerBase::squidIsUplevel(int aExp) {
    setVolume(volume() + aExp);
    squidEatLvlCount += aExp;
    const int bossRows = DataManage::Instance().getDataCount(DBattleBoss::TableName);
    // The number of rows is the top level; there the fish still gains volume but no more levels.
    if (!battleBoss || squidEatLvlCount < battleBoss->needExp || currentLevel() >= bossRows) return;
    isUpOrEvolution = true;
    setCurrentLevel(currentLevel() + 1);
    battleBoss = DataManage::Instance().getData<DBattleBoss>(currentLevel());
    // The boss row already gives its growth steps as scales, tenths turned into units.
    playChangeScaleAni(battleBoss ? battleBoss->getScale() : std::vector<float>{});
    playSound(SoundName::UpLvl);
    GameEvents::OnPlayerBattleTips.raise(node().position(), 2, "");
    if (battleBoss) GameConfig::cameraHight = static_cast<float>(battleBoss->lensDistance);
    squidEatLvlCount = 0;
}

void PlayerBase::TryDoPlayBattle(RoleControl& other) {
    if (!canAct() || !currentRole || other.invincibleType) return;
    if (!isInFront(other.node().position()) || !MyBattleData) return;
    // Asked last, after the reach and data checks, so a rival out of the fish's front does not get
    // as far as the attack interval.
    if (!currentRole->tryDoPlayBattle(MyBattleData->attackInterval)) return;
    playSound(SoundName::JustAtk);
    // The shield doubles the bite: an attack of 15 deals 30.
    const int damage = invincibleType ? actorActack() * 2 : actorActack();
    other.takeDamage(damage, this);
    Vibrate::Start(bitesVibration);
    if (!GameConfig::isBossMode) GameConfig::thisGameAllAtkValue += damage;
    currentRole->playEatEffect(true);
    GameEvents::OnInGameBiteTips.raise(1, true);
}

bool PlayerBase::GetIsCanBattle() {
    return currentRole && MyBattleData && currentRole->tryDoPlayBattle(MyBattleData->attackInterval);
}

void PlayerBase::takeDamage(int value, RoleControl* attacker) {
    if (!canAct() || !currentRole) return;
    currentRole->OnPlayBleeding();
    setLife(life() - static_cast<float>(value));
    GameEvents::OnPlayerBattleTips.raise(node().position(), 3, std::to_string(value));
    if (isSurvival()) GameEvents::OnLiveGetAni.raise(1);
    if (life() > 0) return;
    isDeath = true;
    stopBuffSounds();
    setLife(0);
    if (attacker) GameEvents::OnKilledRole.raise(attacker, this);
    setCrownIndex(-1);
    if (attacker) AddExpToKilledMan(attacker);
    SendDeathEvent();
    OnRoleDeath();
}

void PlayerBase::SendDeathEvent() {
    GameEvents::OnInGameBiteTips.raise(1, false);
    // Each buff is ended through its event, so flags, effects and sounds go together; the player's
    // handlers ignore the time passed along.
    GameEvents::OnPlayerSpeedUp.raise(false, GameConfig::playerAccelerateTime, false);
    GameEvents::OnPlayerInvincible.raise(false, GameConfig::playerInvincibleTime, false);
    GameEvents::OnPlayerMagnet.raise(false, GameConfig::playerMagnetTime, false);
    RoleManage::Instance()->onGamePause(true);
}

void PlayerBase::OnRoleDeath() {
    // Damage and harpoon deaths meet here; the fish stays visible for the effect, and the question
    // of revival waits for the timer.
    playSound(SoundName::Whistle);
    if (currentRole) currentRole->OnPlayDeathEffect();
    after(deathTimer, deathEffectSeconds, [this] { OnPlayDeathEffOver(); });
}

void PlayerBase::OnPlayDeathEffOver() {
    node().setActive(false);
    const bool running = GameConfig::GameOngoing && !GameConfig::OnGameOver;
    if (GameConfig::gameType == MatchType::Party) {
        if (GameConfig::partyReviveNumber >= 1) {
            // Taken off before the screen opens, which is thus given the number left: with 1 it is
            // told 0.
            --GameConfig::partyReviveNumber;
            if (running) Screens::current().showPartyRevive(GameConfig::partyReviveNumber);
            return;
        }
        RoleManage::Instance()->OnPlayerDie(false);
        return;
    }
    if (GameConfig::playerReviveNumber >= 1) {
        --GameConfig::playerReviveNumber;
        const bool inTime =
            isSurvival() || (GameConfig::gameType == MatchType::Battle &&
                             GameConfig::battleThisGameTime < GameConfig::recoveryTime + lateReviveSecond);
        if (running && inTime) {
            Screens::current().showRevive();
            return;
        }
    }
    RoleManage::Instance()->OnPlayerDie(false);
}

void PlayerBase::HarpoonsDemage(RoleControl* killer) {
    if (!canAct()) return;
    if (currentRole) currentRole->playHarpoonsKnife(true);
    hideHarpoonGear();
    stopBuffSounds();
    MyGlobal::StopStripAudioSource();
    GameEvents::OnSlowRun.raise(true);
    setLife(0);
    isDeath = true;
    // Must run before the timer below is set, or it would take the end of the slow motion and
    // OnRoleDeath with it.
    cancelTimers();
    setCrownIndex(-1);
    if (currentRole && currentRoleId <= 0) currentRole->ResetEffects();
    RoleManage::Instance()->onGamePause(true);
    if (killer) {
        if (MyDHarpoonBattle) AddExpToHarpoonsForKill(*killer, false);
        GameEvents::OnKilledRole.raise(killer, this);
    }
    GameEvents::OnCameraFarFromAni.raise(-10, harpoonDeathSlowSeconds);
    after(harpoonDeathSlowSeconds, [this] {
        GameEvents::OnSlowRun.raise(false);
        OnRoleDeath();
        GameEvents::OnCameraFarFromAni.raise(0, -1);
    });
}

void PlayerBase::onRevive() {
    GameConfig::GameOngoing = true;
    isDeath = false;
    node().setActive(true);
    if (currentRole) {
        // A bite cut off by death could leave this set, and OnPlayerTurnRound refuses to turn
        // while it is.
        currentRole->isAtking = false;
        currentRole->node().setActive(true);
        if (currentRole->roleModel) currentRole->roleModel->setActive(true);
        currentRole->ResetAni();
        currentRole->ResetEffects();
    }
    OpenHarpoonWd(false);
    if (isHarpoonMode()) {
        setLife(1);
        // The killing hit called hideHarpoonGear, so harpoon and trophies are shown again here,
        // the trophies from the kill count kept across the death.
        showLevelHarpoon();
        HarpoonsAddFishHead(harpoonsCurlvlKillNumber);
        OpenHarpoonWd(true);
        return;
    }
    setLife(isSurvival() ? 100.f : static_cast<float>(getMaxBlood()));
    // Three seconds is under fullBuffSeconds, so both buffs are raised as short ones.
    setPlayerSpeedUp(reviveBuffSeconds, reviveBuffSeconds);
    setPlayerInvincible(reviveBuffSeconds, reviveBuffSeconds);
}

bool PlayerBase::TryRoleToUpgrade() {
    if (!RoleControl::TryRoleToUpgrade()) return false;
    riseOneLevel();
    setMainCameraHight(false);
    playSound(SoundName::UpLvl);
    GameEvents::OnPlayerBattleTips.raise(node().position(), 2, "");
    playChangeScaleAni();
    if (!GameConfig::isCanEvolutionLoad && currentRole) currentRole->showProperEffectForLvl(currentLevel());
    return true;
}

bool PlayerBase::TryRoleToEvolution() {
    if (isFirstMatch()) {
        // The meal rule has already set the level of this step.
        isUpOrEvolution = true;
        SetMyBattleData(currentLevel());
        if (MyBattleData) setLife(static_cast<float>(MyBattleData->maxBlood));
        setExp(0);
        if (!GameConfig::isCanEvolutionLoad || !modelAt(currentRoleIndex)) {
            setMainCameraHight(false);
            playSound(SoundName::UpLvl);
            GameEvents::OnPlayerBattleTips.raise(node().position(), 2, "");
            playChangeScaleAni();
            return true;
        }
        swapModel();
        return true;
    }
    const bool allowed = RoleControl::TryRoleToEvolution();
    RoleBase* next = modelAt(currentRoleIndex);
    // At the top level with no model left there is nothing to gain, so not even the plain level-up
    // is tried.
    if (!next && currentLevel() >= DataManage::Instance().getDataCount(DBattle::TableName)) return false;
    if (!allowed || !next) {
        // Without a next model the fish grows by a plain level.
        TryRoleToUpgrade();
        // False means that no evolution took place; the level may still have risen.
        return false;
    }
    setCurrentLevel(currentLevel() + 1);
    isUpOrEvolution = true;
    SetMyBattleData(currentLevel());
    if (MyBattleData) setLife(static_cast<float>(MyBattleData->maxBlood));
    setExp(0);
    swapModel();
    return true;
}

// Runs in two phases: the old model shrinks and is hidden, then grow brings in the next. With
// currentRoleIndex at 1, grow takes the second slot and moves the index to 2. Without an old model
// it grows at once.
void PlayerBase::swapModel() {
    RoleBase* old = currentRole.get();
    const auto grow = [this] {
        if (MyBattleData) node().setLocalScale(MyBattleData->scale);
        RoleBase* next = modelAt(currentRoleIndex);
        ++currentRoleIndex;
        setMainCameraHight(false);
        if (!next) {
            // No animation will follow to clear the flag, so it is cleared here.
            isUpOrEvolution = false;
            return;
        }
        takeModel(*next);
        playSound(SoundName::Evolution);
        GameEvents::OnPlayerBattleTips.raise(node().position(), 5, "");
        next->ScaleToOne([self = Handle<PlayerBase>(this), model = Handle<RoleBase>(next)] {
            if (!self || !model) return;
            // The fish may grow again once the new model has finished scaling. The id is set
            // before the trigger and the animation speeds, because both are looked up by it.
            self->isUpOrEvolution = false;
            self->currentRoleId = model->curRoleId;
            self->SetRoleAnimationTrigger();
            self->dAniSpeed = MyGlobal::getFishAniSpeed(self->currentRoleId);
            self->isTrunCding = self->isOnTruning = false;
        });
    };
    if (!old) {
        grow();
        return;
    }
    // The callback keeps handles, so it can tell whether the player or the old model has gone
    // during the shrinking; a lost model does not stop the growth.
    old->ScaleToZero([self = Handle<PlayerBase>(this), model = Handle<RoleBase>(old), grow] {
        if (!self) return;
        if (model) model->node().setActive(false);
        grow();
    });
}

void PlayerBase::playChangeScaleAni(const std::vector<float>& scales) {
    if (currentRole && GameConfig::currentFPS > GameConfig::minFPS && currentRole->upgradeEffect) {
        currentRole->upgradeEffect->setActive(true);
    }
    after(closeUpTimer, growthSeconds, [this] { closeUpType(); });
    // An empty list falls back to the curve for the current row's id, or id 1 without a row.
    growthBounce(changeScaleSequence,
                 scales.empty() ? MyTools::getRoleScaleAni(MyBattleData ? MyBattleData->id : 1) : scales);
}

void PlayerBase::closeUpType() {
    // Also while the match is held: a hold must not leave the fish unable to grow for the rest of the match.
    if (currentRole && currentRole->upgradeEffect) currentRole->upgradeEffect->setActive(false);
    SetRoleAnimationTrigger();
    isUpOrEvolution = false;
}

// Sets no flag itself: the event comes back through OnPlayerInvincible. A curTime of 3 is marked
// short, 8 is not.
void PlayerBase::setPlayerInvincible(int maxTime, int curTime) {
    GameConfig::playerInvincibleTimeMaxTime = maxTime;
    GameConfig::playerInvincibleTime = curTime;
    GameEvents::OnPlayerInvincible.raise(true, curTime, curTime < fullBuffSeconds);
}

void PlayerBase::setPlayerSpeedUp(int maxTime, int curTime) {
    GameConfig::playerAccelerateMaxTime = maxTime;
    GameConfig::playerAccelerateTime = curTime;
    GameEvents::OnPlayerSpeedUp.raise(true, curTime, curTime < fullBuffSeconds);
}

void PlayerBase::setPlayerMagnet(int maxTime, int curTime) {
    GameConfig::playerMagnetMaxTime = maxTime;
    GameConfig::playerMagnetTime = curTime;
    GameEvents::OnPlayerMagnet.raise(true, curTime, false);
}

void PlayerBase::OnPlayerInvincible(bool isShow, int /*time*/, bool /*isMin*/) {
    if (!currentRole || !currentRole->InvincibleEffect) return;
    invincibleType = isShow;
    currentRole->InvincibleEffect->setActive(isShow);
}

void PlayerBase::OnPlayerSpeedUp(bool isShow, int /*time*/, bool isMin) {
    if (!currentRole || !currentRole->speedUpEffect) return;
    isSpeedUping = isShow;
    currentRole->speedUpEffect->setActive(isShow);
    if (!isShow) {
        // SendDeathEvent passes isMin as false for a short buff too, so both sounds are stopped.
        stopSound(speedUpAudioSource);
        stopSound(minSpeedUpAudioSource);
        return;
    }
    if (isMin) {
        minSpeedUpAudioSource = playSound(SoundName::minSpeed);
    } else {
        speedUpAudioSource = playSound(SoundName::speedUpSound);
    }
}

void PlayerBase::OnPlayerMagnet(bool isShow, int /*time*/, bool /*isMin*/) {
    if (!currentRole || !currentRole->magnetEffect) return;
    if (isShow) {
        setRoleCapsuleColliderHeight(defaultEatRange * 2);
        isOnMagnet = true;
        currentRole->magnetEffect->setActive(true);
        magnetAudioSource = playSound(SoundName::magnetSound);
        return;
    }
    // The magnet's end restores the default range plus the talent in hundredths: a talentValue of
    // 50 adds 0.5.
    setRoleCapsuleColliderHeight(defaultEatRange +
                                 static_cast<float>(UserData::Manage().getTalentData(2).talentValue) / 100);
    isOnMagnet = false;
    currentRole->magnetEffect->setActive(false);
    stopSound(magnetAudioSource);
}

void PlayerBase::OnLiveMoveSpeedUp(float speed) {
    // Replaces the last boost instead of adding to it, so 0 ends it.
    addSpeed = speed;
}

void PlayerBase::OnRolePlayAni(int aniId) {
    if (aniId == 1 && currentRole) currentRole->PlayEatAni();
}

void PlayerBase::HarpoonsModelUpLevel() {
    harpoonLevelUp(changeScaleHornSequence);
    setMainCameraHight(false);
}

void PlayerBase::HarpoonsAddFishHead(int number) {
    showFishHeads(number);
}

Vec3 PlayerBase::getModelScale() const {
    if (GameConfig::isBossMode) return Vec3(battleBoss ? battleBoss->scaleEffects : 1);
    // Half the row's scale: 3 gives 1.5, and a missing row counts as scale 1.
    return Vec3(MyBattleData ? MyBattleData->scale / 2 : 0.5f);
}

void PlayerBase::stopBuffSounds() {
    stopSound(magnetAudioSource);
    stopSound(speedUpAudioSource);
    stopSound(minSpeedUpAudioSource);
}

void PlayerBase::DestroyAllRole() {
    for (Handle<RoleBase>* model : {&firstRole, &secondRole, &thirdRole, &fourthRole, &fifthRole, &sixthRole}) {
        if (*model) (*model)->node().destroy();
        *model = nullptr;
    }
    currentRole = nullptr;
    stopBuffSounds();
    // Both growth curves go: a harpoon level-up in a match's last moments must not scale the fish after it.
    changeScaleSequence.kill();
    changeScaleHornSequence.kill();
    cancelTimers();
    // cancelTimers also dropped the cooldown that would have cleared the first flag, so both are
    // reset by hand.
    isTrunCding = isOnTruning = false;
    node().setActive(false);
}

void PlayerBase::onDisable() {}
