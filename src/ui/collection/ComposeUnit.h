#pragma once

#include <functional>
#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "engine/canvas/PointerHandlers.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/scene/Component.h"
#include "framework/numbers/BigInt.h"
#include "ui/lobby/LobbyBoard.h"

class ComposeItem;
class Image;
class Label;

/// The merge board of the lobby: nests that hold fish cards, which the player buys with gold, drags between nests,
/// merges two of a level into the next, and sells on the recycle button. Every fish pays every third second of the
/// lobby tick, and boxes drop fish on timers and after a match.
///
/// What the board holds lives in the nest records of `UserData`; the board writes a record whenever a nest changes,
/// so a rebuild shows the same fish. A drag never loses or doubles a fish: a drop the board cannot take (outside the
/// nests, on a box, while a pop-up covers the lobby) puts the card back where it came from.
///
/// It is the lobby's board from waking until it is destroyed. Points are screen points; a nest takes a drop within
/// `catchRadius` design units of its centre.
class ComposeUnit : public Component, public PressHandler, public DragHandler, public LobbyBoard {
public:
    static constexpr float catchRadius = 105;

    /// Builds the slots of every layout and shows the fish of the nest records.
    void initCompose() override;
    /// The lobby tick, once a second.
    void sendComposeTimer() override;
    /// The slot index under the point, or -1; a slot with a fish there starts a drag.
    int FindClickJudgeBase(Vec2 screenPoint);
    /// Resolves a drop; `isErrorGuide` runs the tutorial's merge instead.
    void DoPointerUp(Vec2 screenPoint, bool isErrorGuide = false);
    /// Screen points of the first two visible cards that could merge.
    std::optional<std::pair<Vec2, Vec2>> FindCompoundPosition() const;
    /// Parks every box when a match starts; a special box leaves its nest empty.
    void checkGotoGameHaveBox() override;
    /// Empties the slots after a cloud restore; the next show rebuilds them.
    void refreshClear() override;
    void buyFish();
    /// Income of the board per second, stored in GameConfig::allPerSecondIncome.
    BigInt getAllPerSecondIncome() const override;
    void OnRareBoxReward(int slot, int count, int fishId);
    void OnSpecialBoxReward(int count);
    /// The answer of the critical-merge offer.
    void DoubleComposeCallBack(bool accepted, int fishId, int slotIndex);
    /// The answer of the upgrade offer for a fish of `level` just bought into the slot kept free for it.
    void FreeUpgradeCallBack(bool upgraded, int level, int slotIndex);

    const std::vector<ComposeItem*>& slots() const { return composeItemArray; }
    ComposeItem& dragSlot() const { return *dragItem; }
    bool isDragging() const { return curClickCompose != nullptr; }

    /// These open the board's pop-ups; the board sets them to its windows when it wakes.
    /// The critical-merge offer, with the level and the slot index kept free for its answer.
    std::function<void(int, int)> openCriticalOffer;
    /// The new-fish pop-up, told whether a nest was gained.
    std::function<void(bool)> openNewFish;
    /// A whole number from 0 to 99 for the lucky and critical merges.
    std::function<int()> drawPercent = [] { return Random::range(0, 100); };
    /// The rare box of a special box, given its slot number.
    std::function<void(int)> openRareBox;
    /// The fast-gold offer when gold is short, for `GameConfig::dailyFastBuyCost`. Unset, short gold only gets the
    /// toast.
    std::function<void()> openFastGold;
    /// The offer to upgrade a fish just bought by three levels, with its level and the slot index kept free for it.
    std::function<void(int, int)> openFreeUpgrade;

    int curBuyFishId = 1;
    BigInt curBuyCost;
    bool newFishTips = false;
    bool isCanTipsToRubbish = true;
    /// The slot kept for a fish bought under the free-upgrade offer until the player answers, and what it cost: should
    /// no slot be left by then, the price is given back.
    int otherCauseUseIndex = -1;
    BigInt otherCausePrice;
    int doubleUseIndex = -1;
    int ordinaryBoxNumber = 0;
    int specialBoxNumber = 0;
    int rareBoxNumer = 0;
    int rareBoxId = 0;

private:
    void wake() override;
    void onDestroy() override;
    void update() override;
    void onPointerDown(const PointerEvent& event) override;
    void onPointerUp(const PointerEvent& event) override;
    void onDrag(const PointerEvent& event) override;

    int gear() const;
    void buildSlots();
    void useGearSlots();
    void setBuyData();
    void showBuyCard();
    void place(ComposeItem& slot, int fishId, int timer);
    /// A purchase of fish `bought` lands as `fishId` in the slot.
    void placeBought(ComposeItem& slot, int bought, int fishId);
    void empty(ComposeItem& slot);
    void putBack();
    /// A refused drop: the carried card slides back to its nest, and only then is parked.
    void glideBack();
    void endReturn();
    void playMergeEffect(const ComposeItem& target);
    void merge(ComposeItem& source, ComposeItem& target, int level);
    void newRecord(int level);
    void tutorialMerge();
    void placeWaitingBoxes();
    /// The fish of the next ordinary box: the default level, or the rare box's prize while it lasts.
    int nextBoxLevel();
    /// Boxes owed by a carnival, one to each free nest, the reserved ones too.
    void placeCarnivalBoxes();
    void boxesAfterMatch();
    bool hasFreeSlot() const;
    ComposeItem* freeSlot(bool skipReserved) const;
    int indexOf(const ComposeItem& slot) const;
    int slotAt(Vec2 screenPoint) const;
    bool near(const Node& target, Vec2 screenPoint) const;
    void showRelevant(int level);
    void showStoreBadge();
    void setNestSkin(int skin);
    /// Points a finger from the lowest card to the recycle button when the board is stuck.
    void hintRecycling();
    Routine rearmHint();
    void paid(const BigInt& amount);

    std::vector<ComposeItem*> composeItemArray;
    ComposeItem* curClickCompose = nullptr;
    ComposeItem* returning_ = nullptr;
    ComposeItem* dragItem = nullptr;
    Node* recovery_ = nullptr;
    std::vector<Node*> composeModular;
    std::map<int, std::vector<ComposeItem*>> composeToshowDic;
    Label* buyLevel_ = nullptr;
    Label* buyCost_ = nullptr;
    Image* fishIcon_ = nullptr;
    Node* buyHide_ = nullptr;
    Node* fishStoreTips_ = nullptr;
    bool coveredByWindow_ = false;
    Vec2 pointer_{0};
};
