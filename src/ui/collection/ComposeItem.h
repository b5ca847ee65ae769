#pragma once

#include <string>

#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "framework/numbers/BigInt.h"

class Animation;
class Image;
class Label;

/// One nest of the merge board. It holds at most one fish card, which a box may cover, and counts that fish's
/// income: every third tick it pays. The card and the box are children of "FishBase" that the slot shows and hides,
/// so a slot never makes or loses nodes while the player drags.
///
/// A box drops in for a second, stands closed, and bursts open for 1.8 s before its card shows; until then the slot
/// counts as covered. A slot only mirrors what the board tells it; the board writes the nest records.
class ComposeItem : public Component {
public:
    enum class BoxKind { None, Ordinary, Special };
    static constexpr int limitTime = 3;
    /// An ordinary box opens by itself this long after it lands, or sooner while boxes rain.
    static constexpr float boxOpenSeconds = 5;
    static constexpr float rainBoxOpenSeconds = 1;
    static constexpr float mergeSeconds = 0.35f;
    /// A box drops in for this long before it stands closed, and takes this long to burst open.
    static constexpr float boxAppearSeconds = 1;
    static constexpr float boxOpeningSeconds = 1.8f;
    static constexpr const char* appearClip = "fish_baoxiang_chuxian";
    static constexpr const char* openClip = "fish_baoxiang";

    void fields(Fields& fields) override;

    /// 1 and up on the board; 0 is the drag slot.
    int composeId = 0;
    bool isUseing = false;
    int incomeTimer = 0;

    int fishId() const { return fishId_; }
    BoxKind box() const { return box_; }
    bool isOnBox() const { return box_ != BoxKind::None; }
    /// A card that is seen: in use, no box over it, not lifted by a drag.
    bool showsFish() const { return isUseing && !isOnBox() && fishId_ > 0 && !lifted_; }

    /// Places a card of this fish; `timer` is the income count it starts from.
    void addFish(int fishId, int timer);
    /// A closed box over a hidden card that it lets out when opened. A carnival's box opens as soon as a rain's.
    void addOrdinaryBox(int fishId, bool isCarnival = false);
    /// A box with no card under it, opened only by a tap.
    void addSpecialBox();
    /// Bursts an ordinary box open; its card shows once the opening is over.
    void openBox();
    bool isBoxOpening() const { return boxOpening_; }
    /// Takes an ordinary box away at once, as a match start does, leaving its card.
    void uncover();
    /// Empties the slot.
    void clear();
    /// Hides or shows the card while a drag carries it.
    void setLifted(bool lifted);
    void showRelevant(int level);
    /// Two cards of `mergedLevel` fly together into this one, which pops; no income is counted meanwhile. A lucky
    /// merge also shows the luck badge.
    void playMerge(int mergedLevel, bool lucky);
    bool isComposeAni() const { return composing_; }
    /// The nest picture of a skin, 0 being the default.
    void setNestSkin(int index);
    /// The card shows "+" and what it just paid, rising.
    void showIncome(const BigInt& amount);
    /// Counts one tick; answers the gold paid, or nothing.
    MaybeBigInt incomeCount();

private:
    void wake() override;
    void draw();
    /// Puts the card's parts back as a still card shows them, whatever animation was cut short.
    void settleCard();
    void stopBox();
    Routine boxLanding(float openAfter);
    Routine boxOpening();
    Routine riseIncome();
    Routine merging(int mergedLevel, bool lucky);

    int fishId_ = 0;
    BoxKind box_ = BoxKind::None;
    bool lifted_ = false;
    bool relevant_ = false;
    RoutineHandle opening_;
    bool boxOpening_ = false;
    RoutineHandle rising_;
    RoutineHandle merging_;
    bool composing_ = false;
    Handle<Node> luck_;
    Handle<Node> card_;
    Handle<Image> cardIcon_;
    Handle<Image> mergeIcons_[2];
    Handle<Label> levelText_;
    Handle<Node> highlight_;
    Handle<Node> boxNode_;
    Handle<Image> boxImage_;
    Handle<Animation> appearAni_;
    Handle<Animation> openAni_;
    Handle<Label> incomeText_;
};
