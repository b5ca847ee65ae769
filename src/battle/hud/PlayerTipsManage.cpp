/*
 * Turns each battle tip event into a pooled PlayerTips under this node; the pool is given a
 * factory that instantiates the template when it needs a new one.
 */
#include "battle/hud/PlayerTipsManage.h"

#include "battle/hud/PlayerTips.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "framework/events/GameEvents.h"
#include "framework/pool/ObjectPool.h"
#include "framework/resources/Res.h"
#include "game/GameConfig.h"

REGISTER_COMPONENT(PlayerTipsManage);

void PlayerTipsManage::wake() {
    GameEvents::OnPlayerBattleTips.subscribe(this, &PlayerTipsManage::OnPlayerBattleTips);
}

void PlayerTipsManage::OnPlayerBattleTips(Vec3 pos, int score, const std::string& value) {
    if (score == PlayerTips::Eat && GameConfig::isBossMode) return;
    PlayerTips& tips = ObjectPool::Instance().getObject<PlayerTips>([this](const std::string&) -> PoolItem* {
        const Template* made = Res::getPlayerTipsPrefab();
        if (!made) throw Fault("the floating battle text has no template");
        return &made->instantiate(&node()).get<PlayerTips>();
    });
    // Comes before showTips, which sets a local position and so depends on the parent.
    tips.node().setParent(&node());
    tips.showTips(pos, score, value);
}
