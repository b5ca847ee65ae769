/*
 * Draws one fish card of the atlas. InitAtlas binds the children once, gets the level and
 * experience from FishGrowth, which may raise the stored level on the way, and passes them to
 * showFishInfo, which fills the card and then chooses the owned or the silhouette look. The static
 * band helpers also serve HandbookFish, so a change to them shows in the handbook too.
 */
#include "ui/atlas/AtlasItem.h"

#include <fmt/format.h>

#include "engine/canvas/Button.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "engine/scene/Node.h"
#include "framework/data/DataManage.h"
#include "framework/data/rows/DFish.h"
#include "framework/data/rows/DFishSkin.h"
#include "framework/localization/LocalizationConfig.h"
#include "framework/localization/LocalizationHelper.h"
#include "framework/resources/Res.h"
#include "game/record/Entries.h"
#include "game/record/UserData.h"
#include "game/rules/MyGlobal.h"
#include "ui/atlas/CucolorisMaterial.h"
#include "ui/atlas/FishGrowth.h"
#include "ui/atlas/UIAtlas.h"

REGISTER_COMPONENT(AtlasItem);

namespace {

/// The levels at which the four reward bands end.
constexpr int bandEnds[] = {5, 10, 15, 20};

}  // namespace

const CucolorisMaterial& AtlasItem::cucolorisMaterial() {
    static const CucolorisMaterial material("#133f70");
    return material;
}

// The bands are tried from the lowest, so the first end that is not below the level wins: 5 gives
// 0, 6 gives 1, and 17 passes 5, 10 and 15 to give 3. Level 21 passes every end and falls back to
// 0.
int AtlasItem::getBarIndex(int level) {
    if (level <= bandEnds[0]) return 0;
    for (int band = 1; band < static_cast<int>(std::size(bandEnds)); ++band) {
        if (level <= bandEnds[band]) return band;
    }
    return 0;
}

// Lower bands are asked as well, since a reward earned earlier may still be unclaimed: at level 12
// the bands 0, 1 and 2 are checked.
bool AtlasItem::isHaveBoxCanGet(int id) {
    const UserData& user = UserData::Manage();
    const int band = getBarIndex(user.getFishLevel(id));
    for (int index = 0; index <= band; ++index) {
        if (user.getFishRewardIsGet(id, index) == UDFish::Claimable) return true;
    }
    return false;
}

// Fish 7 shown as "Carp" gives "Lv.07[Carp]", fish 12 gives "Lv.12[Carp]".
std::string AtlasItem::lastName(int fishId, const std::string& shownName) {
    return fmt::format("Lv.{}{}[{}]", fishId <= 9 ? "0" : "", fishId, shownName);
}

// Runs once per card: InitAtlas takes a filled barExp as the sign that it is done, and a second
// run would repeat the subscriptions. The plain pointers kept here need the children to live as
// long as the card.
void AtlasItem::bind() {
    node().child<Button>("ClickBtn").onClick.subscribe(this, [this] { btnCallBack_clickBtn(); });
    barExp = &node().child<Image>("BarFloor/BarExp");
    expText = &node().child<Label>("BarFloor/ExpText");
    lvlText = &node().child<Label>("LvlIcon/LvlText");
    haveSkin = &node().child("HaveSkin");
    mark = &node().child("Box/Mark");
    highlight = &node().child("Box/Highlight");
    levelBox = &node().child("Box/LevelBox");
    name = &node().child<LocalizationConfig>("Box/LevelBox/Name");
    lastNameText = &node().child<Label>("Box/LevelBox/LastName");
    fishIcon = &node().child<Image>("Box/FishIcon");
    redPoint = &node().child("RedPoint");
    // The name the player sees is a copy; it follows a change of language as the hidden original does.
    LocalizationHelper::OnLanguage.subscribe(this, [this](Language, std::string_view language) {
        // InitAtlas binds before it sets the id, and with id 0 there is no fish row to look up.
        if (fishId != 0) showLastName(language);
    });
}

void AtlasItem::showLastName(std::string_view language) {
    const auto& lookup = LocalizationHelper::GetLocalizationText();
    // The name is looked up for the new language directly, as the hidden label may not have
    // changed yet when this handler runs. Its text is only the fallback for a lookup that is not
    // set or finds nothing.
    std::string shown = lookup ? lookup(DataManage::row<DFish>(fishId).name, language) : std::string();
    if (shown.empty()) shown = node().child<Label>("Box/LevelBox/Name").text();
    lastNameText->setText(lastName(fishId, shown));
}

void AtlasItem::InitAtlas(int id) {
    if (!barExp) bind();
    // showFishInfo reads this member, not the row's id, so it has to be set before the call.
    fishId = id;
    const DFish& row = DataManage::row<DFish>(id);
    const FishGrowth growth = FishGrowth::checked(id);
    showFishInfo(row, growth.level, growth.exp);
}

void AtlasItem::showFishInfo(const DFish& row, int curLvl, int curExp) {
    UserData& user = UserData::Manage();
    const int need = MyGlobal::getAtlasReward(&row, curLvl).needExp;
    lvlText->setText(std::to_string(curLvl));
    // Experience 30 of 120 fills a quarter of the bar. When nothing more is needed the bar is
    // full, which also avoids dividing by zero.
    barExp->setFillAmount(need > 0 ? static_cast<float>(curExp) / static_cast<float>(need) : 1.0f);
    expText->setText(fmt::format("{}/{}", curExp, need));

    const DFishSkin* skins = MyGlobal::getDFishSkin(fishId);
    haveSkin->setActive(skins && skins->getSkinNumber() > 1);
    fishIcon->setPicture(Res::getFishCardIcon(fmt::format("{}_{}", fishId, user.getUseSkinIdForFishId(fishId))));
    // The key goes in first, because the next line copies the text this label then shows.
    name->SetKey(row.name);
    lastNameText->setText(lastName(fishId, node().child<Label>("Box/LevelBox/Name").text()));
    highlight->setActive(fishId == user.currentRoleId());

    const bool owned = user.getFishIsUnlocking(fishId);
    mark->setActive(!owned);
    levelBox->setActive(owned);
    if (owned) {
        // The flat look and the colour stay on the image, so a card once drawn as a silhouette has
        // to be reset when its fish is owned.
        CucolorisMaterial::clear(*fishIcon);
        redPoint->setActive(isHaveBoxCanGet(fishId));
    } else {
        redPoint->setActive(false);
        cucolorisMaterial().applyTo(*fishIcon);
    }
}

void AtlasItem::btnCallBack_clickBtn() {
    UIAtlas::openFishSkin(fishId);
}
