/*
 * Lends out parked objects and takes them back. The first take of a type creates its pool, and
 * enObjectPool parks only into a pool that exists, finding it by the type that take stamped on the
 * object. Handles may go empty while parked, so they are checked before use.
 */
#include "framework/pool/ObjectPool.h"

#include <algorithm>

PoolItem& ObjectPool::take(const PoolItemLoader& loader, const std::string& type) {
    auto& parked = pool_[type];
    // Objects parked in a scene that was then unloaded, or destroyed by hand, are gone.
    std::erase_if(parked, [](const Handle<PoolItem>& item) { return !item; });
    PoolItem* item = nullptr;
    if (!parked.empty()) {
        item = parked.front().get();
        parked.pop_front();
    } else {
        item = loader(type);
        if (!item) fail("the pool {} could not make an object", type);
        // Without this stamp enObjectPool could not find the pool again.
        item->setType(type);
    }
    // A reused object still hangs under the cemetery node at this point, until the caller gives it
    // another parent.
    item->node().setActive(true);
    return *item;
}

void ObjectPool::enObjectPool(PoolItem& poolItem) {
    if (const auto found = pool_.find(poolItem.type()); found != pool_.end()) {
        auto& parked = found->second;
        // A second entry for the same object would hand it to two users at once.
        if (std::ranges::find(parked, Handle<PoolItem>(poolItem)) == parked.end()) parked.emplace_back(poolItem);
    }
    poolItem.node().setParent(&objectCemetery());
    poolItem.node().setActive(false);
}

int ObjectPool::getPoolNum(const std::string& type) const {
    const auto found = pool_.find(type);
    // Empty handles are removed only in take, so they are skipped here rather than counted.
    return found == pool_.end()
               ? 0
               : static_cast<int>(std::ranges::count_if(found->second, [](const auto& item) { return bool(item); }));
}

Node& ObjectPool::objectCemetery() {
    if (!objectCemetery_) {
        Node& cemetery = Node::create("Cemetery");
        cemetery.setPersistent();
        objectCemetery_ = cemetery;
    }
    return *objectCemetery_;
}
