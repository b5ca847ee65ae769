/*
 * Builds resource paths from names and ids and loads what lies there. The template getters go
 * through objectAt and the picture getters through pictureAt, so a change to how either kind is
 * loaded belongs in that one helper. The keep functions instead load whole folders and add the
 * results to the shared static lists. A path here must match the resource folders letter for
 * letter, since a mismatch shows only as a null result.
 */
#include "framework/resources/Res.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Resources.h"
#include "engine/render/Picture.h"
#include "engine/scene/Template.h"

namespace {

const Template* objectAt(const std::string& path) {
    return Template::load(path);
}

const Picture* pictureAt(const std::string& path) {
    return Picture::load(path);
}

// Ids are written without padding, so 7 reads "7" and never "07"; numbered resources must be named
// that way.
std::string number(int value) {
    return std::to_string(value);
}

}  // namespace

// Each call appends one inner list, so keeping the same folder twice stores it twice.
void Res::keepTemplates(const std::string& folder) {
    ResList_GO.push_back(Template::loadFolder(folder));
}

void Res::keepSounds(const std::string& folder) {
    std::vector<const AudioClip*> clips;
    for (const std::string& path : Resources::list(folder, ".wav")) {
        // Clips that do not load are left out, so the inner list can be shorter than the folder,
        // or empty, but it is still added.
        if (const AudioClip* clip = AudioClip::load(path)) clips.push_back(clip);
    }
    ResList_AC.push_back(std::move(clips));
}

// The three table getters differ only in their root folder. They return the path and load nothing.
std::string Res::getDataTablePath(const std::string& name) {
    return "Data/" + name;
}
std::string Res::getDataTablePathB(const std::string& name) {
    return "BData/" + name;
}
std::string Res::getDataTablePathC(const std::string& name) {
    return "CData/" + name;
}
std::string Res::getMapPrefabPath(int mapId) {
    return "Map_" + number(mapId);
}

const Template* Res::getUIWindowPrefab(const std::string& windowName) {
    return objectAt("UIWindow/" + windowName);
}
const Template* Res::getRolesPrefab(const std::string& name) {
    return objectAt("Roles/" + name);
}
// The same template as getRolesPrefab("Role_Horn_Boss"), since it lies among the roles.
const Template* Res::getHornBossPrefab() {
    return objectAt("Roles/Role_Horn_Boss");
}
const Template* Res::getBossPrefab() {
    return objectAt("Boss/Boss");
}
const Template* Res::getDiamondFishPrefab() {
    return objectAt("PropFish/DiamondFish");
}
// The caller passes only the part after the prefix: "A" loads "Monster/Monster_A", while
// "Monster_A" would double it.
const Template* Res::getMonsterPrefab(const std::string& name) {
    return objectAt("Monster/Monster_" + name);
}
const Template* Res::getEnemyPrefab(const std::string& name) {
    return objectAt("Enemy/Enemy_" + name);
}
// No prefix is added here, unlike for monsters, enemies and called fish, so the name must be the
// whole resource name.
const Template* Res::getShoalPrefab(const std::string& name) {
    return objectAt("Shoal/" + name);
}
const Template* Res::getCallFishPrefab(const std::string& name) {
    return objectAt("CallFish/CallFish_" + name);
}
const Template* Res::getFoodPrefab(const std::string& name) {
    return objectAt("Food/" + name);
}
// Obstacles and levels take a complete resource path, with the folder included; nothing is put
// before it.
const Template* Res::getObstaclePrefab(const std::string& path) {
    return objectAt(path);
}
const Template* Res::getLevelPrefab(const std::string& path) {
    return objectAt(path);
}
const Template* Res::getHarpoonsPrefab(const std::string& name) {
    return objectAt("Harpoons/" + name);
}
// The heads lie in a folder below the harpoons: index 2 loads "Harpoons/FishHead/FishHead_2".
const Template* Res::getFishDeathHead(int index) {
    return objectAt("Harpoons/FishHead/FishHead_" + number(index));
}
const Template* Res::getPlayerTipsPrefab() {
    return objectAt("PlayerTips/battleTips");
}
const Template* Res::getFishPrefab(const std::string& /*name*/) {
    return objectAt("FishCards/FishCard");
}
const Template* Res::getBoxPrefab(const std::string& name) {
    return objectAt("Box/" + name);
}
// The three effect getters name their resources differently: "Hit" becomes "Effects/Effects_Hit",
// "UIEffects/UIEff_Hit" or "SceneEffects/Hit".
const Template* Res::getEffectsPrefab(const std::string& name) {
    return objectAt("Effects/Effects_" + name);
}
const Template* Res::getUiEffectsPrefab(const std::string& name) {
    return objectAt("UIEffects/UIEff_" + name);
}
const Template* Res::getSceneEffectsPrefab(const std::string& name) {
    return objectAt("SceneEffects/" + name);
}
const Template* Res::getFloatTextPrefab(const std::string& name) {
    return objectAt("FloatText/Float_" + name);
}
// The frame's template; getHeadFrameIcon loads the picture for a frame id from another folder,
// "FrameIcon".
const Template* Res::getHeadFramePre(int frameId) {
    return objectAt("HeadFrame/" + number(frameId));
}
// Headdresses, pendants and trails have a folder each, so the same number names a different
// template in each getter.
const Template* Res::getHeaddressPrefab(int adornId) {
    return objectAt("Adorn/Headdress/" + number(adornId));
}
const Template* Res::getPendantPrefab(int adornId) {
    return objectAt("Adorn/Pendant/" + number(adornId));
}
const Template* Res::getTrailingPrefab(int adornId) {
    return objectAt("Adorn/Trailing/" + number(adornId));
}

