#pragma once

#include <string>

#include "framework/core/MBSingleton.h"

class SceneEffectsItem;

/// Plays the pooled sparkle bursts of the arena: gold where the carnival boss eats, gems where the gem fish breaks or
/// a rival falls in the carnival. Bursts are placed under the map's "SceneEffects" and sized to the player's fish.
class SceneEffectsManage : public MBSingleton<SceneEffectsManage> {
public:
    enum EffectType { Gold = 1, Gem = 2 };

    static std::string poolKey(int effType) { return effType == Gold ? "GoldEffect" : "GemEffect"; }

    /// One burst of a kind at a point, parked after `time` seconds.
    SceneEffectsItem& playEffects(int effType, Vec3 showPos, float time);

private:
    Node* parent();
    static Vec3 playerScale();

    Handle<Node> parent_;
};
