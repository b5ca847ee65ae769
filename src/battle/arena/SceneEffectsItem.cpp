/*
 * Runs one particle burst through its pooled life: init readies it once, then showSceneEff scales,
 * activates and plays it and sets the timer that deactivates it.
 */
#include "battle/arena/SceneEffectsItem.h"

#include "engine/effects/ParticleSystem.h"
#include "framework/sound/SoundManager.h"
#include "framework/sound/SoundName.h"

REGISTER_COMPONENT(SceneEffectsItem);

ParticleSystem* SceneEffectsItem::effect() const {
    return node().findBelow<ParticleSystem>();
}

void SceneEffectsItem::init() {
    // The pool keeps the burst, so it must never remove itself when done.
    for (ParticleSystem* system : node().allBelow<ParticleSystem>()) system->setDestroyWhenDone(false);
    if (ParticleSystem* system = effect()) system->stop();
}

void SceneEffectsItem::showSceneEff(float time, Vec3 scale) {
    if (ParticleSystem* system = effect()) system->node().setLocalScale(scale);
    // A parked item is inactive, so it has to be woken before the burst is played.
    node().setActive(true);
    SoundManager::Manage().playEffect(SoundName::SceneEff);
    if (ParticleSystem* system = effect()) system->play();
    after("park", time, [this] { hideSceneEff(); });
}
