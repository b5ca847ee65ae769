/*
 * Runs a boss that reuses the bot's decision loop but takes its own path through set-up, release
 * and death. InitRole resets it, makes the model once and hides it; SetBossMove(true) shows it and
 * opens the gate that fixedUpdate checks before deciding and swimming. HarpoonsDemage ends that
 * life: it pays the killer, drops food outside boss mode and hides the boss through two chained
 * timers. The remaining fish operations pass straight to RoleControl.
 */
#include "battle/roles/HornBossBase.h"

#include <algorithm>

#include "battle/roles/RoleBase.h"
#include "battle/roles/RoleManage.h"
#include "engine/core/Clock.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Template.h"
#include "framework/data/DataManage.h"
#include "framework/data/rows/DBehavior.h"
#include "framework/data/rows/DCountryName.h"
#include "framework/events/GameEvents.h"
#include "framework/resources/Res.h"
#include "framework/sound/SoundManager.h"
#include "framework/sound/SoundName.h"
#include "game/GameConfig.h"
#include "services/native/Vibrate.h"

REGISTER_COMPONENT(HornBossBase);

namespace {

constexpr float knifeSeconds = 0.2f;
constexpr float deathEffectSeconds = 1.5f;

}  // namespace

void HornBossBase::fields(Fields& fields) {
    EnemyBase::fields(fields);
    fields("roleParent", roleParent);
}

void HornBossBase::wake() {
    EnemyBase::wake();
    enlist();
}

// Called from both wake and InitRole, so the list is searched first and the boss goes in once. The
// flag tells onDestroy that there is an entry to remove.
void HornBossBase::enlist() {
    std::vector<HornBossBase*>& bosses = RoleManage::Instance()->allHornBosss;
    if (std::ranges::find(bosses, this) == bosses.end()) bosses.push_back(this);
    enlisted_ = true;
}

void HornBossBase::onDestroy() {
    // Only a boss that enlisted looks for the manager, which by then may be gone but is never made anew.
    if (RoleManage* manager = enlisted_ ? RoleManage::Instance() : nullptr) std::erase(manager->allHornBosss, this);
    EnemyBase::onDestroy();
}

void HornBossBase::InitRole() {
    // Whatever the last party match left running ends here: no sprint speed and no remembered prey carry over.
    cancelTimers();
    cancelSprint();
    enlist();
    // The row comes before makeModel, which reads the harpoon level and id from it.
    _behavior = DataManage::Instance().getData<DBehavior>(behaviorId);
    InitControl(nullptr);
    makeModel();
    initActionControl();
    SetBossMove(false);
    if (currentRole) {
        currentRole->ResetEffects();
        if (currentRole->roleModel) currentRole->roleModel->setActive(true);
        currentRole->HideHarpoonsFireEff(true);
    }
    // SetBossMove(false) closes the gate but does not hide the boss, so the node is switched off
    // here, after the model has been set up.
    node().setActive(false);
}

// A boss takes the plain role's fish operations past the bot's on purpose (see the header), so these calls skip
// EnemyBase.
// NOLINTBEGIN(bugprone-parent-virtual-call)
void HornBossBase::InitControl(const DCountryName* /*record*/) {
    // A boss has no name: it gets a row of its own with none.
    static const DCountryName nameless{};
    RoleControl::InitControl(&nameless);
}
// NOLINTEND(bugprone-parent-virtual-call)

void HornBossBase::makeModel() {
    if (currentRole) return;
    const Template* look = Res::getHornBossPrefab();
    if (!look) return;
    RoleBase* model = look->instantiate(roleParent ? roleParent.get() : &node()).tryGet<RoleBase>();
    if (!model) return;
    model->node().setLocalPosition(Vec3(0));
    // Without a behaviour row the model gets level 1 and harpoon id 0; with one, a level below 1
    // is raised to 1.
    model->initRole(false, _behavior ? std::max(_behavior->harpoonLvl, 1) : 1, _behavior ? _behavior->harpoonId : 0,
                    this, std::nullopt);
    firstRole = currentRole = model;
}

