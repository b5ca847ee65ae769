/*
 * Runs the merge board: it lays out the nests of the current gear, puts bought fish into them, and
 * turns presses and releases into moving, swapping, merging and selling cards. composeItemArray
 * holds the slots in play, while the nest records in UserData outlast them; place() and empty()
 * change both together, and initCompose() rebuilds the slots from the records. A press hides the
 * source card and shows dragItem instead, update() makes that follow the pointer, and
 * DoPointerUp() settles the result. Offer windows answer later with a slot index, which the
 * callbacks check again because the nest may have been taken.
 */
#include "ui/collection/ComposeUnit.h"

#include <fmt/format.h>
#include <algorithm>

#include "engine/canvas/Button.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "engine/core/Random.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Node.h"
#include "framework/core/MyTools.h"
#include "framework/data/DataManage.h"
#include "framework/data/rows/DFish.h"
#include "framework/events/GameEvents.h"
#include "framework/resources/Res.h"
#include "framework/sound/SoundManager.h"
#include "framework/sound/SoundName.h"
#include "framework/windows/WindowManage.h"
#include "game/GameConfig.h"
#include "game/Screens.h"
#include "game/record/UserAdorn.h"
#include "game/record/UserData.h"
#include "game/rules/FishPrice.h"
#include "game/rules/MatchType.h"
#include "game/rules/MyGlobal.h"
#include "services/analytics/MyAnalytic.h"
#include "ui/collection/ComposeItem.h"
#include "ui/collection/UIComposeDouble.h"
#include "ui/collection/UINewFishAndNest.h"
#include "ui/collection/UIRareFishBox.h"
#include "ui/lobby/UIEffectsManage.h"
#include "ui/popups/UIFreeUpgrade.h"
#include "ui/popups/UIReward.h"

REGISTER_COMPONENT(ComposeUnit);

namespace {

constexpr int recordForStoreBadge = 6;
constexpr int lastPassFish = 12;  // Reaching it starts the pass over.
constexpr float mergeEffectSeconds = 2;
constexpr float returnSeconds = 0.1f;  // A refused card glides home this fast.
constexpr int tutorialFish = 2;
// The upgrade offer comes for the sixth level below the record, a quarter of the time.
constexpr int upgradeOfferBelowRecord = 6;
constexpr int upgradeOfferPercent = 25;

// Also serves as the top fish level in merge(), which holds as long as the ids in DFish run from 1
// without gaps.
int fishCount() {
    return DataManage::Instance().getDataCount("DFish");
}

const DFish* fishRow(int fishId) {
    return DataManage::Instance().getData<DFish>(fishId);
}

void playSound(const char* name) {
    SoundManager::Manage().playEffect(name);
}

}  // namespace

