/*
 * Drives coroutines that wait between steps. Each promise holds a `ready` test, set by whatever
 * the routine awaits, and step() resumes the coroutine once that test passes. Started routines sit
 * in one shared list that owns them, while handles refer to them weakly; resumeDue goes through
 * the list and then frees those that have ended, been stopped or lost their owner.
 */
#include "engine/scene/Routine.h"

#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Fault.h"
#include "engine/core/Object.h"

Routine::~Routine() {
    if (coroutine_) coroutine_.destroy();
}

bool Routine::step() {
    auto& ready = coroutine_.promise().ready;
    // An empty `ready` means nothing has been awaited yet, as on the first step. done() is asked
    // first because resuming a finished coroutine is undefined.
    if (!coroutine_.done() && (!ready || ready())) coroutine_.resume();
    return coroutine_.done();
}

void Routine::await_suspend(Coroutine caller) {
    // The caller's test steps the awaited routine, so one step of the outermost routine drives the
    // whole chain.
    caller.promise().ready = [this] { return step(); };
}

void Wait::await_suspend(Routine::Coroutine routine) {
    routine.promise().ready = [frame = Clock::frame(), isOver = std::move(isOver_)] {
        // The frame test comes first, so even a wait of zero seconds lasts until the next frame.
        return Clock::frame() > frame && isOver();
    };
}

Wait nextFrame() {
    return Wait([] { return true; });
}

Wait waitSeconds(float seconds) {
    return Wait([end = Clock::time() + seconds - timeTolerance] { return Clock::time() >= end; });
}

Wait waitRealSeconds(float seconds) {
    return Wait([end = Clock::realTime() + seconds - timeTolerance] { return Clock::realTime() >= end; });
}

// A routine may stop itself, so stopping only marks it; the coroutine is freed between frames' resumes.
struct RoutineHandle::State {
    Handle<Object> owner;
    Routine routine;
    Span span;
    bool over = false;

    bool running() const { return !over && owner; }

    void step() {
        guarded([this] {
            try {
                if (routine.step()) over = true;
            } catch (...) {
                over = true;
                throw;
            }
        });
    }
};

namespace {

std::vector<std::shared_ptr<RoutineHandle::State>> routines;

}  // namespace

RoutineHandle RoutineHandle::start(Object* owner, Routine routine, Span span) {
    const auto state = std::make_shared<State>(State{owner, std::move(routine), span});
    // Listed before its first step, so that a stopAll made during that step finds it.
    routines.push_back(state);
    state->step();
    RoutineHandle handle;
    handle.state_ = state;
    return handle;
}

void RoutineHandle::stopAll(const Object* owner, Span upTo) {
    // Relies on the order of Span: WhileAlive also stops the WhileActive routines.
    for (const auto& routine : routines) routine->over |= routine->owner == owner && routine->span <= upTo;
}

bool RoutineHandle::running() const {
    const auto state = state_.lock();
    return state && state->running();
}

void RoutineHandle::stop() {
    if (const auto state = state_.lock()) state->over = true;
}

void RoutineHandle::resumeDue() {
    // The count is fixed beforehand because a step may start routines, which have already had
    // their first step this frame. Indexing survives the list growing.
    for (size_t index = 0, count = routines.size(); index < count; ++index) {
        if (routines[index]->running()) routines[index]->step();
    }
    std::erase_if(routines, [](const auto& routine) { return !routine->running(); });
}