void HornBossBase::SetBossMove(bool isTrue) {
    isCanMove = isTrue;
    if (isTrue) node().setActive(true);
}

void HornBossBase::fixedUpdate() {
    if (!isCanMove || !GameConfig::GameOngoing || isDeath || GameConfig::OnGameOver ||
        !GameConfig::isPartyHarpoonsModel) {
        return;
    }
    // No winner means no new sprint, and the boss still swims on this step.
    if (const DAction* winner = decide()) GotoSprint(*winner);
    MoveForDirection(Clock::deltaTime());
}

void HornBossBase::HarpoonsDemage(RoleControl* killer) {
    // isDeath makes a second harpoon hit do nothing, so the killer is paid once.
    if (!GameConfig::GameOngoing || isDeath || GameConfig::OnGameOver) return;
    if (currentRole) currentRole->playHarpoonsKnife(true);
    setLife(0);
    isDeath = true;
    // The old timers go before the two below are set; cancelled later, they would take the hiding
    // of the body with them.
    cancelTimers();
    cancelSprint();
    if (killer) {
        if (MyDHarpoonBattle) AddExpToHarpoonsForKill(*killer, true);
        if (killer->isPlayer) {
            Vibrate::Start(GameConfig::shockTime);
            SoundManager::Manage().playEffect(SoundName::knife);
            GameEvents::OnPlayerKilledRole.raise();
        }
        GameEvents::OnKilledRole.raise(killer, this);
    }
    if (currentRole) currentRole->HideHarpoonsFireEff(false);
    if (!GameConfig::isBossMode) RoleManage::Instance()->createFood(node().position(), meatValue);
    // The knife shows for 0.2 seconds, then the death effect gets 1.5, so the boss is hidden about
    // 1.7 seconds after the hit.
    after("delayAlsoPlayEffect", knifeSeconds, [this] {
        if (currentRole) {
            currentRole->OnPlayDeathEffect();
            currentRole->playHarpoonsKnife(false);
        }
        after("OnHarpoonsDeathEffOver", deathEffectSeconds, [this] {
            // If the match has ended by then, the node is left as it is, for the next InitRole to
            // hide.
            if (GameConfig::GameOngoing && !GameConfig::OnGameOver) node().setActive(false);
        });
    });
}

// NOLINTBEGIN(bugprone-parent-virtual-call)
void HornBossBase::DoPlayEatAction(Monster& monster) {
    RoleControl::DoPlayEatAction(monster);
}
void HornBossBase::TryDoPlayBattle(RoleControl& other) {
    RoleControl::TryDoPlayBattle(other);
}
void HornBossBase::DoPlayEatShoal(ShoalFood& fish) {
    RoleControl::DoPlayEatShoal(fish);
}
void HornBossBase::takeDamage(int value, RoleControl* attacker) {
    // The class name in front makes this a direct call; plain takeDamage would reach this override
    // again and never return.
    RoleControl::takeDamage(value, attacker);
}
bool HornBossBase::TryRoleToEvolution() {
    return RoleControl::TryRoleToEvolution();
}
void HornBossBase::setPlayerSpeedUp(int maxTime, int curTime) {
    RoleControl::setPlayerSpeedUp(maxTime, curTime);
}
void HornBossBase::setPlayerInvincible(int maxTime, int curTime) {
    RoleControl::setPlayerInvincible(maxTime, curTime);
}
void HornBossBase::setPlayerMagnet(int maxTime, int curTime) {
    RoleControl::setPlayerMagnet(maxTime, curTime);
}
bool HornBossBase::TryRoleToUpgrade() {
    return RoleControl::TryRoleToUpgrade();
}
bool HornBossBase::GetIsCanBattle() {
    return RoleControl::GetIsCanBattle();
}
void HornBossBase::HarpoonsModelUpLevel() {
    RoleControl::HarpoonsModelUpLevel();
}
void HornBossBase::HarpoonsAddFishHead(int number) {
    RoleControl::HarpoonsAddFishHead(number);
}
// NOLINTEND(bugprone-parent-virtual-call)
