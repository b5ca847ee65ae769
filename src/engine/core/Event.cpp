/*
 * Keeps the subscriptions of an event and calls them from a snapshot. Raising holds a second
 * reference to the list, which makes slotsToChange copy it before an edit, so handlers may
 * subscribe or unsubscribe during a raise. Such edits show from the next raise on.
 */
#include "engine/core/Event.h"

#include <algorithm>

void EventBase::unsubscribe(const Object* owner) {
    if (slots_) std::erase_if(slotsToChange(), [&](const Slot& slot) { return slot.owner == owner; });
}

void EventBase::unsubscribe(Id id) {
    if (slots_) std::erase_if(slotsToChange(), [&](const Slot& slot) { return slot.id == id; });
}

bool EventBase::empty() const {
    return !slots_ || std::ranges::none_of(*slots_, [](const Slot& slot) { return bool(slot.owner); });
}

EventBase::Id EventBase::add(Object* owner, std::shared_ptr<void> handler) {
    static Id lastId = 0;
    std::vector<Slot>& slots = slotsToChange();
    // Slots of dead owners are swept only when the list would have to grow, which spares a scan on
    // each subscription.
    if (slots.size() == slots.capacity()) std::erase_if(slots, [](const Slot& slot) { return !slot.owner; });
    slots.push_back({owner, ++lastId, std::move(handler)});
    return lastId;
}

void EventBase::forEachHandler(void (*call)(void*, void*), void* arguments) const {
    const auto snapshot = slots_;
    if (!snapshot) return;
    for (const Slot& slot : *snapshot) {
        // Checked just before the call, since an earlier handler may have destroyed this owner; an
        // unsubscribed handler still in the snapshot is called.
        if (slot.owner) guarded([&] { call(slot.handler.get(), arguments); });
    }
}

std::vector<EventBase::Slot>& EventBase::slotsToChange() {
    if (!slots_) {
        slots_ = std::make_shared<std::vector<Slot>>();
    } else if (slots_.use_count() > 1) {
        slots_ = std::make_shared<std::vector<Slot>>(*slots_);
    }
    return *slots_;
}
