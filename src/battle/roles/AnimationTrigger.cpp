/*
 * Ties a mouth capsule to one role: wake finds the capsule and notes its first height, init binds
 * the role, and later contacts start that role's eat animation.
 */
#include "battle/roles/AnimationTrigger.h"

#include "battle/roles/RoleBase.h"
#include "engine/physics/Trigger.h"
#include "game/GameConfig.h"

REGISTER_COMPONENT(AnimationTrigger);

void AnimationTrigger::wake() {
    capsuleCollider = node().tryGet<CapsuleTrigger>();
    if (capsuleCollider) startHeight = capsuleCollider->height();
}

void AnimationTrigger::init(RoleBase* actor) {
    curActor = actor;
}

void AnimationTrigger::setCapsuleCollider(const std::optional<AniTimingInfo>& info) {
    if (!info || !capsuleCollider) return;
    capsuleCollider->setCenter(info->colliderCenter);
    capsuleCollider->setRadius(info->colliderRadius);
    capsuleCollider->setHeight(info->colliderHeight);
}

void AnimationTrigger::onTriggerStay(Trigger& other) {
    // Contacts that arrive before init has bound a role, or outside a running match, start
    // nothing.
    if (!curActor || !GameConfig::GameOngoing) return;
    const std::string& tag = other.tag();
    if (tag == "Monster" || tag == "Shoal" || tag == "Meat" || tag == "DiamondFish") curActor->PlayEatAni();
}