void ComposeUnit::wake() {
    dragItem = &node().child<ComposeItem>("DragItem");
    dragItem->node().setActive(false);
    recovery_ = &node().child("BottomPanel/RecoveryBtn");
    for (Node* layout : node().child("Compose").children()) composeModular.push_back(layout);
    buyLevel_ = &node().child<Label>("BottomPanel/BuyBtn/Level/Text");
    buyCost_ = &node().child<Label>("BottomPanel/BuyBtn/Cost");
    fishIcon_ = &node().child<Image>("BottomPanel/BuyBtn/Fish");
    buyHide_ = &node().child("BottomPanel/BuyBtn/Hide");
    // The store button is the board's own, or the lobby's beside it.
    fishStoreTips_ = node().find("BottomPanel/ShopBtn/Tips");
    if (!fishStoreTips_) fishStoreTips_ = node().find("../BottomPanel/ShopBtn/Tips");
    node().child<Button>("BottomPanel/BuyBtn").onClick.subscribe(this, [this] { buyFish(); });

    UserData::Manage().OnMoneyChange.subscribe(this,
                                               [this](const BigInt& gold) { buyHide_->setActive(gold < curBuyCost); });
    GameEvents::OnRareBoxReward.subscribe(this, &ComposeUnit::OnRareBoxReward);
    GameEvents::OnSpecialBoxReward.subscribe(this, &ComposeUnit::OnSpecialBoxReward);
    GameEvents::OnSendHaveNest.subscribe(this, [this] {
        GameConfig::isHaveMoreNest = hasFreeSlot();
        if (!GameConfig::isHaveMoreNest) MyTools::sendGaomeTips("ui_Prompt_5");
    });
    GameEvents::OnAddFishForStore.subscribe(this, [this](int fishId) {
        // A fish from the store leaves the slot kept for a fish still waiting on the upgrade offer.
        if (ComposeItem* slot = freeSlot(true)) place(*slot, fishId, 0);
        setBuyData();
    });
    GameEvents::OnTalentChange.subscribe(this, [this](int index) {
        if (index == 3) setBuyData();
    });
    // The new layout is taken first, so that waiting boxes can go into the nests it adds and the
    // task is given the new number of slots.
    GameEvents::OnGetNewFishNest.subscribe(this, [this] {
        useGearSlots();
        newFishTips = false;
        isCanTipsToRubbish = true;
        placeWaitingBoxes();
        MyGlobal::setTaskProgress(6, static_cast<int>(composeItemArray.size()));
    });
    openCriticalOffer = [this](int level, int index) {
        WindowManage::Instance().getWindow<UIComposeDouble>()->Show(
            level, index,
            [this](bool accepted, int fishId, int slot) { DoubleComposeCallBack(accepted, fishId, slot); });
    };
    openNewFish = [](bool nestGained) { WindowManage::Instance().getWindow<UINewFishAndNest>()->Show(nestGained); };
    openRareBox = [](int slot) { WindowManage::Instance().getWindow<UIRareFishBox>()->Show(slot); };
    openFastGold = [] { WindowManage::Instance().getWindow<UIReward>()->Show(UIReward::FreeGold); };
    openFreeUpgrade = [this](int level, int index) {
        WindowManage::Instance().getWindow<UIFreeUpgrade>()->Show(
            level, index, [this, level](bool upgraded, int slot) { FreeUpgradeCallBack(upgraded, level, slot); });
    };
    UINewFishAndNest::openReward = [](int popupId) { WindowManage::Instance().getWindow<UIReward>()->Show(popupId); };
    // A window over the lobby takes the board's touches; a drag under way goes back when it ends.
    GameEvents::OnOpenRoad.subscribe(this, [this](bool open) { coveredByWindow_ = !open; });
    GameEvents::OnChangeNest.subscribe(this, [this](int skin) { setNestSkin(skin); });
    // The slots redraw their own cards; the buy button shows the offered fish in its skin.
    GameEvents::OnFishSkinChange.subscribe(this, [this](int fishId) {
        if (fishId == curBuyFishId) showBuyCard();
    });
    LobbyBoard::install(this);
}

// Covers the layouts of all gears, not just the one in play, so a later change of gear shows the
// same skin.
void ComposeUnit::setNestSkin(int skin) {
    for (const auto& [g, list] : composeToshowDic) {
        for (ComposeItem* slot : list) slot->setNestSkin(skin);
    }
}

void ComposeUnit::onDestroy() {
    // A board that has already been replaced must not remove its successor.
    if (LobbyBoard::current() == this) LobbyBoard::install(nullptr);
    if (UserData::Manage().isLoaded()) UserData::Manage().OnMoneyChange.unsubscribe(this);
}

// Brings the stored gear into the range of layouts that exist: with three layouts, 0 gives 1 and 4
// gives 3. At least one layout is needed, since std::clamp requires the lower bound not to exceed
// the upper.
int ComposeUnit::gear() const {
    const int stored = UserData::Manage().fishNestGear();
    return std::clamp(stored, 1, static_cast<int>(composeModular.size()));
}

