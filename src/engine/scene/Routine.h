#pragma once

#include <coroutine>
#include <functional>
#include <memory>
#include <utility>

class Object;

/// A procedure that waits between its steps, written as a coroutine:
///
///     Routine Lamp::blink(int times) {
///         for (int i = 0; i < times; ++i) { toggle(); co_await waitSeconds(0.1f); }
///     }
///
/// Start it with Component::run, or `co_await` it from another routine. Make it a member function that takes its
/// arguments by value: a lambda's captures and referenced temporaries are gone after the first wait.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        /// Asked once a frame whether the wait is over.
        std::function<bool()> ready;

        Routine get_return_object() { return Routine(Coroutine::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { throw; }
    };
    using Coroutine = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : coroutine_(std::exchange(other.coroutine_, {})) {}
    ~Routine();

    /// Goes on if the current wait is over; true once the routine has ended.
    bool step();

    bool await_ready() { return step(); }
    void await_suspend(Coroutine caller);
    void await_resume() {}

private:
    explicit Routine(Coroutine coroutine) : coroutine_(coroutine) {}

    Coroutine coroutine_;
};

/// What a routine can `co_await`. Every wait lasts at least until the next frame.
class [[nodiscard]] Wait {
public:
    explicit Wait(std::function<bool()> isOver) : isOver_(std::move(isOver)) {}

    bool await_ready() { return false; }
    void await_suspend(Routine::Coroutine routine);
    void await_resume() {}

private:
    std::function<bool()> isOver_;
};

Wait nextFrame();
Wait waitSeconds(float seconds);
Wait waitRealSeconds(float seconds);

/// The ticket of a started routine. Dropping it stops nothing.
class RoutineHandle {
public:
    enum class Span { WhileActive, WhileAlive };

    static RoutineHandle start(Object* owner, Routine routine, Span span);
    /// Stops the owner's routines of this span and of shorter ones.
    static void stopAll(const Object* owner, Span upTo);

    bool running() const;
    void stop();

    struct State;

private:
    friend class Scene;
    static void resumeDue();

    std::weak_ptr<State> state_;
};
