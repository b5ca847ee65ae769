#pragma once

#include <string>

#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "framework/numbers/BigInt.h"

class Image;
class Label;

/// One nest of the merge board. It holds at most one fish card, which a box may cover, and counts that fish's
/// income: every third tick it pays. The card and the box are children of "FishBase" that the slot shows and hides,
/// so a slot never makes or loses nodes while the player drags.
///
/// A slot only mirrors what the board tells it; the board writes the nest records.
class ComposeItem : public Component {
public:
    enum class BoxKind { None, Ordinary, Special };
    static constexpr int limitTime = 3;
    /// An ordinary box opens by itself this long after it lands, or sooner while boxes rain.
    static constexpr float boxOpenSeconds = 5;
    static constexpr float rainBoxOpenSeconds = 1;
    static constexpr float mergeSeconds = 0.35f;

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
    /// A closed box over a hidden card that it lets out when opened.
    void addOrdinaryBox(int fishId);
    /// A box with no card under it, opened only by a tap.
    void addSpecialBox();
    /// Uncovers the card under an ordinary box.
    void openBox();
    /// Empties the slot.
    void clear();
    /// Hides or shows the card while a drag carries it.
    void setLifted(bool lifted);
    void showRelevant(int level);
    /// The two merging cards fly together into this one, which pops; no income is counted meanwhile. A lucky merge
    /// also shows the luck badge.
    void playMerge(bool lucky);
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
    Routine openLater(float seconds);
    Routine riseIncome();
    Routine merging(bool lucky);

    int fishId_ = 0;
    BoxKind box_ = BoxKind::None;
    bool lifted_ = false;
    bool relevant_ = false;
    RoutineHandle opening_;
    RoutineHandle rising_;
    RoutineHandle merging_;
    bool composing_ = false;
    Handle<Node> luck_;
    Handle<Node> card_;
    Handle<Image> cardIcon_;
    Handle<Label> levelText_;
    Handle<Node> highlight_;
    Handle<Image> boxImage_;
    Handle<Label> incomeText_;
};
