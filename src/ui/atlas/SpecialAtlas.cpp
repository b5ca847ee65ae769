/*
 * Draws one card from a `DSkin` row and opens the skins window when the card is tapped.
 * `initSpecialAtlas` turns the row id into a fish id, fetches the level and experience, and passes
 * them to `showFishInfo`, which fills in the widgets and ends in `NotUnlocked` for a fish the
 * player does not own. The widgets are looked up once, by whichever of `wake` and
 * `initSpecialAtlas` runs first.
 */
#include "ui/atlas/SpecialAtlas.h"

#include <fmt/format.h>

#include "engine/canvas/Button.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "engine/scene/Node.h"
#include "framework/data/DataManage.h"
#include "framework/data/rows/DFishSkin.h"
#include "framework/data/rows/DSkin.h"
#include "framework/localization/LocalizationConfig.h"
#include "framework/resources/Res.h"
#include "game/record/UserData.h"
#include "game/rules/MyGlobal.h"
#include "ui/atlas/CucolorisMaterial.h"
#include "ui/atlas/FishGrowth.h"
#include "ui/atlas/UIAtlas.h"

REGISTER_COMPONENT(SpecialAtlas);

const CucolorisMaterial& SpecialAtlas::cucolorisMaterial() {
    // Built on first use, then shared by all cards.
    static const CucolorisMaterial material("#712e1b");
    return material;
}

void SpecialAtlas::wake() {
    if (!barExp) bind();
}

void SpecialAtlas::bind() {
    node().child<Button>("ClickBtn").onClick.subscribe(this, [this] { btnCallBack_clickBtn(); });
    // Doubles as the mark that binding is done. Without that check a second `bind` would subscribe
    // the tap again.
    barExp = &node().child<Image>("BarExp");
    expText = &node().child<Label>("ExpText");
    lvlText = &node().child<Label>("LvlText");
    mark = &node().child("Box/Mark");
    highlight = &node().child("Box/Highlight");
    levelBox = &node().child("Box/LevelBox");
    name = &node().child<LocalizationConfig>("Box/LevelBox/Name");
    fishIcon = &node().child<Image>("Box/FishIcon");
    redPoint = &node().child("RedPoint");
    haveSkin = &node().child("HaveSkin");
}

void SpecialAtlas::initSpecialAtlas(int id) {
    // A card folded away has not woken yet.
    if (!barExp) bind();
    specialFishId = id;
    const DSkin& row = DataManage::row<DSkin>(id);
    // Must be set before drawing: `showFishInfo` takes the skins, the icon, the highlight and the
    // lock state from `fishId`, not from `row`.
    fishId = row.preId;
    const FishGrowth growth = FishGrowth::checked(fishId);
    showFishInfo(row, growth.level, growth.exp);
}

void SpecialAtlas::showFishInfo(const DSkin& row, int curLvl, int curExp) {
    UserData& user = UserData::Manage();
    const int need = MyGlobal::getAtlasReward(nullptr, curLvl, &row).needExp;
    lvlText->setText(std::to_string(curLvl));
    // 30 of 120 fills a quarter of the bar. A need of 0 or less gives a full bar and avoids
    // dividing by zero.
    barExp->setFillAmount(need > 0 ? static_cast<float>(curExp) / static_cast<float>(need) : 1.0f);
    expText->setText(fmt::format("{}/{}", curExp, need));
    const DFishSkin* skins = MyGlobal::getDFishSkin(fishId);
    haveSkin->setActive(skins && skins->getSkinNumber() > 1);
    fishIcon->setPicture(Res::getFishCardIcon(fmt::format("{}_{}", fishId, user.getUseSkinIdForFishId(fishId))));
    name->SetKey(row.name);
    highlight->setActive(fishId == user.currentRoleId());
    if (!user.getFishIsUnlocking(fishId)) {
        NotUnlocked();
        return;
    }
    // Cards are reused, so this one may last have shown a locked fish; the cover and the
    // silhouette have to be taken off again.
    mark->setActive(false);
    CucolorisMaterial::clear(*fishIcon);
    redPoint->setActive(curExp <= 0);
    levelBox->setActive(true);
}

void SpecialAtlas::NotUnlocked() {
    levelBox->setActive(false);
    redPoint->setActive(false);
    cucolorisMaterial().applyTo(*fishIcon);
    mark->setActive(true);
}

void SpecialAtlas::btnCallBack_clickBtn() {
    UIAtlas::openFishSkin(fishId);
}
