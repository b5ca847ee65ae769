/*
 * Drops stale triggers, measures the rest, finds overlapping pairs and tells the listeners on both
 * nodes. `bounds[i]` describes `entries[i]`, and indices hold for a whole step, since after the
 * pruning entries are just appended. Entries stay in order of rising serial, so pairs sorted by
 * index are also sorted by serial, which the binary search in the last step's touches relies on.
 */
#include "engine/physics/Contacts.h"

#include <vector>

#include "engine/physics/Trigger.h"
#include "engine/scene/Scene.h"

namespace {

// `serial` is the trigger's at the time of adding. Once the two differ the entry is stale, even if
// the trigger runs again.
struct Entry {
    Handle<Trigger> trigger;
    unsigned serial;
    /// Looking for listeners is slow, so it is done again only when the node's components change.
    size_t componentsSeen = 0;
    bool listens = false;
    Trigger::Shape shape{};
};

/// A sphere round a trigger, kept apart so that the many misses are found in one tight array.
struct Bounds {
    Vec3 center;
    float radius;
};

/// Indices into `entries`, or the two serials; the lower first.
using Pair = std::pair<unsigned, unsigned>;

std::vector<Entry> entries;
std::vector<Bounds> bounds;
std::vector<Pair> touchingBefore;
unsigned lastSerial = 0;

void measure() {
    bounds.clear();
    for (Entry& entry : entries) {
        const Node& node = entry.trigger->node();
        if (std::exchange(entry.componentsSeen, node.components().size()) != node.components().size()) {
            entry.listens = node.tryGet<ContactListener>() != nullptr;
        }
        const Trigger::Shape& shape = entry.shape = entry.trigger->shape();
        // With `a` at z 0, `b` at z 4 and radius 1, the centre is at z 2 and the radius is 1 + 4 /
        // 2 = 3.
        bounds.push_back({(shape.a + shape.b) * 0.5f, shape.radius + glm::distance(shape.a, shape.b) / 2});
    }
}

std::vector<Pair> findTouches() {
    std::vector<Pair> touches;
    for (unsigned i = 0; i < entries.size(); ++i) {
        if (!entries[i].listens) continue;
        const Bounds mine = bounds[i];
        for (unsigned j = 0; j < bounds.size(); ++j) {
            const float reach = mine.radius + bounds[j].radius;
            if (sqrDistance(mine.center, bounds[j].center) > reach * reach) continue;
            // Two listeners are paired once, at the lower `i`; this also skips the trigger itself.
            // If 1 is silent and 3 listens, the pair is found at i = 3 and stored as (1, 3).
            if (j <= i && entries[j].listens) continue;
            if (&entries[i].trigger->node() == &entries[j].trigger->node()) continue;
            if (entries[i].shape.touches(entries[j].shape)) touches.emplace_back(std::minmax(i, j));
        }
    }
    // A silent trigger with a lower index is found late, so the pairs are not yet in order.
    std::ranges::sort(touches);
    return touches;
}

const auto joinFrame = Scene::phase(Scene::Phase::Physics).subscribeForever(Contacts::step);

}  // namespace

void Contacts::add(Trigger& trigger) {
    entries.push_back({trigger, trigger.serial_ = ++lastSerial});
}

void Contacts::step() {
    // A pooled object that was parked and taken again by a listener is a new body, somewhere else.
    const auto isCurrent = [](const Entry& entry) {
        return entry.trigger && entry.trigger->running() && entry.trigger->serial_ == entry.serial;
    };
    const auto tell = [&](unsigned self, unsigned other, void (ContactListener::*hook)(Trigger&)) {
        if (!entries[self].listens) return;
        const Node& node = entries[self].trigger->node();
        // A hook may change the components, or add triggers and so reallocate `entries`; hence the
        // fresh lookups by index.
        for (size_t index = 0; index < node.components().size(); ++index) {
            auto* listener = dynamic_cast<ContactListener*>(node.components()[index]);
            // An earlier hook may have switched off either trigger, so both are checked again
            // before the call.
            if (!listener || !isCurrent(entries[self]) || !isCurrent(entries[other])) continue;
            guarded([&] { (listener->*hook)(*entries[other].trigger); });
        }
    };

    // Must come before measuring, which dereferences the handles.
    std::erase_if(entries, std::not_fn(isCurrent));
    measure();
    std::vector<Pair> touching;
    for (const auto& [first, second] : findTouches()) {
        touching.emplace_back(entries[first].serial, entries[second].serial);
        if (!std::ranges::binary_search(touchingBefore, touching.back())) {
            tell(first, second, &ContactListener::onTriggerEnter);
            tell(second, first, &ContactListener::onTriggerEnter);
        }
        tell(first, second, &ContactListener::onTriggerStay);
        tell(second, first, &ContactListener::onTriggerStay);
    }
    touchingBefore = std::move(touching);
}