// Slots are the children named "0", "1" and so on, and the first missing number ends the layout.
// Child "0" gets composeId 1, in each layout alike, so a nest record belongs to a position rather
// than to one gear. Layouts are keyed from 1 to match gear(). clear() resets the cards but leaves
// the records alone.
void ComposeUnit::buildSlots() {
    composeToshowDic.clear();
    for (size_t g = 0; g < composeModular.size(); ++g) {
        std::vector<ComposeItem*> list;
        for (int k = 0;; ++k) {
            Node* slotNode = composeModular[g]->find(std::to_string(k));
            if (!slotNode) break;
            auto& slot = slotNode->get<ComposeItem>();
            slot.composeId = k + 1;
            slot.clear();
            list.push_back(&slot);
        }
        composeToshowDic[static_cast<int>(g) + 1] = std::move(list);
    }
}

void ComposeUnit::initCompose() {
    // Slots held from the last show go back to their records before anything is reset, so a widening whose notice
    // was never answered loses no fish.
    if (!composeItemArray.empty() && composeItemArray.size() != composeToshowDic[gear()].size()) {
        for (ComposeItem* slot : composeItemArray) {
            UserData::Manage().setFishNestUseFish(slot->composeId, slot->isUseing ? slot->fishId() : 0,
                                                  slot->isUseing ? slot->incomeTimer : 0);
        }
    }
    putBack();
    buildSlots();
    setNestSkin(UserAdorn::Manage().curUseNestAdornId());
    dragItem->clear();
    setBuyData();
    // Must come before useGearSlots(). buildSlots() has just cleared these slots, so if the gear
    // had changed, the old list would be written back as empty nests and wipe the fish from the
    // records.
    composeItemArray.clear();
    useGearSlots();
    // Special boxes granted while the lobby was away still wait for a free nest.
    rareBoxNumer = 0;
    newFishTips = false;
    isCanTipsToRubbish = true;
    otherCauseUseIndex = -1;
    doubleUseIndex = -1;
    showStoreBadge();
}

// A differing slot count is how a change of gear is noticed. The old slots are then saved and
// cleared before the new layout loads the records: fish 5 with count 2 in slot 3 turns up in slot
// 3 of the new layout, still with count 2. When the gear is unchanged, slots already in use are
// skipped, so running counts and closed boxes are not disturbed.
void ComposeUnit::useGearSlots() {
    UserData& user = UserData::Manage();
    const int g = gear();
    if (!composeItemArray.empty() && composeItemArray.size() != composeToshowDic[g].size()) {
        for (ComposeItem* slot : composeItemArray) {
            user.setFishNestUseFish(slot->composeId, slot->isUseing ? slot->fishId() : 0,
                                    slot->isUseing ? slot->incomeTimer : 0);
            slot->clear();
        }
    }
    composeItemArray = composeToshowDic[g];
    for (size_t i = 0; i < composeModular.size(); ++i) composeModular[i]->setActive(static_cast<int>(i) + 1 == g);
    for (ComposeItem* slot : composeItemArray) {
        const UDNest& nest = user.getFishNestUseFish(slot->composeId);
        if (nest.useFishId > 0 && !slot->isUseing) slot->addFish(nest.useFishId, nest.countTime);
    }
    boxesAfterMatch();
    GameEvents::OnPerSecondIncomeChange.raise();
}

// Offers the highest fish the player can pay for, stepping down from a start level. A record of 10
// starts at 6; if 6 and 5 cost too much and 4 does not, 4 is offered. When nothing is affordable
// the level falls to 0, fish 1 is offered all the same, and the button is covered.
void ComposeUnit::setBuyData() {
    UserData& user = UserData::Manage();
    const auto price = [](int fishId) { return FishPrice::gold(fishId); };
    const int record = user.curremtMaxRoleId();
    int level = record > 6 ? record - 4 : MyGlobal::getGoldBuyFishId(record);
    while (level > 0 && user.money() < price(level)) --level;
    curBuyFishId = std::max(level, 1);
    curBuyCost = price(curBuyFishId);
    buyLevel_->setText(fmt::format("Lv.{}", curBuyFishId));
    buyCost_->setText(MyTools::GetUnitText(curBuyCost, 4));
    showBuyCard();
    buyHide_->setActive(user.money() < curBuyCost);
}

