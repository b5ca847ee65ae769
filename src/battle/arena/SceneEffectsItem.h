#pragma once

#include "framework/pool/PoolItem.h"

class ParticleSystem;

/// A pooled burst of sparkle in the sea: shown at a scale for a while, then parked for the next one.
class SceneEffectsItem : public PoolItem {
public:
    /// Stops the burst; run once when the item is made.
    void init();
    void showSceneEff(float time, Vec3 scale);
    void hideSceneEff() { SetActive(false); }

private:
    ParticleSystem* effect() const;
};
