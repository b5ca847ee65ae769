/*
 * Runs a model's clips as states. Each update moves the clip times on, takes waiting triggers,
 * raises clip events and marks the pose stale; the joints themselves are worked out in `pose`,
 * which is handed to the Model as a callback. `play` turns the present state into the one faded
 * from. Clip pointers belong to the model asset, so the methods that start from outside call
 * `asset` first, which notices a swapped model and looks the state up again.
 */
#include "engine/motion/Animator.h"

#include "engine/render/Model.h"
#include "engine/scene/Fields.h"

REGISTER_COMPONENT(Animator);

namespace {

/// The state a fish starts in when none is named.
constexpr std::string_view usualState = "Swim";

}  // namespace

void Animator::fields(Fields& fields) {
    Component::fields(fields);
    fields("target", model_);
    fields("state", startState_);
    fields("speed", speed_);
    fields("fade", fadeSeconds_);
}

void Animator::wake() {
    if (!model_) model_ = node().findBelow<Model>();
    if (model_) model_->setPoser(*this, [this] { pose(); });
    asset();
}

const ModelAsset* Animator::asset() {
    const ModelAsset* model = model_ ? model_->asset() : nullptr;
    if (model == asset_) return model;
    // A new model, as when a fish changes its skin: carry on in the same state if it has one.
    asset_ = model;
    // It points at a clip of the old model, so a running fade is cut short.
    previous_ = {};
    fade_ = 0;
    if (!model || model->clips().empty()) {
        current_ = {};
        return model;
    }
    std::string state = current_.name;
    if (state.empty() || !model->clip(state)) state = startState_.empty() ? defaultState() : startState_;
    // The time carries over only with the state: 0.4 seconds into Swim stays 0.4, while a state
    // picked afresh starts at 0.
    const float time = current_.name == state ? current_.time : 0;
    current_ = {state, &clipFor(state), time};
    return model;
}

// Needs a model with at least one clip, as the last resort is the first clip, looping or not. A
// start state that plays once is passed over here, though `asset` may begin with it.
std::string Animator::defaultState() const {
    const ModelAsset::Clip* start = startState_.empty() ? nullptr : asset_->clip(startState_);
    if (start && start->loops) return startState_;
    if (asset_->clip(usualState)) return std::string(usualState);
    const auto loop = std::ranges::find_if(asset_->clips(), &ModelAsset::Clip::loops);
    return loop == asset_->clips().end() ? asset_->clips().front().name : loop->name;
}

const ModelAsset::Clip& Animator::clipFor(std::string_view state) {
    const ModelAsset* model = asset_;
    const ModelAsset::Clip* clip = model ? model->clip(state) : nullptr;
    if (!clip) fail("{}: the model {} has no state \"{}\"", node().path(), model ? model->name() : "(none)", state);
    return *clip;
}

void Animator::play(std::string_view state, float fade) {
    asset();
    const ModelAsset::Clip& clip = clipFor(state);
    // Kept only when a loop is interrupted: after Swim, Bite, Bite it is still Swim.
    if (!clip.loops && current_.clip && current_.clip->loops) returnState_ = current_.name;
    if (current_.clip) previous_ = current_;
    current_ = {std::string(state), &clip, 0};
    fade_ = std::max(fade, 0.f);
    fadeTime_ = 0;
    if (model_) model_->markPoseStale();
}

void Animator::setTrigger(std::string_view trigger) {
    asset();
    const auto bound = triggerStates_.find(trigger);
    // Looks the state up now, so that a missing one fails at the caller and not in a later update.
    if (asset_) clipFor(bound == triggerStates_.end() ? trigger : std::string_view(bound->second));
    if (!isTriggerSet(trigger)) triggers_.emplace_back(trigger);
}

void Animator::resetTrigger(std::string_view trigger) {
    std::erase(triggers_, trigger);
}

bool Animator::isTriggerSet(std::string_view trigger) const {
    return std::ranges::find(triggers_, trigger) != triggers_.end();
}

void Animator::bindTrigger(std::string trigger, std::string state) {
    triggerStates_[std::move(trigger)] = std::move(state);
}