void ComposeUnit::showBuyCard() {
    fishIcon_->setPicture(Res::getFishCardIcon(MyGlobal::getFishSkinCardId(curBuyFishId)));
}

// A nest is looked for before the gold is checked, so a full board costs nothing and opens no gold
// offer.
void ComposeUnit::buyFish() {
    UserData& user = UserData::Manage();
    ComposeItem* slot = freeSlot(false);
    if (!slot) {
        MyTools::sendGaomeTips("ui_Prompt_5");
        return;
    }
    if (user.money() < curBuyCost) {
        if (user.dailyFastBuyGoldNumber() > 0 && openFastGold) {
            GameConfig::dailyFastBuyCost = curBuyCost;
            openFastGold();
        } else {
            MyTools::sendGaomeTips("ui_moeny_no");
        }
        return;
    }
    const int level = curBuyFishId;
    // The gold is taken before the upgrade offer is shown. With a record of 10 and a level 4
    // bought, the offer may open; the fish is then placed by FreeUpgradeCallBack(), and until that
    // runs otherCausePrice keeps the amount for a refund. The daily count drops when the offer
    // opens, whatever the answer.
    user.consumeCoin(curBuyCost, "buy");
    const int record = user.curremtMaxRoleId();
    if (record > upgradeOfferBelowRecord && record == level + upgradeOfferBelowRecord &&
        user.dailyFreeUpgradeNumber() > 0 && openFreeUpgrade && drawPercent() <= upgradeOfferPercent) {
        otherCauseUseIndex = indexOf(*slot);
        otherCausePrice = curBuyCost;
        user.setDailyFreeUpgradeNumber(user.dailyFreeUpgradeNumber() - 1);
        openFreeUpgrade(level, otherCauseUseIndex);
        return;
    }
    placeBought(*slot, level, level);
}

void ComposeUnit::FreeUpgradeCallBack(bool upgraded, int level, int slotIndex) {
    const bool kept =
        slotIndex >= 0 && slotIndex < std::ssize(composeItemArray) && !composeItemArray[slotIndex]->isUseing;
    // The fish is paid for: should its slot have been taken meanwhile, it goes to another rather than over a fish.
    ComposeItem* slot = kept ? composeItemArray[slotIndex] : freeSlot(false);
    if (!slot) {
        // Nowhere to put a fish that was paid for: the gold goes back rather than the fish being lost.
        otherCauseUseIndex = -1;
        // The stored price is paid back rather than a newly calculated one, so the refund equals
        // what was taken.
        UserData::Manage().addCoin(otherCausePrice, "buy");
        otherCausePrice = BigInt();
        MyTools::sendGaomeTips("ui_Prompt_5");
        setBuyData();
        UserData::Manage().Save();
        return;
    }
    otherCausePrice = BigInt();
    placeBought(*slot, level, upgraded ? level + UIFreeUpgrade::levelsGained : level);
}

// The purchase is recorded under the level paid for, even when an upgrade places a higher fish. It
// is recorded before setBuyData(), so the next offer is worked out with this purchase counted.
void ComposeUnit::placeBought(ComposeItem& slot, int bought, int fishId) {
    place(slot, fishId, 0);
    UserData::Manage().setFishBuyCost(bought);
    setBuyData();
    UserData::Manage().Save();
    otherCauseUseIndex = -1;
}

