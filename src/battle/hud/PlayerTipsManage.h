#pragma once

#include <string>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

/// The parent of the floating battle texts: it takes one from the pool for every text the roles raise, but none for
/// eating in the carnival match in which the player is the boss.
class PlayerTipsManage : public Component {
public:
    void OnPlayerBattleTips(Vec3 pos, int score, const std::string& value);

protected:
    void wake() override;
};
