/*
 * Follows one role's life through its `OnHp` event and shows it as text with a short pulse.
 * `SetFollowTarget` swaps the role and resets the look; `OnHp` then decides whether the label is
 * visible.
 */
#include "battle/hud/LiveUserLife.h"

#include <fmt/format.h>

#include "battle/roles/PlayerBase.h"
#include "engine/canvas/Label.h"
#include "engine/scene/Node.h"
#include "framework/events/GameEvents.h"

REGISTER_COMPONENT(LiveUserLife);

namespace {
const Color pulseColor = Color::rgb(0xff3030);
}

void LiveUserLife::wake() {
    lifeNum_ = node().tryGet<Label>();
    if (!lifeNum_) lifeNum_ = &node().child<Label>("Life");
    GameEvents::OnLivePlayerLife.subscribe(this, &LiveUserLife::SetFollowTarget);
    GameEvents::OnGameOver.subscribe(this, &LiveUserLife::unfollow);
}

void LiveUserLife::unfollow() {
    if (followTarget_) followTarget_->OnHp.unsubscribe(this);
    followTarget_ = nullptr;
}

void LiveUserLife::SetFollowTarget(PlayerBase* actor) {
    // Letting go of the old role first also keeps a repeated call with the same role from
    // subscribing twice.
    unfollow();
    if (!actor) {
        node().setActive(false);
        return;
    }
    followTarget_ = actor;
    // Cleared by hand because the flag otherwise falls only when a pulse completes; if it stayed
    // set, `OnHp` would start no further pulse.
    isPlayAni_ = false;
    scaleTween_.kill();
    colorTween_.kill();
    node().setLocalScale(1);
    lifeNum_->setColor(Color::white());
    actor->OnHp.subscribe(this, &LiveUserLife::OnHp);
    showLife();
}

void LiveUserLife::showLife() {
    lifeNum_->setText(fmt::format("Lv.{}", followTarget_->life()));
}

void LiveUserLife::OnHp() {
    if (!followTarget_) return;
    if (followTarget_->life() <= 0) {
        node().setActive(false);
        return;
    }
    node().setActive(true);
    showLife();
    // Changes that come during a pulse update the text but do not restart the motion.
    if (isPlayAni_) return;
    isPlayAni_ = true;
    node().setLocalScale(1);
    // `from` plays from the given value back to the current one, so the node is set to full size
    // first: the label jumps to 0.5 and grows to 1.
    scaleTween_ = Tween::scale(node(), Vec3(changeScale), pulseSeconds).ease(Ease::OutBack).from().onComplete([this] {
        isPlayAni_ = false;
    });
    colorTween_ = Tween::color(*lifeNum_, pulseColor, pulseSeconds).ease(Ease::OutBack).from();
}
