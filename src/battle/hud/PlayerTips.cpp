/*
 * Shows one pooled battle text: the kind picks a localization key, a scale and whether the value
 * is filled in, then a tween lifts the text and parks it at the end. Game over and the hide event
 * park it early through the same path, which kills the tween first.
 */
#include "battle/hud/PlayerTips.h"

#include <fmt/format.h>

#include "engine/core/Random.h"
#include "engine/scene/Node.h"
#include "framework/core/MyTools.h"
#include "framework/events/GameEvents.h"
#include "framework/localization/LocalizationConfig.h"
#include "game/record/UserData.h"

REGISTER_COMPONENT(PlayerTips);

namespace {

struct TipText {
    const char* key;
    bool withValue;
    float scale;
};

TipText tipText(int type) {
    switch (type) {
        case PlayerTips::Eat: return {"ui_battle_18", true, 1.5f};
        case PlayerTips::LevelUp: return {"ui_battle_10", false, 2};
        case PlayerTips::Hurt: return {"ui_battle_19", true, 1.5f};
        case PlayerTips::Evolved:
            // The text depends on the recorded number of games played: exactly 1 picks a key of
            // its own.
            return {UserData::Manage().playGameNumber() == 1 ? "ui_battle_12" : "ui_battle_11", false, 2};
        default: throw Fault(fmt::format("there is no floating battle text of kind {}", type));
    }
}

}  // namespace

void PlayerTips::wake() {
    GameEvents::OnGameOver.subscribe(this, &PlayerTips::park);
    GameEvents::OnHideBattleTips.subscribe(this, &PlayerTips::park);
}

void PlayerTips::showTips(Vec3 showPos, int type, const std::string& value) {
    const TipText text = tipText(type);
    // Without a main canvas the world point is used as it is, with the same raise.
    tipsPosition_ = (MyTools::MainCanvas ? MyTools::worldToUi(showPos) : showPos) + Vec3(0, startRaise, 0);
    if (LocalizationConfig* label = node().tryGet<LocalizationConfig>()) {
        if (text.withValue)
            label->SetKey(text.key, {value});
        else
            label->SetKey(text.key);
    }
    node().setLocalScale(text.scale);
    node().setLocalPosition(tipsPosition_);
    node().setActive(true);
    // A tween left from an earlier showing would otherwise go on moving this text and park it too
    // soon.
    rise_.kill();
    // The upper end is left out, so the rise is 150 to 199 and the text ends 350 to 399 units
    // above its point.
    const float rise = static_cast<float>(Random::range(riseLow, riseHigh));
    rise_ = Tween::localMove(node(), Axis::Y, tipsPosition_.y + rise, riseSeconds).onComplete([this] { park(); });
}

void PlayerTips::park() {
    if (!node().activeSelf()) return;
    rise_.kill();
    if (LocalizationConfig* label = node().tryGet<LocalizationConfig>()) label->SetKey("");
    tipsPosition_ = Vec3(0);
    SetActive(false);
}
