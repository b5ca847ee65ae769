/*
 * Writes one property of a node from its keys, either when told a time through `show` or by
 * itself. `decideWhoPlays` settles which, on waking and whenever the clip name is set after that;
 * a track on its own joins the Motion phase of the frame and loops through `advanceAlone`. Both
 * ways go through `show` to `apply`.
 */
#include "engine/motion/Track.h"

#include "engine/canvas/Graphic.h"
#include "engine/canvas/Group.h"
#include "engine/canvas/Image.h"
#include "engine/motion/Animation.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Scene.h"

REGISTER_COMPONENT(Track);

namespace {

/// A Group fades the whole subtree, so it comes before the node's own graphic.
void setOpacity(Node& node, float opacity) {
    if (Group* group = node.tryGet<Group>()) return group->setOpacity(opacity);
    if (Graphic* graphic = node.tryGet<Graphic>()) return graphic->setOpacity(opacity);
    fail("{} has neither a Group nor a graphic to fade", node.path());
}

void setFill(Node& node, float amount) {
    node.get<Image>().setFillAmount(amount);
}

}  // namespace

void Track::fields(Fields& fields) {
    Component::fields(fields);
    fields("clip", clip_);
    fields("property", property_);
    fields("keys", keys_);
    fields("ease", ease_);
    fields("time", startTime_);
    fields("realTime", realTime_);
}

void Track::setClip(std::string clip) {
    clip_ = std::move(clip);
    // Before waking there is nothing to settle; `wake` does it.
    if (woke_) decideWhoPlays();
}

void Track::wake() {
    woke_ = true;
    decideWhoPlays();
}

void Track::decideWhoPlays() {
    loopsByItself_ = clip_.empty() || !node().findAbove<Animation>();
    // The subscription is made once and stays; when an Animation takes over, `advanceAlone`
    // returns early instead.
    if (!loopsByItself_ || joinedFrame_) return;
    joinedFrame_ = true;
    Scene::phase(Scene::Phase::Motion).subscribe(this, [this] { guarded([this] { advanceAlone(); }); });
    time_ = startTime_;
    show(time_);
}

void Track::advanceAlone() {
    if (!loopsByItself_) return;
    time_ += realTime_ ? Clock::realDeltaTime() : Clock::deltaTime();
    // With a length of 2, a time of 1.9 and a step of 0.2 wrap to 0.1. A single key at 0 has no
    // length, and fmod by 0 would give NaN.
    if (length() > 0) time_ = std::fmod(time_, length());
    show(time_);
}

void Track::show(float seconds) {
    if (keys_.empty() || broken_) return;
    // Stays set when the property cannot be reached, so that a broken track is reported once, not every frame.
    broken_ = true;
    apply(keys_.at(seconds, 0, ease_));
    broken_ = false;
}

void Track::apply(float value) {
    Node& node = this->node();
    // Read before the first change, so that offsets do not add up: from a rest of 100, keys of 20
    // and 30 give 120 and 130.
    if (!rest_) rest_ = node.anchoredPosition();
    Vec3 scale = node.localScale();
    Vec3 euler = node.localEuler();
    switch (property_) {
        // The other axis is read live, so that a track for x and one for y can share a node.
        case TrackProperty::X: return node.setAnchoredPosition({rest_->x + value, node.anchoredPosition().y});
        case TrackProperty::Y: return node.setAnchoredPosition({node.anchoredPosition().x, rest_->y + value});
        case TrackProperty::Scale: return node.setLocalScale({value, value, scale.z});
        case TrackProperty::ScaleX: scale.x = value; return node.setLocalScale(scale);
        case TrackProperty::ScaleY: scale.y = value; return node.setLocalScale(scale);
        case TrackProperty::Rotation: euler.z = value; return node.setLocalEuler(euler);
        case TrackProperty::RotationY: euler.y = value; return node.setLocalEuler(euler);
        case TrackProperty::Opacity: return setOpacity(node, value);
        case TrackProperty::Fill: return setFill(node, value);
        case TrackProperty::Active: return node.setActive(value >= 0.5f);
    }
}
