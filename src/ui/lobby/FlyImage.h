#pragma once

#include <functional>

#include "engine/core/Math.h"
#include "engine/motion/Tween.h"
#include "framework/pool/PoolItem.h"

class Image;
struct Picture;

/// One pooled reward icon on its way across the canvas. Each flight places it, moves it in local positions of its
/// holder, runs the caller's arrival call once and then parks it again. Flights built while the game is paused run on
/// real time, so a reward still lands under a pause screen.
class FlyImage : public PoolItem {
public:
    /// The icon starts at this share of its scale and grows back to it.
    static constexpr float startShrink = 0.1f;
    static constexpr float growSeconds = 0.1f;

    const Picture* sprite() const;
    /// Also gives the icon the picture's own size.
    void setSprite(const Picture* picture);
    /// Shows or hides the streak behind the icon, when its template has one.
    void setTrail(bool shown);
    bool trail() const;

    /// Grows at `start` while moving to `stay` in a tenth of a second, waits `hold`, flies to `end` in `time`.
    Sequence scaleMoveToAndStay(float time, float hold, Vec3 start, Vec3 stay, Vec3 end,
                                std::function<void()> arrived = {});
    /// Waits `delay` at `start`, then flies to `end` in `time`, growing on the way when `scaleAct`.
    Sequence moveTo(float time, float delay, Vec3 start, Vec3 end, std::function<void()> arrived = {},
                    bool scaleAct = false);

private:
    Image& image();
    Node* trailNode() const;
    /// Places the icon at `start` and switches it on, so that a streak starts there and not where it was parked.
    void placeAt(Vec3 start, Vec3 scale);
    Sequence finish(Sequence flight, std::function<void()> arrived);

    bool trailShown_ = false;
};