void ComposeUnit::place(ComposeItem& slot, int fishId, int timer) {
    slot.addFish(fishId, timer);
    UserData::Manage().setFishNestUseFish(slot.composeId, fishId, timer);
    GameEvents::OnPerSecondIncomeChange.raise();
}

// clear() touches just the slot, so the record is zeroed too; otherwise useGearSlots() would bring
// the fish back.
void ComposeUnit::empty(ComposeItem& slot) {
    slot.clear();
    UserData::Manage().setFishNestUseFish(slot.composeId, 0, 0);
}

int ComposeUnit::indexOf(const ComposeItem& slot) const {
    const auto found = std::find(composeItemArray.begin(), composeItemArray.end(), &slot);
    return found == composeItemArray.end() ? -1 : static_cast<int>(found - composeItemArray.begin());
}

// Both points are taken into the board's own space, so catchRadius is a distance in board units
// and does not change with the screen's resolution. Squares are compared, which saves a root; a
// point exactly on the radius is outside.
bool ComposeUnit::near(const Node& target, Vec2 screenPoint) const {
    const Vec2 local = Canvas::screenToLocal(node(), screenPoint);
    const Vec2 centre = Canvas::screenToLocal(node(), Canvas::localToScreen(target));
    const Vec2 d = local - centre;
    return d.x * d.x + d.y * d.y < catchRadius * catchRadius;
}

// Where two catch circles overlap, the lower index wins, not the nearer slot.
int ComposeUnit::slotAt(Vec2 screenPoint) const {
    for (size_t i = 0; i < composeItemArray.size(); ++i) {
        if (near(composeItemArray[i]->node(), screenPoint)) return static_cast<int>(i);
    }
    return -1;
}

// Returns the slot under the point even when no drag begins, so the result does not tell whether a
// card was lifted; curClickCompose does.
int ComposeUnit::FindClickJudgeBase(Vec2 screenPoint) {
    endReturn();  // A card still gliding home lands at once.
    const int index = slotAt(screenPoint);
    if (index < 0 || curClickCompose || coveredByWindow_) return index;
    ComposeItem& slot = *composeItemArray[index];
    if (slot.box() == ComposeItem::BoxKind::Ordinary) {
        slot.openBox();  // A tap opens a box at once.
        GameEvents::OnPerSecondIncomeChange.raise();
        return index;
    }
    if (slot.box() == ComposeItem::BoxKind::Special) {
        // This window gets the composeId, which starts at 1, while the double and upgrade offers
        // get an index into composeItemArray, which starts at 0.
        if (openRareBox) openRareBox(slot.composeId);
        return index;
    }
    if (!slot.isUseing || slot.isOnBox() || slot.fishId() <= 0) return index;
    curClickCompose = &slot;
    // Lifting hides the card but leaves the fish and its income count in the source slot, so a
    // cancelled drag has nothing to restore. It comes before showRelevant(), or the source would
    // be highlighted as its own match.
    slot.setLifted(true);
    dragItem->addFish(slot.fishId(), 0);
    dragItem->node().setActive(true);
    pointer_ = screenPoint;
    dragItem->node().setPosition(Vec3(slot.node().position().x, slot.node().position().y, 0));
    showRelevant(slot.fishId());
    return index;
}

void ComposeUnit::showStoreBadge() {
    if (fishStoreTips_) fishStoreTips_->setActive(UserData::Manage().curremtMaxRoleId() > recordForStoreBadge);
}

void ComposeUnit::showRelevant(int level) {
    for (ComposeItem* slot : composeItemArray) slot->showRelevant(level);
}

// Ends a drag in either state, carried or gliding home, and does no harm when there is none. The
// tween is killed first, so that its completion does not call endReturn() later, during another
// drag.
void ComposeUnit::putBack() {
    if (dragItem) Tween::killAll(dragItem->node());
    if (returning_) {
        returning_->setLifted(false);
        returning_ = nullptr;
    }
    if (curClickCompose) curClickCompose->setLifted(false);
    curClickCompose = nullptr;
    if (dragItem) {
        dragItem->clear();
        dragItem->node().setActive(false);
    }
}

