/*
 * Moves the boss along a shuffled patrol and limits how often it can eat or bite. initBoss places
 * it and allows movement, then fixedUpdate steers it towards one point after another while the
 * match runs. BossTrigger reports contacts, asks for the animations and passes on the hits. Two
 * flags block a repeated animation until a clip event, a new patrol or a navigation switch clears
 * them.
 */
#include "battle/arena/Boss.h"

#include "battle/arena/ArenaRoles.h"
#include "battle/arena/BossTrigger.h"
#include "battle/arena/Monster.h"
#include "battle/arena/SwimTurn.h"
#include "battle/roles/RoleControl.h"
#include "engine/core/Clock.h"
#include "engine/motion/Animator.h"
#include "engine/physics/NavigationAgent.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Fields.h"
#include "game/GameConfig.h"

REGISTER_COMPONENT(Boss);

namespace {

constexpr int FirstActionEnd = 11;
constexpr int LastActionEnd = 13;

}  // namespace

void Boss::fields(Fields& fields) {
    Component::fields(fields);
    fields("moveSpeed", moveSpeed);
    fields("navMeshAgent", navMeshAgent);
    fields("animator", _animators);
    fields("bossTrigger", _bossTrigger);
    fields("mouth", _mouthPositions);
}

void Boss::wake() {
    if (_animators) {
        _animators->onClipEvent.subscribe(this, [this](const std::string& name, int aid) {
            // This event is what normally releases the eat and bite flags; without it the boss
            // would play each animation once and then stay blocked.
            if (name == "finishAction") finishActionCallBack(aid);
        });
    }
}

Node& Boss::mouth() const {
    // A boss without a mouth node swallows towards its own node, so callers always get a valid
    // reference.
    return _mouthPositions ? *_mouthPositions : node();
}

void Boss::initBoss(std::vector<Vec3>& paths) {
    if (_bossTrigger) _bossTrigger->init(*this);
    movePaths_.shuffleFrom(paths);
    if (navMeshAgent) {
        // The agent stays off while the boss is put at its start; fixedUpdate switches it on again
        // once the match runs.
        navMeshAgent->setEnabled(false);
        navMeshAgent->setSpeed(moveSpeed);
    }
    resetBattleState();
    node().setPosition(movePaths_.next());
    node().snap();
    // The first point drawn was the starting place, so the next one becomes the first destination.
    freeMoveTarget_ = movePaths_.next();
    node().setActive(true);
    isCanMove_ = true;
}

void Boss::hideBoss() {
    isCanMove_ = false;
    node().setActive(false);
}

void Boss::fixedUpdate() {
    if (!GameConfig::GameOngoing || GameConfig::OnGameOver || !isCanMove_) return;
    if (navMeshAgent && !navMeshAgent->enabled()) navMeshAgent->setEnabled(true);
    // A zero vector stands for having no destination.
    if (freeMoveTarget_ == Vec3(0)) freeMoveTarget_ = movePaths_.next();
    Node& self = node();
    const float step = Clock::deltaTime();
    const Vec3 direction = normalized(flat(freeMoveTarget_ - self.position()));
    SwimTurn::towards(self, direction, step * moveSpeed * 2, step * moveSpeed);
    if (navMeshAgent && navMeshAgent->isPlaced()) {
        navMeshAgent->setDestination(freeMoveTarget_);
        if (RigidBody* body = self.tryGet<RigidBody>()) {
            body->moveTo(navMeshAgent->nextPosition());
        } else {
            self.setPosition(navMeshAgent->nextPosition());
        }
    } else if (navMeshAgent) {
        // Until the agent is placed, it is warped to the boss and the boss only turns; it swims on
        // a later step.
        navMeshAgent->warp(self.position());
    }
    if (glm::distance(self.position(), freeMoveTarget_) <= ReachedWithin) freeMoveTarget_ = movePaths_.next();
}

void Boss::finishActionCallBack(int aid) {
    // Only ids 11, 12 and 13 count: 10 or 14 leaves both flags set.
    if (aid >= FirstActionEnd && aid <= LastActionEnd) resetBattleState();
}

void Boss::resetBattleState() {
    isActtacking_ = false;
    isBattle_ = false;
}

void Boss::openOrCloseNavigation(bool open) {
    if (navMeshAgent) navMeshAgent->setEnabled(open);
    resetBattleState();
}

bool Boss::tryDoPlayEatAction(int /*exp*/, int /*blood*/) {
    if (isActtacking_) return false;
    isActtacking_ = true;
    if (_animators) _animators->setTrigger("Attack");
    return true;
}

bool Boss::tryDoPlayBattle() {
    // Both conditions must hold: after a bite at 12.0 whose clip ends at 12.4, the next can start
    // only later than 13.0. The initial time of -1e9 lets the first bite through.
    if (isBattle_ || Clock::time() - lastAttackTime_ <= BiteInterval) return false;
    isBattle_ = true;
    lastAttackTime_ = Clock::time();
    if (_animators) _animators->setTrigger("Wrestle");
    return true;
}

void Boss::onMonsterHit(Monster& monster) {
    monster.takeDamage(mouth(), false);
}

void Boss::onRoleHit(RoleControl& role) {
    // A role with attack 15 loses 30, and no attacker is passed on.
    role.takeDamage(ArenaRoles::attackOf(role) * 2, nullptr);
}
