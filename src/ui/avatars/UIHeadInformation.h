#pragma once

#include <vector>

#include "framework/windows/UIWindow.h"
#include "ui/avatars/HeadRules.h"

class HeadFrame;
class HeadInfo;
class Label;
struct UDHeadFrame;
struct UDHeadInfo;

/// The player's avatars and head frames, a tab each: owned ones first, the one in use selected. The information area
/// under the lists offers exactly one thing for the selection: its in-use mark, choose, go to where it is won, a lock,
/// buy for diamonds or get. Choosing, getting or buying returns to the settings window.
class UIHeadInformation : public UIWindow {
public:
    void ShowHead();
    /// Shows exactly one of the six parts for `state`; 0 or `allHide` hides them all.
    void showBtnOrDes(HeadRules::Offer state, bool allHide = false);
    void OnHeadRedTipsChange();

    const UDHeadInfo* curUdHeadInfo() const { return curUdHeadInfo_; }
    const UDHeadFrame* curUDHeadFrame() const { return curUDHeadFrame_; }

private:
    void init() override;
    void fillAvatars();
    void fillFrames();
    void OnHeadInfoUIChange(const UDHeadInfo& avatar);
    void OnHeadFrameUIChange(const UDHeadFrame& frame);
    void showHint(const std::string& key);
    void hideHint();
    void selectTab(bool avatars);
    /// Closes the window and gives the lobby back; every way out goes through here.
    void leave();
    void onChoose();
    void onGet();
    void onBuy();
    void onGoToSource();
    void getFrame(const UDHeadFrame& frame);

    UDHeadInfo* curUdHeadInfo_ = nullptr;
    UDHeadFrame* curUDHeadFrame_ = nullptr;
    Handle<Node> leftRedPoint;
    Handle<Node> rightRedPoint;
    Handle<Node> avatarView_;
    Handle<Node> frameView_;
    Handle<Node> avatarContent_;
    Handle<Node> frameContent_;
    Handle<Node> hint_;
    std::vector<Handle<Node>> offers_;
    Handle<Label> price_;
};
