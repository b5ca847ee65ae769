/*
 * Fills a rival's plate when a role is bound, then keeps it above that role on the canvas.
 * Segments are recounted from two sides: the role's own level notice, and the shared OnUserAttack
 * event that tells of a new player attack. UpdatePosition relies on the plates' holder calling it
 * every frame, and it also settles whether the plate is visible.
 */
#include "battle/hud/NamePlateEnemy.h"

#include "battle/roles/RoleControl.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "engine/render/Camera.h"
#include "engine/scene/Node.h"
#include "framework/core/MyTools.h"
#include "framework/core/Utils.h"
#include "framework/resources/Res.h"
#include "game/GameConfig.h"

REGISTER_COMPONENT(NamePlateEnemy);

void NamePlateEnemy::bindRole(RoleControl* role) {
    NamePlate::bindRole(role);
    if (!role) return;
    if (Node* life = node().find("Life")) life->setActive(!GameConfig::isPartyHarpoonsModel);
    if (Node* name = node().find("Name")) {
        if (Label* text = name->tryGet<Label>()) text->setText(role->getRoleName());
    }
    if (Node* flag = node().find("Flag")) {
        const int country = role->getRoleCountryIndex();
        // No positive country index, or no picture for it, hides the flag, so a reused plate does
        // not keep the last role's.
        const Picture* picture = country > 0 ? Res::getCountryIcon(country) : nullptr;
        if (Image* icon = flag->tryGet<Image>(); icon && picture) icon->setPicture(picture);
        flag->setActive(picture != nullptr);
    }
    if (GameConfig::isPartyHarpoonsModel && !node().activeSelf()) node().setActive(true);
    OnUserAttack.subscribe(this, &NamePlateEnemy::OnAttack);
}

void NamePlateEnemy::OnLevel() {
    NamePlate::OnLevel();
    OnAttack();
}

void NamePlateEnemy::OnAttack() {
    if (UserAttack() <= 0 || GameConfig::isPartyHarpoonsModel || !role_) return;
    // Integer division drops the remainder: 1000 life against an attack of 300 gives 3 segments.
    SetLifebarGrid(role_->getOriginalMaxBlood() / UserAttack());
}

void NamePlateEnemy::ReviveChange(bool isShow) {
    for (const char* part : {"Name", "Flag"}) {
        if (Node* found = node().find(part)) found->setActive(isShow);
    }
}

void NamePlateEnemy::UpdatePosition() {
    // Must come before the activeSelf check, or a plate hidden at zero life could not return once
    // the role lives again.
    if (GameConfig::isPartyHarpoonsModel && role_) node().setActive(role_->life() > 0 && !role_->isDeath);
    if (!node().activeSelf()) return;
    if (!role_) {
        node().setActive(false);
        return;
    }
    if (!MyTools::MainCanvas) return;
    const Vec3 point =
        Utils::worldPointToUiPoint(role_->node().position(), *MyTools::MainCanvas, MyTools::UICamera.get());
    node().setLocalPosition(point + Vec3(0, raise, 0));
}
