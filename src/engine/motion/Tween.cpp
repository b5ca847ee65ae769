/*
 * Moves values over time, singly or in sequences. Each tween is a Motion in one shared list, which
 * `advanceAll` steps once in the Motion phase of a frame and then clears of those that are over or
 * have lost their owner. Tween and Sequence hold only a weak ticket to it, so setting up a motion
 * that is gone does nothing. A sequence takes its tweens out of the list and from then on hands
 * them their time itself, through the same `seek`.
 */
#include "engine/motion/Tween.h"

#include <vector>

#include "engine/scene/Scene.h"

/// A value tween, or with `steps` a sequence.
class Tween::Motion {
public:
    struct Step {
        float start;
        std::shared_ptr<Motion> motion;
    };

    Handle<Object> owner;
    float duration = 0;
    float delay = 0;
    int loops = 1;
    LoopStyle loopStyle = LoopStyle::Restart;
    Ease ease = Ease::OutQuad;
    bool realTime = false;
    bool over = false;
    std::function<void()> onUpdate;
    std::function<void()> onComplete;

    std::function<Vec4()> get;
    std::function<void(Vec4)> set;
    // Empty until the first value is shown, unless `from` sets it, so that a delayed tween starts
    // from where things are by then.
    std::optional<Vec4> from;
    Vec4 to{0};
    bool shortAngles = false;

    std::vector<Step> steps;
    float lastStepStart = 0;

    bool alive() const { return !over && owner; }
    float length() const { return delay + duration * static_cast<float>(std::max(loops, 1)); }

    void advance() { seek(elapsed_ += realTime ? Clock::realDeltaTime() : Clock::deltaTime()); }

private:
    // `time` counts from the start of the delay. With no delay, a duration of 0.5 and 3 loops, 1.2
    // gives loop 2 at 0.2; 1.6 counts three loops done, so it finishes on loop 2 at exactly 0.5. A
    // duration of 0 finishes at once.
    void seek(double time) {
        time -= delay;
        if (!alive() || time < -timeTolerance) return;
        const auto loopsDone = duration > 0 ? static_cast<std::int64_t>((time + timeTolerance) / duration) : 1;
        const bool finished = duration <= 0 || (loops != forever && loopsDone >= loops);
        const std::int64_t loop = finished ? std::max(loops, 1) - 1 : loopsDone;
        if (loop != loop_) restartSteps(loop);
        show(finished ? duration : std::max(0.f, static_cast<float>(time - static_cast<double>(loop) * duration)));
        if (alive() && onUpdate) onUpdate();
        if (!finished || !alive()) return;
        // Set before the call, so that `playing` is already false inside it.
        over = true;
        if (onComplete) onComplete();
    }

    void show(float time) {
        if (set) showValue(duration > 0 ? time / duration : 1);
        // Each step gets the time since its own start and does nothing before that. A step's
        // callback may end the sequence, so `alive` is asked every time round.
        for (size_t index = 0; index < steps.size() && alive(); ++index) {
            steps[index].motion->seek(time - steps[index].start);
        }
    }

    void showValue(float fraction) {
        if (!from) from = get();
        if (std::exchange(shortAngles, false)) {
            for (int axis = 0; axis < 3; ++axis) to[axis] = (*from)[axis] + deltaAngle((*from)[axis], to[axis]);
        }
        // Odd loops retrace the way: a quarter in, the fraction becomes 0.75. With two loops the
        // end is therefore back at `from`.
        const bool backwards = loopStyle == LoopStyle::BackAndForth && loop_ % 2 == 1;
        const float progress = eased(ease, backwards ? 1 - fraction : fraction);
        set(progress == 1 ? to : glm::mix(*from, to, progress));
    }

    void restartSteps(std::int64_t loop) {
        // Plays the old loop to its end first, or a step whose last moments fall between two
        // frames would miss its end value and its `onComplete`.
        if (!steps.empty()) show(duration);
        loop_ = loop;
        rewindSteps();
    }

    void rewindSteps() {
        for (const Step& step : steps) {
            step.motion->over = false;
            step.motion->loop_ = 0;
            step.motion->rewindSteps();
        }
    }

    double elapsed_ = 0;
    std::int64_t loop_ = 0;
};

