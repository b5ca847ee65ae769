/*
 * Runs a pooled arena object according to obType. The shark hunts a living player within reach and
 * otherwise swims home; the survival boss hunts for a fixed time and then leaves. Place the object
 * before calling init, which stores its position as home and aims the boss from there. The flags
 * isAtking and isStandby steer the movement, while isBattle_ separately holds back a new attack
 * until the animation reports its end.
 */
#include "battle/arena/Obstacle.h"

#include "battle/arena/ArenaRoles.h"
#include "battle/arena/ObstacleTrigger.h"
#include "battle/arena/SwimTurn.h"
#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/motion/Animator.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Fields.h"
#include "framework/core/Utils.h"
#include "framework/events/GameEvents.h"
#include "game/GameConfig.h"

REGISTER_COMPONENT(Obstacle);

namespace {

constexpr int FirstAttackEnd = 11;
constexpr int LastAttackEnd = 13;
constexpr const char* leaveTimer = "leave";

}  // namespace

void Obstacle::fields(Fields& fields) {
    PoolItem::fields(fields);
    fields("obType", obType);
    fields("animator", _animators);
    fields("atkTrigger", _atkTrigger);
}

bool Obstacle::isPickup(int kind) {
    return kind == Star || kind == SpeedUp || kind == Clock || kind == Magnet || kind == FestivalCandy;
}

// Subscribed here and not in init, which runs again for each life from the pool and would add the
// handlers again.
void Obstacle::wake() {
    if (_animators) {
        _animators->onClipEvent.subscribe(this, [this](const std::string& name, int aid) {
            if (name == "finishAction") finishActionCallBack(aid);
        });
    }
    GameEvents::OnGameOver.subscribe(this, &Obstacle::onGameOver);
}

void Obstacle::init() {
    Node& self = node();
    cancel(leaveTimer);
    if (obType == Shark) {
        if (_atkTrigger) _atkTrigger->init(*this, false, SharkDamage);
        const float heading = Random::range(1, 100) > 50 ? 90.f : -90.f;
        self.setEuler(Vec3(0, heading, heading));
        isStandby = true;
        isAtking = false;
    } else if (obType == SurvivalBoss) {
        if (_atkTrigger) _atkTrigger->init(*this, false, BossDamage);
        if (const Node* player = ArenaRoles::livingPlayer()) {
            self.setEuler(Utils::GetVectorAngle(self.position(), player->position()));
        }
        bossMoveLogic();
    } else if (obType == DiamondCluster) {
        // Gems taken in an earlier life come back.
        for (Node* gem : std::vector<Node*>(self.children())) gem->setActive(true);
    }
    // An attack cut off by parking may never have reported its end. The time of the last attack is
    // kept, so the interval still counts in the new life.
    isBattle_ = false;
    // Kept in the parent's space, so home moves along with the parent.
    createPoint_ = self.localPosition();
}

// The boss attacks from the start, with no test of distance; only the timer or the end of the
// match stops it.
void Obstacle::bossMoveLogic() {
    isStandby = false;
    isAtking = true;
    after(leaveTimer, BossChaseSeconds, [this] {
        isStandby = true;
        isAtking = false;
        // While it attacks, fixedUpdate sends the boss itself with this event; null tells
        // listeners that it is gone.
        GameEvents::OnBossDisChange.raise(nullptr);
        SetActive(false);
    });
}

void Obstacle::onGameOver() {
    isAtking = false;
    cancel(leaveTimer);
}

void Obstacle::SetActive(bool value) {
    // Covers parking from outside as well: a timer left running would park the object early in its
    // next life.
    if (!value) cancel(leaveTimer);
    PoolItem::SetActive(value);
}

void Obstacle::fixedUpdate() {
    if (!GameConfig::GameOngoing) return;
    const Node* player = ArenaRoles::livingPlayer();
    if (obType == SurvivalBoss) {
        if (isAtking) {
            // With no living player the boss stays where it is, but the event below still goes
            // out.
            if (player) chase(*player);
            GameEvents::OnBossDisChange.raise(this);
        }
    } else if (obType == Shark) {
        // The flags change only when the player crosses the reach, and a distance equal to it
        // counts as inside. With no living player they keep their last values.
        if (player) {
            const float distance = glm::distance(node().position(), player->position());
            if (distance <= SharkReach && !isAtking) {
                isAtking = true;
                isStandby = false;
            } else if (distance > SharkReach && !isStandby) {
                isStandby = true;
                isAtking = false;
            }
        }
        if (isAtking) {
            if (player) chase(*player);
        } else {
            goHome();
        }
    }
}

void Obstacle::chase(const Node& player) {
    swim(normalized(flat(player.position() - node().position())));
}

void Obstacle::goHome() {
    if (!ArenaRoles::livingPlayer()) return;
    const Node* parent = node().parent();
    const Vec3 home = parent ? parent->toWorld(createPoint_) : createPoint_;
    // The tolerance lets the shark come to rest; without it, it would keep overshooting the point
    // and turning back.
    if (glm::distance(node().position(), home) > HomeWithin) swim(normalized(flat(home - node().position())));
}

// The pace comes from the player's chase speed. With 6 and a step of 0.02 the advance is 0.12, and
// the two turn amounts are 0.04 and 0.06.
void Obstacle::swim(Vec3 direction) {
    const float step = Clock::deltaTime();
    const float speed = ArenaRoles::playerChaseSpeed();
    Node& self = node();
    SwimTurn::towards(self, direction, step * speed / 3, step * speed * 0.5f);
    const Vec3 next = SwimTurn::stepAlongHeading(self, speed * step);
    if (RigidBody* body = self.tryGet<RigidBody>()) {
        body->moveTo(next);
    } else {
        self.setPosition(next);
    }
}

bool Obstacle::tryDoPlayBattle(int /*unused*/) {
    // Two gates: the last attack must have reported its end, and more than the interval must have
    // passed since it began. A refused call changes nothing, so it can be repeated freely.
    if (isBattle_ || Clock::time() - lastAttackTime_ <= AttackInterval) return false;
    isBattle_ = true;
    lastAttackTime_ = Clock::time();
    if (_animators) _animators->setTrigger("Wrestle");
    return true;
}

void Obstacle::finishActionCallBack(int aid) {
    // Ids 11, 12 and 13 end an attack; any other, such as 10, leaves it running.
    if (aid >= FirstAttackEnd && aid <= LastAttackEnd) isBattle_ = false;
}
