/*
 * Builds the timed flight of one pooled icon as a motion sequence. A flight takes the icon's
 * current scale as its full size, places the icon at the start, queues the moves and adds a shared
 * ending that reports the arrival and parks the icon. Scale and trail must therefore be set before
 * a flight is started.
 */
#include "ui/lobby/FlyImage.h"

#include "engine/canvas/Image.h"
#include "engine/core/Clock.h"
#include "engine/scene/Node.h"

REGISTER_COMPONENT(FlyImage);

namespace {

constexpr const char* trailName = "Trail";

}  // namespace

Image& FlyImage::image() {
    return node().get<Image>();
}

Node* FlyImage::trailNode() const {
    return node().find(trailName);
}

const Picture* FlyImage::sprite() const {
    return node().get<Image>().picture();
}

void FlyImage::setSprite(const Picture* picture) {
    image().setPicture(picture);
    image().setNativeSize();
}

void FlyImage::setTrail(bool shown) {
    // Remembered for placeAt, which restarts the streak only when it is wanted.
    trailShown_ = shown;
    if (Node* streak = trailNode()) streak->setActive(shown);
}

bool FlyImage::trail() const {
    const Node* streak = trailNode();
    return streak && streak->activeSelf();
}

void FlyImage::placeAt(Vec3 start, Vec3 scale) {
    node().setLocalPosition(start);
    node().setLocalScale(scale);
    node().setActive(true);
    // Switched off and on again, the streak forgets the way to here.
    if (Node* streak = trailNode(); streak && trailShown_) {
        streak->setActive(false);
        streak->setActive(true);
    }
}

Sequence FlyImage::finish(Sequence flight, std::function<void()> arrived) {
    // The caller's arrival runs before the icon is parked, and an empty one is skipped.
    flight.call([this, arrived = std::move(arrived)] {
        if (arrived) arrived();
        SetActive(false);
    });
    // Paused or held under an advert, the game clock stands still; the reward must land all the same.
    flight.realTime(Clock::stands());
    return flight;
}

Sequence FlyImage::scaleMoveToAndStay(float time, float hold, Vec3 start, Vec3 stay, Vec3 end,
                                      std::function<void()> arrived) {
    // Read before placeAt overwrites it: afterwards a scale of 1 would read as 0.1, and the icon
    // would stay small.
    const Vec3 fullScale = node().localScale();
    placeAt(start, fullScale * startShrink);
    // Growth joins the first move, so with a hold of 0.3 and a time of 0.5 the icon lands after
    // 0.1 + 0.3 + 0.5 = 0.9 seconds.
    Sequence flight = Sequence(this)
                          .append(Tween::localMove(node(), stay, growSeconds))
                          .join(Tween::scale(node(), fullScale, growSeconds))
                          .wait(hold)
                          .append(Tween::localMove(node(), end, time));
    return finish(flight, std::move(arrived));
}

Sequence FlyImage::moveTo(float time, float delay, Vec3 start, Vec3 end, std::function<void()> arrived, bool scaleAct) {
    const Vec3 fullScale = node().localScale();
    placeAt(start, scaleAct ? fullScale * startShrink : fullScale);
    Sequence flight = Sequence(this).wait(delay).append(Tween::localMove(node(), end, time));
    // Joined to the move, not the wait: the icon stands at a tenth of its size until the delay is
    // over.
    if (scaleAct) flight.join(Tween::scale(node(), fullScale, time));
    return finish(flight, std::move(arrived));
}
