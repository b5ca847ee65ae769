/*
 * Switches a pooled object on, or resets and parks it through ObjectPool when switched off.
 */
#include "framework/pool/PoolItem.h"

#include "framework/pool/ObjectPool.h"

REGISTER_COMPONENT(PoolItem);

void PoolItem::SetActive(bool value) {
    node().setActive(value);
    if (value) return;
    node().setLocalScale(1);
    ObjectPool::Instance().enObjectPool(*this);
}
