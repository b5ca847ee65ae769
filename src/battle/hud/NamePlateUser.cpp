/*
 * Feeds the player's plate from the role's experience and level notices. A level change also
 * publishes the player's base attack through setUserAttack, which is what makes enemy plates
 * recount their segments.
 */
#include "battle/hud/NamePlateUser.h"

#include "battle/roles/RoleControl.h"
#include "engine/canvas/Image.h"
#include "engine/scene/Node.h"
#include "game/GameConfig.h"

REGISTER_COMPONENT(NamePlateUser);

void NamePlateUser::bindRole(RoleControl* role) {
    if (!role) {
        unbind();
        role_ = nullptr;
        node().setActive(false);
        return;
    }
    NamePlate::bindRole(role);
    role->OnExp.subscribe(this, &NamePlateUser::OnExp);
    OnExp();
}

void NamePlateUser::OnExp() {
    if (!role_) return;
    Node* bar = node().find("Exp/Bar");
    Image* fill = bar ? bar->tryGet<Image>() : nullptr;
    if (!fill) return;
    const bool survival = GameConfig::gameType == MatchType::Survival;
    const float needed = role_->NedExp();
    // Survival, or a level that needs no experience, shows an empty bar and avoids dividing by
    // zero; 30 of 120 fills 0.25.
    fill->setFillAmount(survival || needed <= 0 ? 0 : role_->exp() / needed);
}

void NamePlateUser::OnLevel() {
    NamePlate::OnLevel();
    if (!role_) return;
    const int attack = role_->originalActack();
    SetLifebarGrid(attack > 0 ? role_->getOriginalMaxBlood() / attack : 0);
    setUserAttack(attack);
}
