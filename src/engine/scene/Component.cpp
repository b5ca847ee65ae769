/*
 * Turns a component's flags into hook calls, and passes its timers and routines on with the
 * component as their owner. `refresh` is the centre: it runs when a component is added, enabled or
 * disabled, or when its node is switched, and calls a hook only where the flags differ from the
 * state last acted upon. The table at the end maps class names to the functions that create them.
 */
#include "engine/scene/Component.h"

#include <algorithm>
#include <unordered_map>
#include <vector>

#include "engine/scene/Fields.h"
#include "engine/scene/Scene.h"

Node& Component::child(std::string_view path) const {
    return node_->child(path);
}

void Component::setEnabled(bool enabled) {
    enabled_ = enabled;
    refresh();
}

void Component::destroy() {
    Scene::destroyLater(*this);
}

void Component::fields(Fields& fields) {
    fields("enabled", enabled_);
}

Timer Component::after(float seconds, std::function<void()> call) {
    return Timer::start(this, {.delay = seconds}, std::move(call));
}

Timer Component::after(std::string name, float seconds, std::function<void()> call) {
    return Timer::start(this, {.name = std::move(name), .delay = seconds}, std::move(call));
}

Timer Component::every(float firstDelay, float period, std::function<void()> call) {
    return every({}, firstDelay, period, std::move(call));
}

Timer Component::every(std::string name, float firstDelay, float period, std::function<void()> call) {
    return Timer::start(this, {.name = std::move(name), .delay = firstDelay, .period = period}, std::move(call));
}

bool Component::isPending(std::string_view name) const {
    return Timer::isPending(this, name);
}

void Component::cancel(std::string_view name) {
    Timer::cancel(this, name);
}

void Component::cancelTimers() {
    Timer::cancelAll(this);
}

RoutineHandle Component::run(Routine routine) {
    if (!node_->active()) return {};
    // Set before the start, because the routine runs to its first wait at once and may switch the
    // node off there; `refresh` then finds the flag.
    ranRoutines_ = true;
    return RoutineHandle::start(this, std::move(routine), RoutineHandle::Span::WhileActive);
}

void Component::stopRoutines() {
    RoutineHandle::stopAll(this, RoutineHandle::Span::WhileAlive);
}

// Any hook may switch the node again, so each step looks at the flags anew.
void Component::refresh() {
    // Waking depends on the node, not on `enabled_`, so a disabled component wakes too. The flag
    // is set first so that a nested `refresh` cannot wake it twice.
    if (!awake_ && node_->active() && !dying_) {
        awake_ = true;
        guarded([this] { wake(); });
    }
    if (!node_->active() && std::exchange(ranRoutines_, false)) {
        RoutineHandle::stopAll(this, RoutineHandle::Span::WhileActive);
    }
    // Worked out only now, since `wake` may have changed the flags. If a nested call has already
    // settled them, the next line returns.
    const bool shouldRun = enabled_ && node_->active() && !dying_;
    if (shouldRun == running_) return;
    running_ = shouldRun;
    if (running_) Scene::schedule(*this);
    guarded([this] { running_ ? onEnable() : onDisable(); });
}

namespace {

std::unordered_map<std::string, ComponentTypes::Create>& componentTypes() {
    // Built on first use, because registrations run during static initialisation, whose order
    // across .cpp files is not fixed.
    static std::unordered_map<std::string, ComponentTypes::Create> types;
    return types;
}

}  // namespace

bool ComponentTypes::add(const char* name, Create create) {
    return componentTypes().emplace(name, create).second;
}

ComponentTypes::Create ComponentTypes::find(const std::string& name) {
    const auto found = componentTypes().find(name);
    return found == componentTypes().end() ? nullptr : found->second;
}

std::vector<std::string> ComponentTypes::names() {
    std::vector<std::string> all;
    for (const auto& entry : componentTypes()) all.push_back(entry.first);
    std::ranges::sort(all);
    return all;
}
