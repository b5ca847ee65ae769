/*
 * Finds the chunk children of a drop once, then switches them on and arms them for each spill.
 * Whoever eats a chunk reports back through gotoPool, which parks the drop when none is left
 * active.
 */
#include "battle/arena/Food.h"

#include <algorithm>

#include "battle/arena/MeatChunks.h"
#include "engine/motion/Animation.h"
#include "engine/motion/Animator.h"

REGISTER_COMPONENT(Food);

const std::vector<Handle<MeatChunks>>& Food::meatChunks() {
    // The flag marks the search as done, so a drop without chunks is not searched again.
    if (!collected_) {
        collected_ = true;
        for (Node* child : node().children()) {
            if (MeatChunks* chunk = child->tryGet<MeatChunks>()) meatChunks_.push_back(chunk);
        }
    }
    return meatChunks_;
}

void Food::init(const ChunksReady& callBack, int blood) {
    std::vector<Node*> chunks;
    for (const Handle<MeatChunks>& chunk : meatChunks()) {
        chunk->node().setActive(true);
        chunk->setMeatChunks(blood);
        chunks.push_back(&chunk->node());
    }
    if (Animation* spill = node().tryGet<Animation>()) spill->play("meat");
    if (callBack) callBack(chunks);
}

void Food::gotoPool() {
    // A chunk whose handle is empty counts as eaten too.
    const auto eaten = [](const Handle<MeatChunks>& chunk) { return !chunk || !chunk->node().activeSelf(); };
    if (std::ranges::all_of(meatChunks(), eaten)) SetActive(false);
}
