/*
 * Takes one prey through a life in the pool: initMonster resets it, OnMonsterMove is called from
 * outside for each step, takeDamage turns the patrol into a swallow, and swallowed reports the
 * kill and parks the fish. The flags isCanMove and isCoverEat choose what a step does, so they
 * have to change together. The table row is cached by monsterId at the first set-up.
 */
#include "battle/arena/Monster.h"

#include <string>

#include "battle/arena/SceneEffectsManage.h"
#include "battle/arena/SwimTurn.h"
#include "engine/motion/Tween.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/Trigger.h"
#include "engine/scene/Fields.h"
#include "framework/data/DataManage.h"
#include "framework/data/rows/DFood.h"
#include "framework/events/GameEvents.h"
#include "framework/sound/SoundManager.h"
#include "framework/sound/SoundName.h"
#include "game/GameConfig.h"

REGISTER_COMPONENT(Monster);

void Monster::fields(Fields& fields) {
    PoolItem::fields(fields);
    fields("monsterId", monsterId);
}

const DFood& Monster::food() {
    if (!dFood_) dFood_ = &DataManage::row<DFood>(monsterId);
    return *dFood_;
}

int Monster::getExp() const {
    // A const method cannot fill the cache, so before the first set-up the row is looked up on
    // each call.
    return dFood_ ? dFood_->exp : DataManage::row<DFood>(monsterId).exp;
}

int Monster::getBlood() const {
    const DFood& row = dFood_ ? *dFood_ : DataManage::row<DFood>(monsterId);
    return GameConfig::gameType == MatchType::Survival ? row.LiveBlood : row.blood;
}

void Monster::initMonster(std::vector<Vec3>& points) {
    food();
    movePaths_.shuffleFrom(points);
    Node& self = node();
    self.setPosition(movePaths_.next());
    self.setLocalScale(1);
    self.snap();
    isCoverEat = false;
    beEatenActor = nullptr;
    isPlayerEat = false;
    freeMoveTarget_ = movePaths_.next();
    isCanMove = true;
    // Tweens left from an earlier life would pull the fish off its new path.
    Tween::killAll(self);
    if (Trigger* trigger = self.tryGet<Trigger>()) trigger->setEnabled(true);
}

void Monster::OnMonsterMove(float step) {
    if (isCanMove && !isCoverEat) {
        patrol(step);
    } else if (isCoverEat && beEatenActor) {
        beEatProcess(step);
    }
}

void Monster::patrol(float step) {
    // The zero vector stands for having no target yet.
    if (freeMoveTarget_ == Vec3(0)) freeMoveTarget_ = movePaths_.next();
    Node& self = node();
    const float speed = static_cast<float>(food().speed);
    moveDirection_ = normalized(flat(freeMoveTarget_ - self.position()));
    SwimTurn::towards(self, moveDirection_, step * speed * 2, step * speed);
    // The fish advances along the heading it has after turning, not straight at the target, so it
    // swims in curves. A speed of 5 and a step of 0.02 ask for an advance of 0.1.
    const Vec3 next = SwimTurn::clampToArena(SwimTurn::stepAlongHeading(self, speed * step));
    if (RigidBody* body = self.tryGet<RigidBody>()) {
        body->moveTo(next);
    } else {
        self.setPosition(next);
    }
    if (glm::distance(self.position(), freeMoveTarget_) <= ReachedWithin) freeMoveTarget_ = movePaths_.next();
}

void Monster::takeDamage(Node& mouth, bool playerEat) {
    beEatenActor = mouth;
    isCanMove = false;
    isCoverEat = true;
    isPlayerEat = playerEat;
}

void Monster::beEatProcess(float step) {
    Node& self = node();
    // Read again each step, so the prey follows an eater that keeps swimming. At 50 units a
    // second, a step of 0.02 seconds covers up to 1 unit.
    const Vec3 mouth = beEatenActor->position();
    self.setPosition(moveTowards(self.position(), mouth, SwallowSpeed * step));
    if (glm::distance(self.position(), mouth) <= SwallowedWithin) swallowed();
}

void Monster::swallowed() {
    const Vec3 at = node().position();
    if (isPlayerEat) {
        // Counted before the events go out, so a listener that reads the total finds this meal in
        // it.
        GameConfig::thisGameEatFoodNumber += 1;
        GameEvents::OnSomeActorVolumeChange.raise(true);
        if (GameConfig::gameType == MatchType::Party) GameEvents::OnPartyScoreChange.raise();
        GameEvents::OnPlayerBattleTips.raise(at, 1, std::to_string(getBlood()));
        if (GameConfig::isBossMode) {
            SceneEffectsManage::Instance()->playEffects(SceneEffectsManage::Gold, at, 1);
        } else {
            SoundManager::Manage().playEffect(SoundName::JustAtk);
        }
    }
    isCoverEat = false;
    beEatenActor = nullptr;
    // Raised for every eater, not just the player. It comes from inside the manager's walk, which
    // is why MonsterManage queues the removal.
    GameEvents::OnMonsterKilled.raise(this);
    SetActive(false);
}
