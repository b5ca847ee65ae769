#include "ui/lobby/UIEffectsItem.h"

#include "engine/effects/ParticleSystem.h"
#include "engine/scene/Node.h"

REGISTER_COMPONENT(UIEffectsItem);

namespace {

constexpr const char* parkTimer = "park";

}  // namespace

ParticleSystem* UIEffectsItem::thisEff() const {
    return node().findBelow<ParticleSystem>();
}

void UIEffectsItem::init() {
    for (ParticleSystem* system : node().allBelow<ParticleSystem>()) system->setDestroyWhenDone(false);
    if (ParticleSystem* system = thisEff()) system->stop();
}

void UIEffectsItem::showEff(float time) {
    node().setActive(true);
    if (ParticleSystem* system = thisEff()) system->play();
    // A second play before the first ends keeps the effect on for the later one's full time.
    after(parkTimer, time, [this] { SetActive(false); });
}
