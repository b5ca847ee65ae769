#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "framework/windows/UIWindow.h"

class Image;
class Label;
class Node;

/// The list of items just won: the common way every window hands out items. The items are granted as the list
/// opens, so a player who quits with it open keeps them; closing only flies them into their counters and moves on:
/// to the next window of a one-key purchase, to the announcement of a special fish just won, or along the pop-up
/// queue. An entry of no amount is granted and flown but not shown.
class UIItemShow : public UIWindow {
public:
    /// One cell of the list, reused between openings.
    struct UIItem {
        Handle<Node> uiEntity;
        Handle<Image> imgIcon;
        Handle<Label> txtAmount;
        int itemID = 0;
        int itemAmount = 0;
        /// Hidden, yet granted and flown.
        bool IsSkin = false;

        void SetData(int id, int amount, const std::string& rewardDes);
        /// Shown or hidden-but-counted: the entry takes part in the grant and the fly-in.
        bool counts() const;
    };

    /// `isCloseLast` closes the window below for good; `isHavePass` shows the note of a pass season's leftovers and
    /// offers the new track as it closes.
    void Show(const std::vector<int>& ids, const std::vector<int>& amounts, const std::string& rewardDes,
              bool isCloseLast, bool isHavePass, std::function<void()> onClose);
    void Show(int id, int amount, const std::string& rewardDes, std::function<void()> onClose);

    void BtnCallBack_Close();
    void close() override;

    const std::vector<UIItem>& items() const { return items_; }

private:
    void init() override;
    UIItem& cellAt(std::size_t index);

    Handle<Node> container_;
    Handle<Node> firstItem_;
    Handle<Node> showPassReissue_;
    std::vector<UIItem> items_;
    bool isPassReissue_ = false;
    std::function<void()> onClose_;
};
