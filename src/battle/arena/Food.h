#pragma once

#include <functional>
#include <vector>

#include "framework/pool/PoolItem.h"

class MeatChunks;

/// The meat a dead bot leaves: a handful of chunks that any role may eat, one by one. The drop parks itself once its
/// last chunk is eaten.
class Food : public PoolItem {
public:
    using ChunksReady = std::function<void(const std::vector<Node*>& chunks)>;

    /// Spills the chunks, each worth `blood`, and hands them to `callBack` (the bots steer for them).
    void init(const ChunksReady& callBack, int blood);
    /// Called by the role that ate a chunk, once it switched that chunk off.
    void gotoPool();
    const std::vector<Handle<MeatChunks>>& meatChunks();

private:
    std::vector<Handle<MeatChunks>> meatChunks_;
    bool collected_ = false;
};
