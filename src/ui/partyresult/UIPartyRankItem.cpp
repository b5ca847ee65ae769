/*
 * Draws one row of the league table from a zero-based index and a record. The first fill looks up
 * the child nodes and keeps them as handles, and every fill sets the visible parts again, so the
 * same row can later show another place.
 */
#include "ui/partyresult/UIPartyRankItem.h"

#include <string>

#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "engine/scene/Node.h"
#include "framework/data/DataManage.h"
#include "framework/data/rows/DCountryName.h"
#include "framework/resources/Res.h"
#include "framework/widgets/VeyImageState.h"
#include "game/record/Entries.h"
#include "game/record/UserData.h"

void UIPartyRank::Item::find() {
    if (found_) return;
    found_ = true;
    firstLight = &node().child("FirstLight");
    medal = &node().child<VeyImageState>("Medal");
    rankText = &node().child<Label>("Rank");
    country = &node().child<Image>("Country");
    playerName = &node().child<Label>("Name");
    score = &node().child<Label>("Score");
}

void UIPartyRank::Item::fill(int index, const UDPartyRank& row) {
    find();
    // Index 0 to 2 picks the medal picture of that number; index 3 is the first to show text, "4".
    const bool podium = index < medals;
    medal->node().setActive(podium);
    firstLight->setActive(index == 0);
    rankText->node().setActive(!podium);
    if (podium) {
        medal->setStateIndex(index);
    } else {
        rankText->setText(std::to_string(index + 1));
    }
    int flag = 0;
    // An id of 0 or less stands for the player, the same test by which UIPartyRank::show fills the
    // pinned row.
    if (row.playerId <= 0) {
        const UserData& user = UserData::Manage();
        playerName->setText(user.Name());
        flag = user.Country();
    } else {
        const DCountryName& rival = DataManage::row<DCountryName>(row.playerId);
        playerName->setText(rival.Name);
        flag = rival.Country;
    }
    country->setPicture(Res::getCountryIcon(flag));
    score->setText(std::to_string(row.partyScore));
}