void ComposeUnit::glideBack() {
    // The carried card goes home before it is parked; until then the source stays lifted and takes no new drag.
    ComposeItem* source = curClickCompose;
    // Clearing curClickCompose stops update() from pulling the card back to the pointer during the
    // glide. endReturn() finishes the job when the tween completes or at the next press, whichever
    // is first.
    curClickCompose = nullptr;
    returning_ = source;
    Node& carried = dragItem->node();
    const Vec3 home = source->node().position();
    Tween::killAll(carried);
    Tween::move(carried, Vec3(home.x, home.y, carried.position().z), returnSeconds).onComplete([this] { endReturn(); });
}

void ComposeUnit::endReturn() {
    if (!returning_) return;
    curClickCompose = returning_;
    returning_ = nullptr;
    putBack();
}

void ComposeUnit::DoPointerUp(Vec2 screenPoint, bool isErrorGuide) {
    if (isErrorGuide) {
        putBack();
        tutorialMerge();
        return;
    }
    showRelevant(-1);
    if (!curClickCompose) return;
    ComposeItem& source = *curClickCompose;
    const int level = source.fishId();
    if (coveredByWindow_) {
        putBack();
        return;
    }
    if (near(*recovery_, screenPoint)) {
        playSound(SoundName::Back);
        const DFish* row = fishRow(level);
        // Selling pays a hundredth of the fish's base income: 500 gives 5 gold.
        if (row) UserData::Manage().setMoney(UserData::Manage().money() + row->addGold() / 100);
        GameEvents::OnCanvasMainFlyImage.raise(9, recovery_->position(), true);
        putBack();
        empty(source);
        placeWaitingBoxes();
        GameEvents::OnPerSecondIncomeChange.raise();
        return;
    }
    const int index = slotAt(screenPoint);
    if (index < 0 || composeItemArray[index]->isOnBox()) {
        glideBack();
        return;
    }
    if (composeItemArray[index] == &source) {
        putBack();
        return;
    }
    ComposeItem& target = *composeItemArray[index];
    // The drag is ended before the slots change, so the cards placed below are not left lifted and
    // dragItem is free again. The source still holds its fish at this point.
    putBack();
    if (!target.isUseing) {
        place(target, level, 0);
        empty(source);
    } else if (target.fishId() != level) {
        // The two fish change places. The one that was waiting keeps its income count and the
        // dragged one starts again: fish 3 dropped on fish 5 with count 2 leaves 5 with count 2 in
        // the source and 3 with count 0 in the target.
        const int other = target.fishId();
        const int running = target.incomeTimer;
        place(source, other, running);
        place(target, level, 0);
        UserData::Manage().Save();
    } else if (level < fishCount()) {
        // Two fish of the top level have nothing to become, so dropping one on the other leaves
        // both where they were.
        merge(source, target, level);
    }
}

void ComposeUnit::playMergeEffect(const ComposeItem& target) {
    Node& holder = UIEffectsManage::Instance()->parent();
    const Vec2 point = Canvas::screenToLocal(holder, Canvas::localToScreen(target.node()));
    UIEffectsManage::Instance()->playEffects("Compose", Vec3(point, 0), mergeEffectSeconds);
}

