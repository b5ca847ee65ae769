/*
 * Hands queued events to one listener per id, oldest first. TriggerEvent only queues; update takes
 * and delivers one event after another until the queue is empty. The lock covers the queue alone,
 * so the listener map belongs to the main thread.
 */
#include "framework/events/EventDistributor.h"

#include <algorithm>

#include "engine/core/Fault.h"
#include "engine/core/Log.h"

REGISTER_COMPONENT(EventDistributor);

bool EventDistributor::AddListener(short eventId, Object* owner, std::function<void(const std::any&)> listener,
                                   short runNum) {
    if (!owner) fail("the listener of event {} needs an owner", eventId);
    if (HasListener(eventId)) {
        Log::error("事件 {} 已经有监听者", eventId);
        return false;
    }
    // An entry whose owner is gone may still sit under this id; HasListener does not count it, so
    // it is overwritten.
    eventListeners_.insert_or_assign(eventId, EventListener{runNum, std::move(listener), owner});
    return true;
}

bool EventDistributor::HasListener(short eventId) const {
    const auto found = eventListeners_.find(eventId);
    return found != eventListeners_.end() && found->second.Owner;
}

void EventDistributor::TriggerEvent(short eventId, std::any value, bool canRepeat) {
    const std::scoped_lock guard(queueLock_);
    const auto sameId = [&](const Event& waiting) { return waiting.ID == eventId; };
    if (!canRepeat && std::ranges::any_of(eventQueue_, sameId)) return;
    eventQueue_.push_back({eventId, std::move(value)});
}

void EventDistributor::update() {
    while (const std::optional<Event> event = takeOldest()) deliver(*event);
}

std::optional<EventDistributor::Event> EventDistributor::takeOldest() {
    // Released before deliver runs, so a listener can call TriggerEvent without locking the mutex
    // twice.
    const std::scoped_lock guard(queueLock_);
    if (eventQueue_.empty()) return std::nullopt;
    Event oldest = std::move(eventQueue_.front());
    eventQueue_.pop_front();
    return oldest;
}

void EventDistributor::deliver(const Event& event) {
    const auto found = eventListeners_.find(event.ID);
    if (found == eventListeners_.end()) return;
    if (!found->second.Owner) {
        eventListeners_.erase(found);
        return;
    }
    // Copies, so that the listener may add others while it runs.
    const auto listener = found->second.Listener;
    const Handle<Object> owner = found->second.Owner;
    if (listener) guarded([&] { listener(event.Value); });
    // The call may have removed or replaced the entry, so it is looked up afresh.
    const auto still = eventListeners_.find(event.ID);
    if (still == eventListeners_.end() || still->second.Owner != owner) return;
    // With RunNum 2 the first delivery leaves 1 and the second removes the entry.
    if (still->second.RunNum >= 1 && --still->second.RunNum == 0) eventListeners_.erase(still);
}
