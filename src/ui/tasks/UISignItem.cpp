/*
 * Turns one day's row of the sign-in table into two parallel lists, item ids and amounts, and
 * draws them in the cell's reward slots. The row is read once, by whichever of start(), Show() or
 * Receive() comes first, while the texts are redrawn at every Show(). Taking the day passes the
 * same lists on to the reward list window, which does the paying.
 */
#include "ui/tasks/UISignItem.h"

#include <string>
#include <string_view>

#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "framework/core/MyTools.h"
#include "framework/data/DataManage.h"
#include "framework/data/rows/DSign.h"
#include "framework/numbers/BigInt.h"
#include "framework/windows/WindowManage.h"
#include "game/GameConfig.h"
#include "game/record/UserData.h"
#include "game/rules/Global.h"
#include "game/rules/ItemId.h"
#include "ui/popups/UIItemShow.h"

REGISTER_COMPONENT(UISignItem);

namespace {

constexpr int secondsAMinute = 60;

// Text that is no number, or one too large for an int, counts as 0, so a bad entry in the table
// does not stop the rest from loading.
int parsed(std::string_view text) {
    try {
        return std::stoi(std::string(text));
    } catch (const std::exception&) {
        return 0;
    }
}

}  // namespace

void UISignItem::fields(Fields& fields) {
    Component::fields(fields);
    fields("day", day);
}

void UISignItem::start() {
    load();
}

// The reward text is a list of id:amount pairs: "5:3,18:7" gives ids 5 and 18 with amounts 3 and
// 7. The flag is set before the lookup, so a day without a row stays empty and is not looked up
// again.
void UISignItem::load() {
    if (loaded_) return;
    loaded_ = true;
    itemIDAry.clear();
    itemAmountAry.clear();
    const DSign* row = DataManage::Instance().getData<DSign>(day);
    if (!row) return;
    std::string_view rest = row->reward;
    while (!rest.empty()) {
        const std::size_t comma = rest.find(',');
        const std::string_view entry = rest.substr(0, comma);
        const std::size_t colon = entry.find(':');
        // An entry without a colon is skipped whole, which keeps both lists the same length; the
        // code below indexes them together.
        if (colon != std::string_view::npos) {
            itemIDAry.push_back(parsed(entry.substr(0, colon)));
            itemAmountAry.push_back(parsed(entry.substr(colon + 1)));
        }
        // After the last comma-separated entry the rest becomes empty, which ends the loop; a
        // trailing comma ends it the same way.
        rest = comma == std::string_view::npos ? std::string_view() : rest.substr(comma + 1);
    }
    fillCells();
}

void UISignItem::fillCells() {
    if (Node* holder = node().find("Items")) {
        for (Node* cell : holder->children()) {
            items_.push_back({cell, &cell->child<Image>("Icon"), &cell->child<Label>("Amount")});
        }
    }
    showAmounts();
}

void UISignItem::showAmounts() {
    for (std::size_t i = 0; i < items_.size(); ++i) {
        RewardCell& cell = items_[i];
        // Slots beyond the rewards are hidden. Rewards beyond the slots are not drawn, yet
        // Receive() still hands them out.
        const bool used = i < itemIDAry.size();
        cell.node->setActive(used);
        if (!used) continue;
        const int id = itemIDAry[i];
        const int amount = itemAmountAry[i];
        Global::LoadItemIcon(*cell.icon, id);
        cell.amount->node().setActive(amount > 0);
        if (id == ItemId::Gold) {
            // Gold counts minutes of the board's income.
            cell.amount->setText(MyTools::GetUnitText(
                GameConfig::allPerSecondIncome * BigInt(static_cast<double>(amount) * secondsAMinute), 4));
        } else {
            cell.amount->setText("x" + std::to_string(amount));
        }
    }
}

void UISignItem::Show(int collectDay) {
    load();
    // The board's income has often moved since the cell started (a box opened, a fish was bought): the gold shown is
    // what a take pays now.
    showAmounts();
    const UDSignInfo& sign = UserData::Manage().uDSignInfo();
    // The offered day stays open until both the plain and the double take are done; one of them
    // alone leaves it at Receive.
    const bool bothDone = sign.todayDefaultSign && sign.todayDoubleSign;
    if (day < collectDay) {
        itemEnum = ItemEnum::Received;
    } else if (day > collectDay) {
        itemEnum = ItemEnum::NotReceive;
    } else {
        itemEnum = bothDone ? ItemEnum::Received : ItemEnum::Receive;
    }
    // A day still to come shows neither mark, as NotReceive matches neither test.
    node().child("Receive").setActive(itemEnum == ItemEnum::Receive);
    node().child("Received").setActive(itemEnum == ItemEnum::Received);
}

// Works on a copy, so doubling never builds up in itemAmountAry. It does not load by itself:
// before load() has run the result is empty.
std::vector<int> UISignItem::amounts(bool isDouble) const {
    std::vector<int> out = itemAmountAry;
    if (isDouble) {
        for (int& amount : out) {
            if (amount > 0) amount *= 2;
        }
    }
    return out;
}

void UISignItem::Receive(bool isDouble) {
    load();
    if (UIItemShow* list = WindowManage::Instance().getWindow<UIItemShow>())
        list->Show(itemIDAry, amounts(isDouble), {}, true, false, {});
}
