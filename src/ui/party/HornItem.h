#pragma once

#include "engine/scene/Component.h"

class Button;
class Image;
class UIHorn;
struct DHorn;

/// One weapon of the weapon window: its picture and name, and what can be done with it. A weapon still locked by
/// party games is black and says so; one on sale shows the single way it is sold (gems, party coins or videos); an
/// owned one is picked, and the one in use is marked. Every row follows `GameEvents::OnCheckHornChange`, so picking one
/// moves the mark on every row.
class HornItem : public Component {
public:
    /// The window whose confirmation panel sells this row's weapon.
    void setOwner(UIHorn& owner);
    void initHornItem(int id);

    void OnClickCheck();
    void OnClickNoUnlcok();
    void OnClickDiamonds();
    void OnClickTrophy();
    void OnClickAd();
    void OnCheckHornChange(int id);

    int hornId() const { return hornId_; }
    /// The weapon waits for more party games.
    bool isLocked() const;

private:
    const DHorn& row() const;
    void findControls();
    void refresh();
    void showPurchaseState();
    void buy();
    void purchaseDone();
    void videoWatched();

    Handle<UIHorn> owner_;
    int hornId_ = 0;
    bool found_ = false;
    Handle<Image> hornIcon_;
    Handle<Node> checkSign_;
    Handle<Node> pickGo_;
    Handle<Node> conditionGo_;
    Handle<Node> noUnlock_;
    Handle<Node> diamonds_;
    Handle<Node> trophy_;
    Handle<Node> ad_;
};
