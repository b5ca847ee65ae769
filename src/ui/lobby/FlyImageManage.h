#pragma once

#include <functional>

#include "engine/core/Math.h"
#include "framework/core/Singleton.h"

class FlyImage;
class Node;
struct Picture;

/// Flies copies of a reward picture across the main canvas into the counter or button that receives them. Icons are
/// pooled and drawn on top under the canvas holder "FlayItem"; points are local to it. The arrival call runs once per
/// icon, as each one lands.
class FlyImageManage : public Singleton<FlyImageManage> {
public:
    static inline float FlyImageScale = 1;

    /// The burst scatters the icons within this radius of the start, no two closer than the spacing.
    static constexpr float burstRadius = 300;
    static constexpr float burstSpacing = 30;
    /// The last icon made leaves first, after the first hold; each earlier one a step later.
    static constexpr float firstHold = 0.3f;
    static constexpr float holdStep = 0.09f;
    /// A straight flight sends the icons off this far apart, the last one made first.
    static constexpr float flightStep = 0.1f;

    using Arrival = std::function<void()>;

    /// A burst of `num` icons around `start`, sent one after another to `end`, each in `time`.
    void dropMove(const Picture* sprite, float time, int num, Vec3 start, Vec3 end, const Arrival& arrived = {},
                  bool isTrail = false);
    /// `num` icons straight from `start` to `end`, each in `time`, growing on the way when `scaleAct`.
    void moveTo(const Picture* sprite, float time, int num, Vec3 start, Vec3 end, const Arrival& arrived = {},
                bool isTrail = false, bool scaleAct = false);

    /// The hold of icon `index` of a burst of `num`.
    static float burstHold(int index, int num) { return static_cast<float>(num - index - 1) * holdStep + firstHold; }

    /// The holder of the icons; a scene without one is a Fault.
    Node& flyImageParent();

private:
    FlyImage& createFlayImage(const Picture* sprite);

    Handle<Node> flyImageParent_;
};
