#pragma once

#include <any>
#include <deque>
#include <functional>
#include <map>
#include <mutex>

#include "framework/core/MBSingleton.h"

/// Carries events that must be handled on the main thread in a later frame, such as the answers of the advert
/// library, which arrive on a thread of its own. Any thread may queue an event by its short id; once a frame the
/// queue is emptied and each event handed to the one listener of its id. Events queued while the queue is emptied,
/// by a listener or by another thread, are delivered in the same frame.
class EventDistributor : public MBSingleton<EventDistributor> {
public:
    struct Event {
        short ID = 0;
        /// May hold nothing.
        std::any Value;
    };

    struct EventListener {
        /// 0 or less: for ever. Otherwise the listener leaves after that many deliveries.
        short RunNum = 0;
        std::function<void(const std::any& value)> Listener;
        /// The listener leaves with it, and is never called once it is gone.
        Handle<Object> Owner;
    };

    /// An id has one listener at most: while it and its owner live, a second one is refused, with false and a log
    /// line, and the first stays. The owner must be given (`Object::forever()` for the whole run). Main thread only.
    bool AddListener(short eventId, Object* owner, std::function<void(const std::any& value)> listener,
                     short runNum = 0);
    /// Whether the id has a listener whose owner lives.
    bool HasListener(short eventId) const;

    /// Queues the event. Unless `canRepeat`, an event of that id that is still waiting keeps its value and place,
    /// and this one is dropped. Safe from any thread.
    void TriggerEvent(short eventId, std::any value = {}, bool canRepeat = false);

protected:
    /// Delivers the queue. An event with no listener, or one whose owner is gone, is dropped.
    void update() override;

private:
    std::optional<Event> takeOldest();
    void deliver(const Event& event);

    std::map<short, EventListener> eventListeners_;
    std::deque<Event> eventQueue_;
    std::mutex queueLock_;
};
