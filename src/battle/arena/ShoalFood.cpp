/*
 * Lets one mouth claim a fish and pays out the meal when the fish arrives. BeEaten sets the claim
 * and starts a short dart; swallowed then updates the match counters, plays the effects and
 * answers the caller.
 */
#include "battle/arena/ShoalFood.h"

#include <string>

#include "battle/arena/SceneEffectsManage.h"
#include "engine/physics/FlockAgent.h"
#include "engine/scene/Fields.h"
#include "framework/data/DataManage.h"
#include "framework/data/rows/DFood.h"
#include "framework/events/GameEvents.h"
#include "framework/sound/SoundManager.h"
#include "framework/sound/SoundName.h"
#include "game/GameConfig.h"

REGISTER_COMPONENT(ShoalFood);

void ShoalFood::fields(Fields& fields) {
    Component::fields(fields);
    fields("fishId", fishId);
}

void ShoalFood::wake() {
    GameEvents::OnGameOver.subscribe(this, [this] { swallow_.kill(); });
}

void ShoalFood::start() {
    if (fishId != 0) dFood_ = &DataManage::row<DFood>(fishId);
}

const DFood& ShoalFood::food() const {
    // Falls back to a lookup by fishId, so the values can be read before start has cached the row.
    return dFood_ ? *dFood_ : DataManage::row<DFood>(fishId);
}

int ShoalFood::getExp() const {
    return food().exp;
}

int ShoalFood::getBlood() const {
    return GameConfig::gameType == MatchType::Survival ? food().LiveBlood : food().blood;
}

void ShoalFood::BeEaten(Node& mouthTs, bool isPlayer, std::function<void(bool)> callBack) {
    if (isBeEaten_) {
        if (callBack) callBack(false);
        return;
    }
    // Claimed before the dart starts, so a second mouth arriving within those 0.2 seconds is
    // refused.
    isBeEaten_ = true;
    if (FlockAgent* agent = node().tryGet<FlockAgent>()) agent->onDeath();
    // The mouth's position is read once here; the dart does not follow a mouth that moves on.
    swallow_ = Tween::move(node(), mouthTs.position(), SwallowSeconds)
                   .onComplete([this, isPlayer, callBack = std::move(callBack)] { swallowed(isPlayer, callBack); });
}

void ShoalFood::swallowed(bool isPlayer, const std::function<void(bool)>& callBack) {
    const Vec3 at = node().position();
    if (isPlayer) {
        // Counted before the events are raised, because listeners read this total.
        GameConfig::thisGameEatFoodNumber += 1;
        GameEvents::OnSomeActorVolumeChange.raise(true);
        if (GameConfig::gameType == MatchType::Party) GameEvents::OnPartyScoreChange.raise();
        if (GameConfig::isBossMode) {
            SceneEffectsManage::Instance()->playEffects(SceneEffectsManage::Gold, at, 1);
        } else {
            SoundManager::Manage().playEffect(SoundName::JustAtk);
        }
        GameEvents::OnPlayerBattleTips.raise(at, 1, std::to_string(getBlood()));
    }
    node().setActive(false);
    if (callBack) callBack(true);
}
