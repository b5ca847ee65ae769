/*
 * Offers three talents, each with a quality, and pays out the one the player picks, plain or
 * doubled. show brings back an unpaid set from the record or has refreshTalent draw a new one;
 * both fill useArray slot by slot, which showChoice and choose read. A pick only sets
 * curChoiceTalent; grant checks it, and applyGrant pays, closes and hands on to afterGrant.
 * openBuyTalent is 2 while a set awaits its pick and 0 once paid, so closing without a pick keeps
 * the offer.
 */
#include "ui/store/UISelectTalent.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "engine/core/Random.h"
#include "engine/scene/Node.h"
#include "framework/data/Cell.h"
#include "framework/data/DataManage.h"
#include "framework/events/GameEvents.h"
#include "framework/localization/LocalizationConfig.h"
#include "framework/resources/Res.h"
#include "framework/windows/WindowManage.h"
#include "game/GameConfig.h"
#include "game/record/UserData.h"
#include "game/rules/MyGlobal.h"
#include "game/tutorial/GuideManage.h"
#include "services/adverts/AfterVideo.h"
#include "ui/store/UIFishStore.h"

REGISTER_COMPONENT(UISelectTalent);

namespace {

/// The first set of the talent lesson: fixed, so the lesson can talk about it.
constexpr std::array<std::pair<int, int>, UISelectTalent::choices> lessonSet{
    {{2, UISelectTalent::Blue}, {1, UISelectTalent::Purple}, {3, UISelectTalent::Blue}}};

// Slots count from 0, the nodes from 1: slot 0 is Item_1.
std::string itemPath(int slot, std::string_view part) {
    return fmt::format("Window/Content/Item_{}/{}", slot + 1, part);
}

float numberOf(const DTalent& talent, int quality) {
    return parseFloat(MyGlobal::getTalentLvlValue(talent, quality));
}

}  // namespace

// Rolls run from 0 to 99, so gold's chance in per cent is goldBelow and purple's is purpleBelow -
// goldBelow. Gold has to be tested first, or its rolls would pass as purple.
int UISelectTalent::qualityOfRoll(int roll) {
    if (roll < goldBelow) return Gold;
    if (roll < purpleBelow) return Purple;
    return Blue;
}

// An authored -5 for slowingTalent adds 0.5, or 1 doubled; for another talent 5 adds 5, or 10.
float UISelectTalent::valueGain(int talentId, float number, bool doubled) {
    const float times = doubled ? 2.0f : 1.0f;
    // The slowing talent's numbers are authored negative and subtracted, so its value grows all the same.
    return talentId == slowingTalent ? -number * 0.1f * times : number * times;
}

int UISelectTalent::levelGain(int quality, bool doubled) {
    return MyGlobal::getAddLevel(quality) * (doubled ? 2 : 1);
}

// Only for reading: goldValueType is shown divided by goldTalentHour, while applyGrant pays from
// the undivided number.
std::string UISelectTalent::shownValue(const DTalent& talent, int quality) {
    std::string number = MyGlobal::getTalentLvlValue(talent, quality);
    if (talent.type != goldValueType) return number;
    return fmt::format("{:g}", parseFloat(number) / goldTalentHour);
}

void UISelectTalent::init() {
    UIWindow::init();
    onClick("Window/LookAd", [this] { reroll(); });
    for (int slot = 0; slot < choices; ++slot) onClick(itemPath(slot, "ClickBtn"), [this, slot] { choose(slot); });
    onClick("RewardPanel/Reward/CloseBtn", [this] { grant(false); });
    onClick("RewardPanel/Reward/GetBtn", [this] { grant(true); });
}

