#pragma once

#include <string>

#include "engine/core/Math.h"
#include "engine/motion/Tween.h"
#include "framework/pool/PoolItem.h"

/// One floating battle text ("+30", "Level up!", "-12") that rises from a point of the arena and parks itself in
/// the pool. Pausing, resuming or ending the match parks every text at once.
///
/// Its node carries the label and its localizer.
class PlayerTips : public PoolItem {
public:
    /// Kinds, as the roles raise them.
    enum Kind { Eat = 1, LevelUp = 2, Hurt = 3, Evolved = 5 };
    /// Canvas units above the point where the text starts, and how far it may rise.
    static constexpr float startRaise = 200;
    static constexpr int riseLow = 150;
    static constexpr int riseHigh = 200;
    static constexpr float riseSeconds = 1;

    void showTips(Vec3 showPos, int type, const std::string& value);
    Vec3 tipsPosition() const { return tipsPosition_; }

protected:
    void wake() override;

private:
    void park();

    Vec3 tipsPosition_{0};
    Tween rise_;
};
