#include "ui/partyresult/UIPartyRank.h"

#include <algorithm>
#include <cstdint>

#include "engine/core/WallClock.h"
#include "engine/scene/Node.h"
#include "framework/core/MyTools.h"
#include "framework/events/GameEvents.h"
#include "framework/localization/LocalizationConfig.h"
#include "game/record/Entries.h"
#include "game/record/UserData.h"
#include "ui/partyresult/UIPartyRankItem.h"

REGISTER_COMPONENT(UIPartyRank);

UIPartyRank::UIPartyRank() = default;
UIPartyRank::~UIPartyRank() = default;

UIPartyRank::Item& UIPartyRank::rankItem(int index) const {
    return *rankItemList_.at(static_cast<std::size_t>(index));
}

UIPartyRank::Item& UIPartyRank::userItem() const {
    return *userItem_;
}

void UIPartyRank::init() {
    UIWindow::init();
    onClick("Window/Bg/Brow/closeBtn", [this] { OnClickCloseButton(); });
    node().child<LocalizationConfig>("Window/Bg/GameGroup").SetKey("ui_Rank_3", {UserData::Manage().GameGroup()});
    userItem_ = &node().child("Window/Bg/UserItem").add<Item>();
    Node& content = node().child("Window/Bg/Scroll View/Viewport/Content");
    Node& first = content.childAt(0);
    // The copies are made before any row gets its part, so that each is a plain copy of the template's row.
    std::vector<Node*> rows{&first};
    for (int i = 1; i < listRows; ++i) rows.push_back(&first.clone(&content));
    for (Node* row : rows) rankItemList_.emplace_back(&row->add<Item>());
    GameEvents::OnPartyShowTime.subscribe(this, [this](const std::string& time) { OnPartyShowTime(time); });
}

void UIPartyRank::show() {
    UIWindow::show();
    std::vector<UDPartyRank>& table = UserData::Manage().uDPartyRanks();
    std::ranges::stable_sort(table, std::greater{}, &UDPartyRank::partyScore);
    for (int k = 0; k < listRows; ++k) {
        Item& item = *rankItemList_[k];
        const bool inTable = k < std::ssize(table);
        item.node().setActive(inTable);
        if (!inTable) continue;
        item.fill(k, table[k]);
        if (table[k].playerId <= 0) userItem_->fill(k, table[k]);
    }
    // The party lobby rewrites it every second; until its next tick the table shows the time left itself, held at
    // zero once the season is over.
    const std::int64_t left = UserData::Manage().partySettlementTime() - WallClock::unixSeconds();
    OnPartyShowTime(MyTools::showHourFenSec(static_cast<int>(std::max<std::int64_t>(left, 0)), true));
}

void UIPartyRank::OnClickCloseButton() {
    close();
}

void UIPartyRank::OnPartyShowTime(const std::string& time) {
    node().child<LocalizationConfig>("Window/Bg/Counttime").SetKey("ui_party_5", {time});
}
