#pragma once

#include <deque>
#include <functional>
#include <map>
#include <string>
#include <typeinfo>

#include "engine/core/Fault.h"
#include "framework/core/Singleton.h"
#include "framework/core/TypeName.h"
#include "framework/pool/PoolItem.h"

/// Parked objects by pool type, so that a match makes no new prey, food or effects once it has run a while. Parked
/// objects hang, switched off, under the node "Cemetery", which outlives scene loads; objects in use belong to their
/// scene and are lost with it.
class ObjectPool : public Singleton<ObjectPool> {
public:
    /// Makes a new object of a pool type.
    using PoolItemLoader = std::function<PoolItem*(const std::string& type)>;

    /// An active object of the pool `type`, or of the pool named after T when `type` is empty: the oldest parked
    /// one, or a new one from `loader`. The caller places and parents it. An object that is no T is a Fault.
    template <class T>
    T& getObject(const PoolItemLoader& loader, std::string type = {}) {
        if (type.empty()) type = typeName(typeid(T));
        PoolItem& item = take(loader, type);
        T* object = dynamic_cast<T*>(&item);
        if (!object) fail("the pool {} holds a {} where a {} was wanted", type, typeid(item).name(), typeid(T).name());
        return *object;
    }

    /// Parks an object: once in its pool, however often it is parked. One of a type with no pool is parked but never
    /// handed out again.
    void enObjectPool(PoolItem& poolItem);

    /// Parked objects of a type; 0 for a type never seen.
    int getPoolNum(const std::string& type) const;

    /// Made on first use.
    Node& objectCemetery();

private:
    PoolItem& take(const PoolItemLoader& loader, const std::string& type);

    std::map<std::string, std::deque<Handle<PoolItem>>> pool_;
    Handle<Node> objectCemetery_;
};
