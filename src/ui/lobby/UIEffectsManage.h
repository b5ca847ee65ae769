#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "framework/core/MBSingleton.h"

class Node;

/// Plays the short canvas effects of a named kind (a merge on the board, a reward) at points local to the canvas
/// holder "UIEffects". Effects are pooled by kind and parked once their time is over.
class UIEffectsManage : public MBSingleton<UIEffectsManage> {
public:
    /// One effect at each point; none for an empty list. A kind without a template is a Fault.
    void playEffects(const std::string& effType, const std::vector<Vec3>& effPos, float time);
    void playEffects(const std::string& effType, Vec3 showPos, float time);

    /// The holder of the effects; a scene without one is a Fault.
    Node& parent();

private:
    Handle<Node> parent_;
};

/// Marks the holder of the canvas effects.
struct UiEffects {};
