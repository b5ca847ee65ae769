#pragma once

#include "engine/motion/Tween.h"
#include "engine/scene/Component.h"

class Label;
class PlayerBase;

/// The player's life label of a survival match: "Lv." and the life, pulsing red on a change. The player's role is
/// reused by every match, so the label stops listening to it when a match ends; a battle after a survival run never
/// shows it again.
///
/// Its own node holds the label, or a child "Life" does.
class LiveUserLife : public Component {
public:
    static constexpr float pulseSeconds = 0.5f;
    static constexpr float changeScale = 0.5f;

    void SetFollowTarget(PlayerBase* actor);
    bool isPlayAni() const { return isPlayAni_; }

protected:
    void wake() override;

private:
    void OnHp();
    void showLife();
    void unfollow();

    Handle<PlayerBase> followTarget_;
    Handle<Label> lifeNum_;
    bool isPlayAni_ = false;
    Tween scaleTween_;
    Tween colorTween_;
};