namespace {

using Motion = Tween::Motion;

/// An entry is null once a sequence has taken it over.
std::vector<std::shared_ptr<Motion>> motions;

void advanceAll() {
    // A callback may start tweens and so grow the list: the fixed count leaves them for the next
    // frame, and the copied pointer outlives a reallocation.
    for (size_t index = 0, count = motions.size(); index < count; ++index) {
        const auto motion = motions[index];
        if (motion) guarded([&] { motion->advance(); });
    }
    std::erase_if(motions, [](const auto& motion) { return !motion || !motion->alive(); });
}

const auto joinFrame = Scene::phase(Scene::Phase::Motion).subscribeForever(advanceAll);

std::shared_ptr<Motion> begin(Object* owner) {
    motions.push_back(std::make_shared<Motion>());
    motions.back()->owner = owner;
    return motions.back();
}

template <class Change>
void change(const std::weak_ptr<Motion>& ticket, Change&& apply) {
    if (const auto motion = ticket.lock()) apply(*motion);
}

template <class Vector>
Vec4 widened(Vector vector) {
    Vec4 wide{0};
    for (int axis = 0; axis < Vector::length(); ++axis) wide[axis] = vector[axis];
    return wide;
}

// The node is held by reference; it is also the tween's owner, so `alive` stops the calls once it
// is gone.
template <class Vector>
auto getter(Node& node, Vector (Node::*get)() const) {
    return [&node, get] { return widened((node.*get)()); };
}

template <class Vector>
auto setter(Node& node, void (Node::*set)(Vector)) {
    return [&node, set](Vec4 value) { (node.*set)(Vector(value)); };
}

/// Leaves the other axes to whoever else moves them.
template <class Vector>
auto axisSetter(Node& node, Axis axis, Vector (Node::*get)() const, void (Node::*set)(Vector)) {
    return [&node, index = static_cast<int>(axis), get, set](Vec4 value) {
        Vec4 whole = widened((node.*get)());
        whole[index] = value[index];
        (node.*set)(Vector(whole));
    };
}

}  // namespace

Tween Tween::of(Object* owner, std::function<Vec4()> get, std::function<void(Vec4)> set, Vec4 to, float seconds) {
    const auto motion = begin(owner);
    motion->get = std::move(get);
    motion->set = std::move(set);
    motion->to = to;
    motion->duration = seconds;
    Tween tween;
    tween.motion_ = motion;
    return tween;
}

Tween Tween::move(Node& node, Vec3 to, float seconds) {
    return of(&node, getter(node, &Node::position), setter(node, &Node::setPosition), widened(to), seconds);
}

// The target stands on all four axes; the setter picks the one that counts.
Tween Tween::move(Node& node, Axis axis, float to, float seconds) {
    return of(&node, getter(node, &Node::position), axisSetter(node, axis, &Node::position, &Node::setPosition),
              Vec4(to), seconds);
}

Tween Tween::localMove(Node& node, Vec3 to, float seconds) {
    return of(&node, getter(node, &Node::localPosition), setter(node, &Node::setLocalPosition), widened(to), seconds);
}

Tween Tween::localMove(Node& node, Axis axis, float to, float seconds) {
    return of(&node, getter(node, &Node::localPosition),
              axisSetter(node, axis, &Node::localPosition, &Node::setLocalPosition), Vec4(to), seconds);
}

Tween Tween::anchoredMove(Node& node, Vec2 to, float seconds) {
    return of(&node, getter(node, &Node::anchoredPosition), setter(node, &Node::setAnchoredPosition), widened(to),
              seconds);
}

Tween Tween::anchoredMove(Node& node, Axis axis, float to, float seconds) {
    return of(&node, getter(node, &Node::anchoredPosition),
              axisSetter(node, axis, &Node::anchoredPosition, &Node::setAnchoredPosition), Vec4(to), seconds);
}

Tween Tween::scale(Node& node, Vec3 to, float seconds) {
    return of(&node, getter(node, &Node::localScale), setter<Vec3>(node, &Node::setLocalScale), widened(to), seconds);
}

Tween Tween::rotate(Node& node, Vec3 to, float seconds) {
    Tween tween = of(&node, getter(node, &Node::euler), setter(node, &Node::setEuler), widened(to), seconds);
    tween.motion_.lock()->shortAngles = true;
    return tween;
}