void ComposeUnit::merge(ComposeItem& source, ComposeItem& target, int level) {
    UserData& user = UserData::Manage();
    playMergeEffect(target);
    const int result = level + 1;
    const int record = user.curremtMaxRoleId();
    // A lucky merge gains one more level but stays below the record: at record 10 the highest
    // result that qualifies is 8, which becomes 9. A new record therefore never comes from luck.
    bool lucky = result < record - 1 && user.dailyLuckyComposeOrder() > 0 && drawPercent() < 6;
    bool offer = false;
    // The two offers need different results, so one merge can meet just one of them: at record 10,
    // a result of 8 may draw the first and a result of 7 the second. The daily count is spent when
    // the offer is drawn, not when it is accepted.
    if (record == result + 2 && record > 6 && user.dailyComposeTwentyFive() > 0 && drawPercent() <= 25) {
        user.setDailyComposeTwentyFive(user.dailyComposeTwentyFive() - 1);
        offer = true;
    } else if (record == result + 3 && record >= 7 && user.dailyComposeFive() > 0 && drawPercent() <= 5) {
        user.setDailyComposeFive(user.dailyComposeFive() - 1);
        offer = true;
    }
    const int sourceIndex = indexOf(source);
    empty(source);
    int shown = result;
    if (offer) {
        // An offer replaces the lucky bonus, whose daily count is then not spent. The emptied
        // source nest is marked in doubleUseIndex before placeWaitingBoxes() runs, and the mark
        // stays until the window answers.
        lucky = false;
        doubleUseIndex = sourceIndex;
    } else if (lucky) {
        user.setDailyLuckyComposeOrder(user.dailyLuckyComposeOrder() - 1);
        shown = std::min(result + 1, fishCount());
    }
    // The merged fish keeps the target's running income count on the board; its record starts from 0.
    const int running = target.incomeTimer;
    target.addFish(shown, running);
    UserData::Manage().setFishNestUseFish(target.composeId, shown, 0);
    GameEvents::OnPerSecondIncomeChange.raise();
    // Has to follow addFish(), which stops a running merge animation. It gets the level that was
    // merged, so the cards flying in show the old fish.
    target.playMerge(level, lucky);
    placeWaitingBoxes();
    MyGlobal::setTaskProgress(7, 1);
    if (shown > record) {
        newRecord(shown);
    } else {
        MyGlobal::GetComposePlayInsert(false);
        playSound(lucky ? SoundName::LuckCompose : SoundName::Compose);
    }
    user.Save();
    // The merge is already complete and saved when the window opens. Merging two 7s at record 10
    // leaves an 8 in the target; accepting adds a second 8, by preference in the nest the source
    // left.
    if (offer && openCriticalOffer) openCriticalOffer(result, sourceIndex);
}

void ComposeUnit::DoubleComposeCallBack(bool accepted, int fishId, int slotIndex) {
    if (accepted) {
        const bool kept =
            slotIndex >= 0 && slotIndex < std::ssize(composeItemArray) && !composeItemArray[slotIndex]->isUseing;
        // The card was paid for with a video: a taken nest sends it to another free one, not over a fish.
        if (ComposeItem* slot = kept ? composeItemArray[slotIndex] : freeSlot(false)) {
            place(*slot, fishId, 0);
            UserData::Manage().Save();
        }
    }
    // The nest is released before waiting boxes are placed, so it is no longer marked as taken
    // when they look for room.
    doubleUseIndex = -1;
    placeWaitingBoxes();
}

void ComposeUnit::newRecord(int level) {
    UserData& user = UserData::Manage();
    if (user.currentRoleId() <= 0) GameConfig::specialFishReplaced = true;
    user.setCurremtMaxRoleId(level);
    MyGlobal::setTaskProgress(9, level);
    user.setCurrentRoleId(level);
    showStoreBadge();
    MyAnalytic::levelUpAnalytics(level);
    user.addFishData(fmt::format("Fish_{}", level), level, true);
    Screens::current().showcaseFish(level);
    MyGlobal::GetComposePlayInsert(true);
    if (level > 5) {
        user.setUseTalentNumber(user.useTalentNumber() + 1);
        user.setOpenBuyTalent(1);
    }
    if (level == lastPassFish) {
        MyGlobal::ResetPassCheckLvlAndExp();
        GameEvents::OnPassCheckLevelChange.raise();
    }
    bool nestGained = false;
    if (const DFish* row = fishRow(level); row && row->gridUnlock > 0) {
        // Just the stored gear goes up here. The board keeps its present slots until
        // OnGetNewFishNest makes useGearSlots() take the wider layout, and newFishTips stays set
        // until then.
        user.setFishNestGear(gear() + 1);
        newFishTips = true;
        nestGained = true;
    }
    if (openNewFish) openNewFish(nestGained);
}

