#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Fault.h"
#include "engine/core/Object.h"

/// The part of an Event that does not depend on its arguments.
class EventBase {
public:
    /// Names one subscription; 0 names none.
    using Id = unsigned;

    /// Drops every subscription of this owner.
    void unsubscribe(const Object* owner);
    void unsubscribe(Id id);
    void clear() { slots_.reset(); }
    bool empty() const;

protected:
    struct Slot {
        Handle<Object> owner;
        Id id;
        std::shared_ptr<void> handler;
    };

    Id add(Object* owner, std::shared_ptr<void> handler);
    void forEachHandler(void (*call)(void* handler, void* arguments), void* arguments) const;

private:
    std::vector<Slot>& slotsToChange();

    /// Shared with the raises under way, and copied before a change.
    std::shared_ptr<std::vector<Slot>> slots_;
};

/// A list of handlers called in the order they subscribed. Raising is synchronous and re-entrant and walks a snapshot;
/// a subscription ends with its owner.
template <class... Args>
class Event : public EventBase {
public:
    using Handler = std::function<void(Args...)>;

    Id subscribe(Object* owner, Handler handler) { return add(owner, std::make_shared<Handler>(std::move(handler))); }

    template <class Owner, class Base, class Result, class... Params>
    Id subscribe(Owner* owner, Result (Base::*method)(Params...)) {
        return subscribe(owner, [owner, method](Args... args) { (owner->*method)(args...); });
    }

    Id subscribeForever(Handler handler) { return subscribe(&Object::forever(), std::move(handler)); }

    void raise(Args... args) const {
        auto call = [&](void* handler) { (*static_cast<Handler*>(handler))(args...); };
        forEachHandler([](void* handler, void* bound) { (*static_cast<decltype(call)*>(bound))(handler); }, &call);
    }
};