void UISelectTalent::show() {
    if (!isInit()) init();
    thisNumber = rerollsPerOpening;
    lookAdNumber = 0;
    granting_ = false;
    curChoiceTalent = -1;
    node().child<Label>("Window/thisNumber").setText(fmt::format("{}/{}", thisNumber, rerollsPerOpening));
    node().child("Window").setActive(true);
    node().child("RewardPanel").setActive(false);
    showVideoIcons();
    UIWindow::show();
    GameEvents::OnOpenRoad.raise(false);

    UserData& user = UserData::Manage();
    if (user.openBuyTalent() < 2) {
        user.setOpenBuyTalent(2);
        refreshTalent();
        return;
    }
    EntryList<UDOpenTalent>& stored = user.getOpenTalentType();
    // useArray is filled by position, so a stored set counts only if slots 0, 1 and 2 are all
    // there; otherwise a new one is drawn.
    if (stored.size() != choices || !stored.find(0) || !stored.find(1) || !stored.find(2)) {
        refreshTalent();
        return;
    }
    useArray.clear();
    for (int slot = 0; slot < choices; ++slot) {
        const UDOpenTalent& entry = *stored.find(slot);
        const DTalent& talent = DataManage::row<DTalent>(entry.talentId);
        // Only the id and quality are taken from the record; the text is worked out anew from the
        // table.
        useArray.push_back({entry.talentId, entry.quality, shownValue(talent, entry.quality)});
        showChoice(slot);
    }
}

void UISelectTalent::close() {
    if (!IsShow()) return;
    UIWindow::close();
    GameEvents::OnOpenRoad.raise(true);
}

void UISelectTalent::showVideoIcons() {
    const bool noAds = MyGlobal::getIsHaveNoAds();
    for (const char* button : {"Window/LookAd", "RewardPanel/Reward/GetBtn"}) {
        node().child(fmt::format("{}/icon_1", button)).setActive(!noAds);
        node().child(fmt::format("{}/icon_2", button)).setActive(noAds);
    }
}

// randomArray is a bag that outlasts a single set: ids leave it as they are drawn, so a rolled set
// has no duplicates, and a talent does not return until the bag is refilled. The lesson's fixed
// set leaves the bag alone.
void UISelectTalent::refreshTalent() {
    useArray.clear();
    std::vector<std::pair<int, int>> set;
    if (GuideManage::Instance().isAtStep(fixedSetGuide)) {
        set.assign(lessonSet.begin(), lessonSet.end());
    } else {
        // Refilled before drawing, not midway; leftovers are thrown out first, so no id is in the
        // bag twice. refillBelow must be at least choices, or a draw could meet an empty bag.
        if (static_cast<int>(randomArray.size()) < refillBelow) {
            randomArray.clear();
            for (int id = 1; id <= talentCount; ++id) randomArray.push_back(id);
        }
        // After a re-roll one place is purple for sure; the others roll.
        const int surePurple = lookAdNumber > 0 ? Random::range(0, choices) : -1;
        for (int slot = 0; slot < choices; ++slot) {
            const int index = Random::range(0, static_cast<int>(randomArray.size()));
            const int id = randomArray[index];
            randomArray.erase(randomArray.begin() + index);
            // The sure place skips the roll, so it is exactly purple and cannot turn gold.
            set.emplace_back(id, slot == surePurple ? Purple : qualityOfRoll(Random::range(0, 100)));
        }
    }
    UserData& user = UserData::Manage();
    for (int slot = 0; slot < choices; ++slot) {
        const auto [id, quality] = set[slot];
        useArray.push_back({id, quality, shownValue(DataManage::row<DTalent>(id), quality)});
        // Stored at once, so a re-roll also replaces the set that show would bring back.
        user.setOpenTalentType(slot, id, quality);
        showChoice(slot);
    }
}

void UISelectTalent::showChoice(int slot) {
    const SelectData& choice = useArray[slot];
    const DTalent& talent = DataManage::row<DTalent>(choice.talentId);
    node().child<Image>(itemPath(slot, "Bubble/Icon")).setPicture(Res::getTalentIcon(choice.talentId));
    node()
        .child<LocalizationConfig>(itemPath(slot, "TalentName"))
        .SetKey(MyGlobal::getTalentLvlDes(talent, choice.talentLevelIndex));
    node().child<LocalizationConfig>(itemPath(slot, "TalentAdd")).SetKey(talent.text, {choice.talentValue});
    for (int quality = Blue; quality <= Gold; ++quality)
        node().child(itemPath(slot, fmt::format("Quality_{}", quality))).setActive(quality == choice.talentLevelIndex);
}

void UISelectTalent::reroll() {
    if (thisNumber <= 0 || granting_) return;
    afterVideo(this, "talent_reset", [this] {
        --thisNumber;
        // Raised before refreshTalent, which needs it above 0 to place the sure purple.
        ++lookAdNumber;
        node().child<Label>("Window/thisNumber").setText(fmt::format("{}/{}", thisNumber, rerollsPerOpening));
        refreshTalent();
    });
}

