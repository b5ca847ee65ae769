#pragma once

#include <functional>
#include <memory>

#include "engine/core/Math.h"
#include "engine/motion/Ease.h"

class Node;
class Object;

enum class Axis { X, Y, Z };
enum class LoopStyle { Restart, BackAndForth };

/// A value on its way somewhere. It starts with the frame's motion, reads its start value only then, keeps running on
/// hidden nodes and ends with its owner. The default is out-quad on game time. A Tween is a ticket: dropping it stops
/// nothing, and every call on a finished or empty one does nothing.
///
///     slide_ = Tween::localMove(panel, Axis::X, 0, 0.3f).ease(Ease::OutBack).onComplete([this] { arrive(); });
class Tween {
public:
    static constexpr int forever = -1;

    static Tween move(Node& node, Vec3 to, float seconds);
    static Tween move(Node& node, Axis axis, float to, float seconds);
    static Tween localMove(Node& node, Vec3 to, float seconds);
    static Tween localMove(Node& node, Axis axis, float to, float seconds);
    static Tween anchoredMove(Node& node, Vec2 to, float seconds);
    static Tween anchoredMove(Node& node, Axis axis, float to, float seconds);
    static Tween scale(Node& node, Vec3 to, float seconds);
    static Tween scale(Node& node, float to, float seconds) { return scale(node, Vec3(to), seconds); }
    /// Each Euler angle goes the short way round.
    static Tween rotate(Node& node, Vec3 to, float seconds);
    /// Each local Euler angle goes all the way to its number, so 720 is two turns.
    static Tween localRotate(Node& node, Vec3 to, float seconds);
    static Tween number(Object* owner, float from, float to, float seconds, std::function<void(float)> set);

    /// These work on any component with the matching getter and setter.
    template <class Target>
    static Tween fill(Target& target, float to, float seconds) {
        return of(
            &target, [&target] { return Vec4(target.fillAmount()); }, [&target](Vec4 v) { target.setFillAmount(v.x); },
            Vec4(to), seconds);
    }
    template <class Target>
    static Tween fade(Target& target, float to, float seconds) {
        return of(
            &target, [&target] { return Vec4(target.opacity()); }, [&target](Vec4 v) { target.setOpacity(v.x); },
            Vec4(to), seconds);
    }
    template <class Target>
    static Tween color(Target& target, Color to, float seconds) {
        return of(
            &target, [&target] { return target.color().vec(); }, [&target](Vec4 v) { target.setColor(Color::of(v)); },
            to.vec(), seconds);
    }

    /// Kills every tween of this node or component, without their completions. One inside a sequence belongs to that.
    static void killAll(const Object& owner);

    Tween ease(Ease ease) const;
    Tween delay(float seconds) const;
    /// Jumps to the given value at once and runs back to the present one.
    Tween from() const;
    /// How often it plays in all, or `forever`.
    Tween loops(int count, LoopStyle style = LoopStyle::Restart) const;
    Tween realTime(bool real = true) const;
    Tween onUpdate(std::function<void()> call) const;
    Tween onComplete(std::function<void()> call) const;

    bool playing() const;
    /// Stops where it is, without the completion.
    void kill() const;

    class Motion;

protected:
    friend class Sequence;

    static Tween of(Object* owner, std::function<Vec4()> get, std::function<void(Vec4)> set, Vec4 to, float seconds);

    std::weak_ptr<Motion> motion_;
};

/// Tweens, waits and calls on one time line. Fill it in the frame it is made.
///
///     Sequence(this).append(Tween::scale(icon, 1.3f, 0.1f)).wait(0.5f).call([this] { hide(); });
class Sequence : public Tween {
public:
    Sequence() = default;
    explicit Sequence(Object* owner);

    /// After everything so far.
    Sequence append(const Tween& tween) const;
    /// Together with the last one appended.
    Sequence join(const Tween& tween) const;
    Sequence insert(float atSeconds, const Tween& tween) const;
    Sequence wait(float seconds) const;
    Sequence call(std::function<void()> call) const;
};
