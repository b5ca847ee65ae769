#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "engine/scene/Component.h"

class Image;
class Label;
class Node;

/// One day of the seven-day sign-in: its rewards from the sign-in table and whether it is taken, to take now or yet to
/// come. The day is set in the window's template. Its reward cells are the node's "Items" children, filled in order.
class UISignItem : public Component {
public:
    enum class ItemEnum { Receive = 0, NotReceive = 1, Received = 2 };

    void fields(Fields& fields) override;

    /// Draws the cell for the day offered today, its gold at the board's present income.
    void Show(int collectDay);
    /// Hands out the day's rewards through the reward list, which closes the sign-in below it; `isDouble` doubles each
    /// amount above 0.
    void Receive(bool isDouble);
    /// The rewards as they would be handed out.
    std::vector<int> amounts(bool isDouble) const;

    int day = 1;
    std::vector<int> itemIDAry;
    std::vector<int> itemAmountAry;
    ItemEnum itemEnum = ItemEnum::NotReceive;

protected:
    void start() override;

private:
    struct RewardCell {
        Handle<Node> node;
        Handle<Image> icon;
        Handle<Label> amount;
    };

    void load();
    void fillCells();
    /// Gold is minutes of the board's income, so its text follows the income of the moment.
    void showAmounts();

    bool loaded_ = false;
    std::vector<RewardCell> items_;
};