Tween Tween::localRotate(Node& node, Vec3 to, float seconds) {
    return of(&node, getter(node, &Node::localEuler), setter(node, &Node::setLocalEuler), widened(to), seconds);
}

Tween Tween::number(Object* owner, float from, float to, float seconds, std::function<void(float)> set) {
    return of(
        owner, [from] { return Vec4(from); }, [set = std::move(set)](Vec4 value) { set(value.x); }, Vec4(to), seconds);
}

// Only marks them; `advanceAll` takes them out, as it may be in the middle of the list when a
// callback gets here.
void Tween::killAll(const Object& owner) {
    for (const auto& motion : motions) {
        if (motion && motion->owner == &owner) motion->over = true;
    }
}

Tween Tween::ease(Ease ease) const {
    change(motion_, [&](Motion& motion) { motion.ease = ease; });
    return *this;
}

Tween Tween::delay(float seconds) const {
    change(motion_, [&](Motion& motion) { motion.delay = seconds; });
    return *this;
}

// Swaps the ends and shows the new start at once, even before a delay: a node at 100 told to go to
// 0 jumps to 0 and moves back to 100.
Tween Tween::from() const {
    change(motion_, [](Motion& motion) {
        if (!motion.set || !motion.alive()) return;
        motion.from = std::exchange(motion.to, motion.get());
        motion.set(*motion.from);
    });
    return *this;
}

Tween Tween::loops(int count, LoopStyle style) const {
    change(motion_, [&](Motion& motion) {
        if (!motion.set && style == LoopStyle::BackAndForth) fail("a sequence cannot play backwards");
        motion.loops = count;
        motion.loopStyle = style;
    });
    return *this;
}

Tween Tween::realTime(bool real) const {
    change(motion_, [&](Motion& motion) { motion.realTime = real; });
    return *this;
}

Tween Tween::onUpdate(std::function<void()> call) const {
    change(motion_, [&](Motion& motion) { motion.onUpdate = std::move(call); });
    return *this;
}

Tween Tween::onComplete(std::function<void()> call) const {
    change(motion_, [&](Motion& motion) { motion.onComplete = std::move(call); });
    return *this;
}

bool Tween::playing() const {
    const auto motion = motion_.lock();
    return motion && motion->alive();
}

// Leaves the value where it is and does not run `onComplete`.
void Tween::kill() const {
    change(motion_, [](Motion& motion) { motion.over = true; });
}

Sequence::Sequence(Object* owner) {
    motion_ = begin(owner);
}

// After 2 seconds of steps, a tween of 1 starts at 2 and makes the sequence 3 long; a `join` of
// 1.5 then also starts at 2 and makes it 3.5.
Sequence Sequence::append(const Tween& tween) const {
    change(motion_, [&](Motion& sequence) { insert(sequence.lastStepStart = sequence.duration, tween); });
    return *this;
}

Sequence Sequence::join(const Tween& tween) const {
    change(motion_, [&](Motion& sequence) { insert(sequence.lastStepStart, tween); });
    return *this;
}

Sequence Sequence::insert(float atSeconds, const Tween& tween) const {
    change(motion_, [&](Motion& sequence) {
        const auto step = tween.motion_.lock();
        if (!step) return;
        // Emptied, not erased, since `advanceAll` may be counting through the list; the tween now
        // moves only with the sequence.
        std::ranges::replace(motions, step, nullptr);
        // Steps with equal starts stay in the order they were added.
        const auto later = std::ranges::upper_bound(sequence.steps, atSeconds, {}, &Motion::Step::start);
        sequence.steps.insert(later, {atSeconds, step});
        // Measured once, so a delay or loops set on the tween after this do not lengthen the
        // sequence.
        sequence.duration = std::max(sequence.duration, atSeconds + step->length());
    });
    return *this;
}

Sequence Sequence::wait(float seconds) const {
    change(motion_, [&](Motion& sequence) {
        // A `join` after this starts together with the wait, an `append` when it is over.
        sequence.lastStepStart = sequence.duration;
        sequence.duration += seconds;
    });
    return *this;
}

// A sequence without steps has a duration of 0 and so completes the first time it is reached.
Sequence Sequence::call(std::function<void()> call) const {
    return append(Sequence(&Object::forever()).onComplete(std::move(call)));
}
