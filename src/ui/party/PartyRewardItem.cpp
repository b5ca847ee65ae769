/*
 * Fills one row of the reward table: the ticket picture with its amount, and the coin and gem
 * amounts where the band's number is low enough to show them.
 */
#include "ui/party/PartyRewardItem.h"

#include <string>
#include <vector>

#include "engine/canvas/Label.h"
#include "engine/scene/Node.h"
#include "framework/data/SheetGenCommonFunc.h"
#include "framework/data/rows/DPartyReward.h"
#include "framework/widgets/VeyImageState.h"

REGISTER_COMPONENT(PartyRewardItem);

namespace {

std::string times(const std::string& amount) {
    return "x" + amount;
}

}  // namespace

void PartyRewardItem::initItem(int index, const DPartyReward& row) {
    // The cell holds two numbers joined by '#': "2#5" selects picture 1 and shows "x5". A cell
    // that does not split into exactly two leaves the ticket as it was.
    const std::vector<int> ticket = SheetGenCommonFunc::GetListInt(row.rewardTicket, '#');
    if (ticket.size() == 2) {
        node().child<VeyImageState>("Ticket").setStateIndexNoSetNative(ticket[0] - 1);
        node().child<Label>("Ticket/TicketNumber").setText(times(std::to_string(ticket[1])));
    }
    Node& money = node().child("Money");
    Node& gem = node().child("Gem");
    money.setActive(index <= lastMoneyBand);
    gem.setActive(index <= lastGemBand);
    if (index <= lastMoneyBand) money.child<Label>("MoneyNumber").setText(times(std::to_string(row.rewardMoney)));
    if (index <= lastGemBand) gem.child<Label>("MoneyNumber").setText(times(std::to_string(row.rewardGem)));
}
