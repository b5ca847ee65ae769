/*
 * Runs the gem fish from its launch to its last hit. startMove places it, fills its hits and sets
 * it going; each fixed step then picks a wanted direction, swims along the current heading and
 * turns that heading towards the wanted one. Hits count down with a pause between them, and the
 * last one stops and hides the fish before any reward is paid.
 */
#include "battle/arena/DiamondFish.h"

#include "battle/arena/ArenaRoles.h"
#include "battle/arena/SceneEffectsManage.h"
#include "battle/arena/SwimTurn.h"
#include "battle/roles/RoleControl.h"
#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Fields.h"
#include "framework/core/Utils.h"
#include "game/GameConfig.h"

REGISTER_COMPONENT(DiamondFish);

namespace {

constexpr float LeastTurnBack = 0.1f;
constexpr float MostTurnBack = 1;

/// Back towards 0 on an axis: positive when the coordinate is 0 or less.
float backTowardsMiddle(float coordinate) {
    // The size is random, so the fish does not leave a wall at the same angle each time. A
    // coordinate of 30 gives something between -1 and -0.1.
    const float size = Random::range(LeastTurnBack, MostTurnBack);
    return coordinate <= 0 ? size : -size;
}

}  // namespace

void DiamondFish::fields(Fields& fields) {
    Component::fields(fields);
    fields("rotateDiamondTs", rotateDiamondTs);
    fields("AttackedNumber", AttackedNumber);
    fields("MoveSpeed", MoveSpeed);
    fields("DiamondNumber", DiamondNumber);
}

void DiamondFish::init(bool isCan) {
    isCanMove_ = false;
    node().setActive(false);
    curAttackedNumber_ = 0;
    if (isCan) {
        // The pending timer goes together with the flag, so an old one cannot end a later immunity
        // early.
        cancel("immune");
        isCanHit_ = false;
    }
}

void DiamondFish::startMove(Vec3 pos, Vec3 rolePos) {
    node().setPosition(pos);
    node().snap();
    moveDirection_ = normalized(flat(rolePos - pos));
    // It sets off already facing the player, then drifts in arcs.
    node().setEuler(Utils::GetVectorAngle(moveDirection_));
    // Refilled on every launch, because init leaves the count at 0 and fixedUpdate does not move a
    // fish without hits.
    curAttackedNumber_ = AttackedNumber;
    isCanMove_ = true;
    node().setActive(true);
}

void DiamondFish::takeDamage(RoleControl* actor) {
    // A missing actor counts as a bot, so the fish can break but pays nothing.
    takeHit(actor && actor->isPlayer);
}

void DiamondFish::takeHit(bool byPlayer) {
    if (isCanHit_) return;
    isCanHit_ = true;
    after("immune", ImmuneSeconds, [this] { isCanHit_ = false; });
    // With 3 hits the count goes 2, 1, 0, and the third hit breaks the fish.
    curAttackedNumber_ -= 1;
    if (curAttackedNumber_ > 0) return;
    const Vec3 at = node().position();
    init(false);
    if (byPlayer) {
        GameConfig::battleGetDiamond += DiamondNumber;
        SceneEffectsManage::Instance()->playEffects(SceneEffectsManage::Gem, at, 1);
    }
}

bool DiamondFish::nearWall(Vec3 p) {
    // The sign of the coordinate picks the wall to measure against, which relies on the arena
    // spanning 0. With limits of -50 and 50, an x of -45 is 5 away.
    const float wallX = p.x < 0 ? p.x - GameConfig::boundaryLimitMinX : GameConfig::boundaryLimitMaxX - p.x;
    const float wallZ = p.z < 0 ? p.z - GameConfig::boundaryLimitMinZ : GameConfig::boundaryLimitMaxZ - p.z;
    return wallX <= GameConfig::disNearWall || wallZ <= GameConfig::disNearWall;
}

void DiamondFish::flee() {
    const Vec3 at = node().position();
    // Near a wall the fish ignores bots, so the direction chosen by turnAtWalls survives until it
    // is well clear.
    if (nearWall(at)) return;
    if (const Node* bot = ArenaRoles::nearestRival(at, BotShyness, 1))
        moveDirection_ = normalized(flat(at - bot->position()));
}

void DiamondFish::turnAtWalls() {
    const Vec3 p = node().position();
    const bool atWall = p.x <= GameConfig::boundaryLimitMinX || p.x >= GameConfig::boundaryLimitMaxX ||
                        p.z <= GameConfig::boundaryLimitMinZ || p.z >= GameConfig::boundaryLimitMaxZ;
    // Both axes point inwards even if only one wall was reached, and the direction is drawn again
    // on each step spent at the limit.
    if (atWall) moveDirection_ = Vec3(backTowardsMiddle(p.x), 0, backTowardsMiddle(p.z));
}

void DiamondFish::fixedUpdate() {
    if (!GameConfig::GameOngoing || curAttackedNumber_ <= 0 || !isCanMove_) return;
    const float step = Clock::deltaTime();
    flee();
    // Runs after flee so that the wall has the last word on the direction.
    turnAtWalls();
    Node& self = node();
    // The step follows the present heading, not moveDirection_; the gradual turn below is what
    // bends the path into arcs.
    const Vec3 next = SwimTurn::clampToArena(SwimTurn::stepAlongHeading(self, MoveSpeed * step));
    if (RigidBody* body = self.tryGet<RigidBody>()) {
        body->moveTo(next);
    } else {
        self.setPosition(next);
    }
    SwimTurn::towards(self, moveDirection_, step * MoveSpeed / 3, step * MoveSpeed * 0.5f);
    if (rotateDiamondTs) {
        // The spin is scaled by the step: 200 degrees a second over 0.02 seconds is 4 degrees.
        rotateDiamondTs->setLocalRotation(glm::angleAxis(glm::radians(GemSpin * step), worldUp) *
                                          rotateDiamondTs->localRotation());
    }
}
