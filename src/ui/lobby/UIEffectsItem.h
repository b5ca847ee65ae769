#pragma once

#include "framework/pool/PoolItem.h"

class ParticleSystem;

/// One pooled canvas effect: shown and played for a while, then parked for the next play of its kind.
class UIEffectsItem : public PoolItem {
public:
    /// The pool keeps the effect, so it must never remove itself when done; run once when the item is made.
    void init();
    /// Shows and plays it, and parks it after `time` seconds.
    void showEff(float time);

    ParticleSystem* thisEff() const;
};
