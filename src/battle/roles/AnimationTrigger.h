#pragma once

#include "engine/physics/Trigger.h"
#include "engine/scene/Component.h"
#include "game/rules/RuleRecords.h"

class CapsuleTrigger;
class RoleBase;

/// A role's mouth: while prey, a shoal fish, meat or the gem fish is within it in a running match, the model plays
/// its eat animation. It eats nothing itself; the body's contact decides the meal.
class AnimationTrigger : public Component, public ContactListener {
public:
    Handle<CapsuleTrigger> capsuleCollider;
    float startHeight = 0;
    Handle<RoleBase> curActor;

    void init(RoleBase* actor);
    /// Without a record the mouth stays as it was.
    void setCapsuleCollider(const std::optional<AniTimingInfo>& info);

protected:
    void wake() override;
    void onTriggerStay(Trigger& other) override;
};
