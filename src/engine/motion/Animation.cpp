/*
 * Plays named clips made of tracks that sit on this node and below it. Playing a clip gathers its
 * tracks, takes the longest as the clip's length and shows the start; from then on the Motion
 * phase moves the time forward and has each track show it. At the end a looping clip wraps round,
 * while another shows its last moment, stops and calls back.
 */
#include "engine/motion/Animation.h"

#include "engine/scene/Fields.h"
#include "engine/scene/Scene.h"

REGISTER_COMPONENT(Animation);

namespace {

/// Every track at and below the node; a node may hold several.
void collectTracks(const Node& node, std::vector<Track*>& found) {
    for (Component* component : node.components()) {
        if (auto* track = dynamic_cast<Track*>(component)) found.push_back(track);
    }
    for (const Node* child : node.children()) collectTracks(*child, found);
}

}  // namespace

void Animation::fields(Fields& fields) {
    Component::fields(fields);
    fields("play", playOnEnable_);
    fields("loop", looping_);
    fields("realTime", realTime_);
}

void Animation::onEnable() {
    if (!playOnEnable_.empty()) play(playOnEnable_);
}

std::vector<Track*> Animation::tracks(std::string_view clip) const {
    std::vector<Track*> found;
    collectTracks(node(), found);
    std::erase_if(found, [&](const Track* track) {
        // The second test leaves out tracks that answer to another Animation further down, even if
        // their clip has the same name.
        return track->clip() != clip || track->node().findAbove<Animation>() != this;
    });
    return found;
}

float Animation::length(std::string_view clip) const {
    float length = 0;
    for (const Track* track : tracks(clip)) length = std::max(length, track->length());
    return length;
}

void Animation::setLooping(std::string_view clip, bool loops) {
    std::erase(looping_, clip);
    if (loops) looping_.emplace_back(clip);
}

bool Animation::loops(std::string_view clip) const {
    return std::ranges::find(looping_, clip) != looping_.end();
}

Track& Animation::addTrack(Node& node, std::string clip, TrackProperty property, Curve<float> keys, Ease ease) {
    // Checked before anything is added, so a failure leaves the node as it was. A track added to
    // the clip now playing joins in at the next play, which is when tracks are gathered.
    if (&node != &this->node() && !node.isWithin(this->node()))
        fail("{} is not below the animation on {}", node.path(), this->node().path());
    Track& track = node.add<Track>();
    track.setProperty(property);
    track.setKeys(std::move(keys));
    track.setEase(ease);
    track.setClip(std::move(clip));
    return track;
}

void Animation::play(std::string_view clip, std::function<void()> onEnd) {
    // Subscribes on the first play only; a second subscription would advance the time twice a
    // frame.
    if (!std::exchange(joinedFrame_, true))
        Scene::phase(Scene::Phase::Motion).subscribe(this, [this] { guarded([this] { advance(); }); });
    current_ = clip;
    tracks_.clear();
    length_ = 0;
    for (Track* track : tracks(clip)) {
        tracks_.emplace_back(track);
        length_ = std::max(length_, track->length());
    }
    time_ = 0;
    playing_ = true;
    // Replaces the callback of a clip that was cut short, which is then not called.
    onEnd_ = std::move(onEnd);
    show();
}

void Animation::stop() {
    playing_ = false;
    onEnd_ = nullptr;
}

void Animation::advance() {
    if (!playing_) return;
    time_ += realTime_ ? Clock::realDeltaTime() : Clock::deltaTime();
    if (time_ < length_ - timeTolerance) return show();
    // A clip without tracks has length 0, which std::fmod cannot divide by, so it ends at the next
    // advance even if set to loop.
    if (loops(current_) && length_ > 0) {
        // Keeps the overshoot, so the rhythm holds: 2.3 seconds into a clip of 2 goes on at 0.3.
        time_ = std::fmod(time_, static_cast<double>(length_));
        return show();
    }
    time_ = length_;
    show();
    playing_ = false;
    // Playing is off and the callback taken out before the call, so that it can start another clip
    // with a callback of its own.
    if (const auto ended = std::exchange(onEnd_, nullptr)) ended();
}

void Animation::show() {
    for (const Handle<Track>& track : tracks_) {
        // The handle is tested because a track may be destroyed while its clip plays.
        if (track) track->show(static_cast<float>(time_));
    }
}