float Animator::stateSpeed(std::string_view state) const {
    const auto found = stateSpeeds_.find(state);
    return found == stateSpeeds_.end() ? 1 : found->second;
}

void Animator::setStateSpeed(std::string_view state, float speed) {
    stateSpeeds_.insert_or_assign(std::string(state), speed);
}

bool Animator::takeTrigger() {
    if (triggers_.empty()) return false;
    // Copied and taken off the list before `play`, so that the trigger is used up even if its
    // state is missing.
    const std::string trigger = triggers_.front();
    triggers_.erase(triggers_.begin());
    const auto bound = triggerStates_.find(trigger);
    play(bound == triggerStates_.end() ? trigger : bound->second, fadeSeconds_);
    return true;
}

void Animator::update() {
    if (!asset() || !current_.clip) return;
    // A state that plays once is not interrupted; triggers wait for its end below.
    if (current_.clip->loops) takeTrigger();
    const float seconds = Clock::deltaTime() * speed_;
    // The fade runs on `speed_` but not on the state's own speed: at speed 2 a fade of 0.15 takes
    // 0.075 seconds.
    fadeTime_ += seconds;
    if (previous_.clip && fadeTime_ < fade_) advance(previous_, seconds, false);
    advance(current_, seconds, true);

    const bool ended = current_.clip && !current_.clip->loops && current_.time >= current_.clip->seconds;
    if (ended) {
        // Copied because the `play` below overwrites `current_`.
        const std::string finished = current_.name;
        if (!takeTrigger()) play(asset_->clip(returnState_) ? returnState_ : defaultState(), fadeSeconds_);
        // Raised last, so that a handler sees the new state and a `play` of its own is not
        // overwritten.
        onEnd.raise(finished);
    }
    if (model_) model_->markPoseStale();
}

void Animator::advance(Playing& playing, float seconds, bool raise) {
    const ModelAsset::Clip& clip = *playing.clip;
    float left = seconds * stateSpeed(playing.name);
    // A loop of no length is held here too, as the loop below would never use up `left`.
    if (!clip.loops || clip.seconds <= 0) {
        const float from = playing.time;
        playing.time = std::clamp(from + left, 0.f, clip.seconds);
        if (raise) raiseEvents(playing, from, playing.time);
        return;
    }
    // A loop passes its end, and the events there, once for each time round.
    while (left >= clip.seconds - playing.time) {
        // With a clip of 1 second at 0.8 and 0.5 to go, 0.2 reaches the end and the other 0.3 is
        // played from 0.
        left -= clip.seconds - playing.time;
        if (raise) raiseEvents(playing, playing.time, clip.seconds);
        playing.time = 0;
    }
    if (raise) raiseEvents(playing, playing.time, playing.time + std::max(left, 0.f));
    playing.time += std::max(left, 0.f);
}

void Animator::raiseEvents(const Playing& playing, float from, float to) {
    if (to <= from) return;
    const ModelAsset::Clip* clip = playing.clip;
    for (const ModelAsset::ClipEvent& event : clip->events) {
        // The start is left out and the end counts, so an event at 0.3 is raised by the step from
        // 0.2 to 0.3 and not again by the one from 0.3 to 0.4.
        if (event.time > from && event.time <= to) onClipEvent.raise(event.name, event.value);
    }
}

void Animator::pose() {
    asset();
    if (!asset_ || !current_.clip || !model_) return;
    poses_.resize(asset_->joints().size());
    asset_->sample(*current_.clip, current_.time, poses_);
    if (previous_.clip && fadeTime_ < fade_) {
        fromPoses_.resize(poses_.size());
        asset_->sample(*previous_.clip, previous_.time, fromPoses_);
        // A fade that is 0.05 into its 0.15 seconds gives a third.
        const float t = fadeTime_ / fade_;
        for (size_t i = 0; i < poses_.size(); ++i) poses_[i] = blended(fromPoses_[i], poses_[i], t);
    }
    asset_->skinning(poses_, skinning_);
    model_->setSkinning(skinning_);
}
