/*
 * Draws an id by laying the weights end to end and finding the stretch in which a random ticket
 * falls.
 */
#include "framework/core/Weight.h"

#include <algorithm>

#include "engine/core/Fault.h"
#include "engine/core/Random.h"

int Weight::pick() const {
    int total = 0;
    for (const WItem& item : items_) total += std::max(item.weight, 0);
    if (total <= 0) fail("a weighted draw needs a choice with some weight");
    int ticket = Random::range(0, total);
    for (const WItem& item : items_) {
        // With weights 2, 0 and 3, tickets 0 and 1 pick the first item and 2 to 4 the third.
        ticket -= std::max(item.weight, 0);
        if (ticket < 0) return item.id;
    }
    return items_.back().id;
}
