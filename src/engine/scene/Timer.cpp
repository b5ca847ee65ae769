/*
 * Keeps all running timers in one list and fires those that are due once per call of `fireDue`.
 * The list owns each state while a `Timer` holds only a weak reference, so tickets run out by
 * themselves when a state is erased. Cancelling just sets a flag, and erasing is left to the end
 * of `fireDue`, so calls may start and cancel timers freely while the list is being walked.
 */
#include "engine/scene/Timer.h"

#include <algorithm>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Fault.h"
#include "engine/core/Object.h"

struct Timer::State {
    Handle<Object> owner;
    Plan plan;
    std::function<void()> call;
    // On the clock that `now` picks for this plan.
    double due;
    /// The frame it was started in, which it never fires in: a call started by an update waits for the next update.
    std::int64_t startFrame = Clock::frame();
    bool over = false;

    bool pending() const { return !over && owner; }
    double now() const { return plan.realTime ? Clock::realTime() : Clock::time(); }
};

namespace {

std::vector<std::shared_ptr<Timer::State>> timers;

}  // namespace

Timer Timer::start(Object* owner, Plan plan, std::function<void()> call) {
    auto state = std::make_shared<State>(State{owner, std::move(plan), std::move(call), 0, Clock::frame()});
    // Set in a second step because `now` needs the plan to know its clock.
    state->due = state->now() + state->plan.delay;
    timers.push_back(state);
    Timer timer;
    timer.state_ = state;
    return timer;
}

bool Timer::isPending(const Object* owner, std::string_view name) {
    return std::ranges::any_of(timers, [&](const auto& timer) {
        return timer->pending() && timer->owner == owner && timer->plan.name == name;
    });
}

// An empty name matches the owner's unnamed timers.
void Timer::cancel(const Object* owner, std::string_view name) {
    for (const auto& timer : timers) timer->over |= timer->owner == owner && timer->plan.name == name;
}

void Timer::cancelAll(const Object* owner) {
    for (const auto& timer : timers) timer->over |= timer->owner == owner;
}

bool Timer::pending() const {
    const auto state = state_.lock();
    return state && state->pending();
}

void Timer::cancel() {
    if (const auto state = state_.lock()) state->over = true;
}

void Timer::fireDue() {
    // Timers started by these calls, like those started earlier in the frame, wait for the next frame.
    for (size_t index = 0, count = timers.size(); index < count; ++index) {
        // The state stays put even if a call starts timers and the vector reallocates, since the
        // vector holds only pointers.
        State& timer = *timers[index];
        if (timer.startFrame == Clock::frame()) continue;
        // With a period of 0.5, due at 1.0 and the clock at 2.1, this fires for 1.0, 1.5 and 2.0
        // and leaves 2.5 due.
        while (timer.pending() && timer.due <= timer.now() + timeTolerance) {
            // Both fields change before the call, so a cancel made inside it is not overwritten,
            // and a one-shot timer no longer counts as pending while its call runs.
            timer.due += timer.plan.period;
            timer.over = timer.plan.period <= 0;
            guarded(timer.call);
        }
    }
    std::erase_if(timers, [](const auto& timer) { return !timer->pending(); });
}