// Stages a lucky merge of two level 1 fish in the first nest, whatever the board held. The record
// is raised only if it is below 2, so a repeat does not lower it. The steps for a new record are
// written out here rather than taken from newRecord(), so a change there may be needed here too.
void ComposeUnit::tutorialMerge() {
    // Whatever the tutorial clears leaves its record too, or the merged-away fish would come back at the next show.
    for (ComposeItem* slot : composeItemArray) {
        if (slot->isUseing) empty(*slot);
    }
    if (composeItemArray.empty()) return;
    ComposeItem& first = *composeItemArray[0];
    place(first, tutorialFish, 0);
    first.playMerge(tutorialFish - 1, true);
    MyGlobal::setTaskProgress(7, 1);
    UserData& user = UserData::Manage();
    if (user.curremtMaxRoleId() < tutorialFish) {
        user.setCurremtMaxRoleId(tutorialFish);
        MyGlobal::setTaskProgress(9, tutorialFish);
        user.setCurrentRoleId(tutorialFish);
        showStoreBadge();
        MyAnalytic::levelUpAnalytics(tutorialFish);
        user.addFishData(fmt::format("Fish_{}", tutorialFish), tutorialFish, true);
        Screens::current().showcaseFish(tutorialFish);
        if (const DFish* row = fishRow(tutorialFish); row && row->gridUnlock > 0) {
            user.setFishNestGear(gear() + 1);
            newFishTips = true;
            if (openNewFish) openNewFish(true);
        } else if (openNewFish) {
            openNewFish(false);
        }
    }
}

// Clears the slots but not their records, from which initCompose() can fill the board again.
// Emptying the list matters: initCompose() would otherwise save the cleared slots over the records
// if the gear had changed.
void ComposeUnit::refreshClear() {
    putBack();
    for (ComposeItem* slot : composeItemArray) slot->clear();
    composeItemArray.clear();
}

// Finds the first two visible cards of the same fish in slot order and gives their screen points,
// the lower index first: a board of 3, 5, 3, 5 gives the two 3s. Cards under a box or lifted by a
// drag are passed over.
std::optional<std::pair<Vec2, Vec2>> ComposeUnit::FindCompoundPosition() const {
    const int top = DataManage::Instance().getDataCount("DRole");
    for (size_t i = 0; i < composeItemArray.size(); ++i) {
        const ComposeItem& a = *composeItemArray[i];
        if (!a.showsFish() || a.fishId() >= top) continue;
        for (size_t j = i + 1; j < composeItemArray.size(); ++j) {
            const ComposeItem& b = *composeItemArray[j];
            if (b.showsFish() && b.fishId() == a.fishId())
                return std::pair(Canvas::localToScreen(a.node()), Canvas::localToScreen(b.node()));
        }
    }
    return std::nullopt;
}

void ComposeUnit::onPointerDown(const PointerEvent& event) {
    FindClickJudgeBase(event.position);
}

void ComposeUnit::onPointerUp(const PointerEvent& event) {
    DoPointerUp(event.position);
}

void ComposeUnit::onDrag(const PointerEvent& event) {
    pointer_ = event.position;
}

// onDrag() just stores the pointer; the card is moved here once a frame while a drag is held. The
// point is converted to the space of dragItem's parent, which is what a local position is measured
// in.
void ComposeUnit::update() {
    if (!curClickCompose) return;
    const Vec2 local = Canvas::screenToLocal(*dragItem->node().parent(), pointer_);
    dragItem->node().setLocalPosition(Vec3(local, 0));
}
