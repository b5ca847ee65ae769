#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

class Object;

/// A delayed or repeating call that ends with its owner. It first fires in a later frame than the one that starts it,
/// so never inside the call that starts it, and a repeating one catches up within a frame. The value is only a
/// ticket: dropping it cancels nothing.
class Timer {
public:
    struct Plan {
        std::string name;
        float delay = 0;
        /// 0 fires once.
        float period = 0;
        bool realTime = false;
    };

    static Timer start(Object* owner, Plan plan, std::function<void()> call);
    static bool isPending(const Object* owner, std::string_view name);
    static void cancel(const Object* owner, std::string_view name);
    static void cancelAll(const Object* owner);

    bool pending() const;
    void cancel();

    struct State;

private:
    friend class Scene;
    static void fireDue();

    std::weak_ptr<State> state_;
};
