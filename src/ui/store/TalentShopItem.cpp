/*
 * Fills one talent row from the record and the talent table, then changes it in steps while a new
 * grant is shown. setData comes first, since it stores the id that showLevel looks up. For an
 * arrival it shows the old level with the effects off; playArrival then lights one effect, and
 * showLevel swaps in the current level.
 */
#include "ui/store/TalentShopItem.h"

#include <fmt/format.h>

#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "engine/scene/Node.h"
#include "framework/data/DataManage.h"
#include "framework/data/rows/DTalent.h"
#include "framework/localization/LocalizationConfig.h"
#include "framework/resources/Res.h"
#include "framework/sound/SoundManager.h"
#include "framework/sound/SoundName.h"
#include "game/record/UserData.h"

REGISTER_COMPONENT(TalentShopItem);

namespace {

constexpr const char* qualityEffects[] = {"Eff/shengji_lan", "Eff/shengji_zi", "Eff/shengji_cheng"};

}  // namespace

std::string TalentShopItem::valueText(int type, float value) {
    switch (type) {
        case 3:
        case 4: return fmt::format("{:g}%", value);
        case 6: return fmt::format("{:.1f}", value);
        case 1:
        case 2:
        case 5: return fmt::format("{:g}", value);
        default: return {};
    }
}

void TalentShopItem::setData(int id, bool levelBeforeGain) {
    talentId_ = id;
    const DTalent& talent = DataManage::row<DTalent>(id);
    UserData& user = UserData::Manage();
    UDTalent& entry = user.getTalentData(id);
    // An old record may hold a value with no level: give it the level its value is worth.
    if (entry.talentValue > 0 && entry.talentLevel == 0 && talent.basics > 0) {
        // The cast drops the fraction: a value of 25 with basics 10 gives 2 + 1, so level 3.
        const int level = static_cast<int>(entry.talentValue / static_cast<float>(talent.basics)) + 1;
        user.setTalentData(id, entry.talentValue, level);
    }
    node().child<Image>("Icon").setPicture(Res::getTalentIcon(id));
    node().child<LocalizationConfig>("Name").SetKey(talent.name);
    node()
        .child<LocalizationConfig>("TalentContent")
        .SetKey(talent.textui, {valueText(talent.type, entry.talentValue)});
    // talentAddValue counts levels here: at level 7 after a gain of 2 the row reads Lv5 until
    // showLevel.
    const int level = levelBeforeGain ? entry.talentLevel - entry.talentAddValue : entry.talentLevel;
    node().child<Label>("Level").setText(fmt::format("Lv{}", level));
    // The store's level pop shrinks this label, so a reused row starts again at full size.
    node().child("Level").setLocalScale(1);
    for (const char* effect : qualityEffects) node().child(effect).setActive(false);
}

void TalentShopItem::playArrival(int quality) {
    // The quality is an index into qualityEffects; outside 0 to 2 all three stay off.
    for (int i = 0; i < 3; ++i) node().child(qualityEffects[i]).setActive(i == quality);
    SoundManager::Manage().playEffect(SoundName::TalentEff);
}

void TalentShopItem::showLevel() {
    node().child<Label>("Level").setText(fmt::format("Lv{}", UserData::Manage().getTalentData(talentId_).talentLevel));
}
