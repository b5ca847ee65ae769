#pragma once

#include "framework/windows/UIWindow.h"

struct DAdorn;
class AdornItem;

/// The adornments window: the lobby's showcase fish comes into it and tries on headdresses, pendants and trailings;
/// nests and backgrounds dress the board and the lobby. One kind is listed at a time. An owned adornment is worn or
/// taken off, a coin one bought after a confirmation, any other sends the player where it is won. A small stick turns
/// the fish. Input waits half a second after opening, so the tap that opened it does nothing here.
class UIAdorn : public UIWindow {
public:
    static constexpr float inputDelay = 0.5f;

    /// `fishId` is not used: the showcase's own fish is shown.
    void Show(int fishId, bool guideTips);
    void close() override;
    void OnClickBtn(int kind);
    void OnClickCost();
    void OnCloseCost();
    void OnClickBack();
    /// A cell leading elsewhere: the window goes whatever the half second says, since the destination opens next.
    void AdornCallClose() { leave(); }

    int BtnInfoIndex() const { return BtnInfoIndex_; }
    bool isCanClick() const { return isCanClick_; }
    const DAdorn* currentDAdorn() const { return currentDAdorn_; }

private:
    void init() override;
    void initContent(int kind);
    void selectKind(int kind);
    void OnChangeAdornUse(int kind);
    void OnShowBuyAdorn(const DAdorn& row);
    void showMoney();
    void redrawIfShown(int kind);
    void leave();

    int BtnInfoIndex_ = 1;
    bool isCanClick_ = false;
    bool isGuideEquip = false;
    const DAdorn* currentDAdorn_ = nullptr;
    Handle<Node> ShowContent;
    Handle<Node> CostUnit;
};