const Picture* Res::getUiSprite(const std::string& name) {
    return pictureAt("UI/ui_" + name);
}
const Picture* Res::getShopDiamondIcon(const std::string& name) {
    return pictureAt("UI/ShopDiamond/" + name);
}
const Picture* Res::getHornIcon(int hornId) {
    return pictureAt("HornIcon/" + number(hornId));
}
const Picture* Res::getRankIcon(int rank) {
    return pictureAt("Rank/Rank_" + number(rank));
}
const Picture* Res::getCountryIcon(int countryId) {
    return pictureAt("Country/" + number(countryId));
}
const Picture* Res::getFestivalIcon(const std::string& name) {
    return pictureAt("Festival/" + name);
}
const Picture* Res::getSegmentIcon(int segment) {
    return pictureAt("Segment/Segment_" + number(segment));
}
// The argument's type picks the folder: the string "3" loads "FishCards/Card_3", the integer 3
// loads "FishCard/Card_3".
const Picture* Res::getFishCardIcon(const std::string& look) {
    return pictureAt("FishCards/Card_" + look);
}
const Picture* Res::getFishCardIcon(int index) {
    return pictureAt("FishCard/Card_" + number(index));
}
const Picture* Res::getFishIcon(const std::string& fishKey) {
    return pictureAt("FishIcons/Fish_" + fishKey);
}
const Picture* Res::getHeadInfoIcon(int avatarId, bool isRealPerson) {
    return pictureAt(headInfoIconPath(avatarId, isRealPerson));
}
const Picture* Res::getHeadFrameIcon(int frameId) {
    return pictureAt("FrameIcon/" + number(frameId));
}
const Picture* Res::getTalentIcon(int talentId, int /*quality*/) {
    return pictureAt("Talent/Talent_" + number(talentId));
}
const Picture* Res::getMoneyIcon(int iconId) {
    return pictureAt(moneyIconPath(iconId));
}
// Reward and party prop pictures are kept apart: item 7 is "RewardIcon/7" here but "Item/7" in
// GetPartyPropIcon.
const Picture* Res::GetRewardIcon(int itemId) {
    return pictureAt("RewardIcon/" + number(itemId));
}
// Despite the name this returns the loaded picture, not its path; the same holds for the adornment
// getters below.
const Picture* Res::GetPassCheckPath(int id) {
    return pictureAt("PassCheck/" + number(id));
}
// Icons lie directly in "Adorn", while nests and backgrounds have subfolders, so one number can
// name three pictures.
const Picture* Res::GetAdornIconPath(int adornIcon) {
    return pictureAt("Adorn/" + number(adornIcon));
}
const Picture* Res::getAdornNestPath(int id) {
    return pictureAt("Adorn/Nest/" + number(id));
}
const Picture* Res::getAdornBgPath(int id) {
    return pictureAt("Adorn/Bg/" + number(id));
}
const Picture* Res::GetPartyPropIcon(int itemId) {
    return pictureAt("Item/" + number(itemId));
}

// A new icon kind needs its own case, or it shows as gold without any sign of a mistake.
std::string Res::moneyIconPath(int iconId) {
    switch (iconId) {
        case 10: return "Money/p_gem";
        case 11: return "Money/p_exp";
        case 12: return "Money/p_candy";
        case 13: return "Money/p_zz";
        default: return "Money/p_gold";
    }
}

std::string Res::headInfoIconPath(int avatarId, bool isRealPerson) {
    // The brackets matter: + binds tighter than ?:, so without them a real person's path would
    // lose its number. Avatar 5 gives "HeadInfo/RealPerson/5" or "HeadInfo/5".
    return (isRealPerson ? "HeadInfo/RealPerson/" : "HeadInfo/") + number(avatarId);
}