void UISelectTalent::choose(int slot) {
    if (slot < 0 || slot >= static_cast<int>(useArray.size())) return;
    curChoiceTalent = slot;
    const SelectData& choice = useArray[slot];
    const DTalent& talent = DataManage::row<DTalent>(choice.talentId);
    node().child("Window").setActive(false);
    node().child("RewardPanel").setActive(true);
    const std::string item = "RewardPanel/Reward/Content/Item/";
    node().child<Image>(item + "Icon").setPicture(Res::getTalentIcon(choice.talentId));
    node().child<LocalizationConfig>(item + "Name").SetKey(MyGlobal::getTalentLvlDes(talent, choice.talentLevelIndex));
    node().child<LocalizationConfig>(item + "TxtAmount").SetKey(talent.text, {choice.talentValue});
    for (int quality = Blue; quality <= Gold; ++quality)
        node().child(fmt::format("{}Quality_{}", item, quality)).setActive(quality == choice.talentLevelIndex);
}

void UISelectTalent::grant(bool doubled) {
    // A second press while the first grant is under way, or its video still plays, gives nothing more.
    if (curChoiceTalent < 0 || granting_ || !IsShow()) return;
    if (!doubled) {
        applyGrant(false);
        return;
    }
    UserData::Manage().Save();
    afterVideo(this, "talent_double", [this] {
        // Tested again because the plain button may have been pressed meanwhile: that grant resets
        // curChoiceTalent to -1 and closes the window.
        if (curChoiceTalent >= 0 && !granting_ && IsShow()) applyGrant(true);
    });
}

void UISelectTalent::applyGrant(bool doubled) {
    // Stays set until the next show, so the events raised below cannot lead to a second payment
    // through grant.
    granting_ = true;
    // A copy, so it holds through the close and the events below, whatever becomes of useArray.
    const SelectData choice = useArray[curChoiceTalent];
    const DTalent& talent = DataManage::row<DTalent>(choice.talentId);
    const float number = numberOf(talent, choice.talentLevelIndex);
    const float times = doubled ? 2.0f : 1.0f;
    UserData& user = UserData::Manage();
    if (choice.talentId <= lastLasting) {
        const float value =
            user.getTalentData(choice.talentId).talentValue + valueGain(choice.talentId, number, doubled);
        // setTalentData gets the new total value but only the levels gained.
        user.setTalentData(choice.talentId, value, levelGain(choice.talentLevelIndex, doubled));
    } else if (choice.talentId == gemTalent) {
        user.addDiamonds(static_cast<int>(number * times), "选择天赋");
    } else {
        // The number is a percentage of income, and the product comes first: an income of 200 with
        // 50 gives 200 * 50 / 100 = 100, while 50 / 100 in whole numbers would be 0.
        user.addCoin(GameConfig::allPerSecondIncome * static_cast<long long>(number * times) / 100);
    }
    user.setOpenBuyTalent(0);
    curChoiceTalent = -1;
    // The lobby's bar comes back as the draw closes; a store that opens next covers it again.
    close();
    GameEvents::OnPerSecondIncomeChange.raise();
    GameEvents::OnTalentChange.raise(choice.talentId);
    afterGrant(choice.talentId, choice.talentLevelIndex);
    // Last, so the pass values afterGrant may set are saved as well.
    user.Save();
}

// A lasting talent goes on to the store, whose close button later tries the lessons and lets the
// pop-up queue go on. The others open no store, so the queue and the pass lesson are dealt with
// here.
void UISelectTalent::afterGrant(int talentId, int quality) {
    if (talentId <= lastLasting) {
        if (UIFishStore* store = WindowManage::Instance().getWindow<UIFishStore>()) store->Show(talentId, quality);
        return;
    }
    // The lobby turns a point of the window into its own, so it gets the icon's place in the world.
    const Vec3 from = node().child(itemPath(choices - 1, "Bubble/Icon")).position();
    GameEvents::OnSendMainFlyImage.raise(talentId, from);
    GameEvents::OnPushRun.raise();
    UserData& user = UserData::Manage();
    if (user.curremtMaxRoleId() == GameConfig::passCheckUnlockLevel && !user.isOpenPassCheckGuide()) {
        user.setLevelToPasscheck(1);
        user.setExpToPasscheck(0);
        GuideManage::Instance().TryDoGuide(passGuide);
    }
}
