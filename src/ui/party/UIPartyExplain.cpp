/*
 * Shows the rewards of the three tiers as pages on one strip that slides sideways. init measures
 * where each page sits and collects its rows, so it has to run before Show can place the strip.
 * Show picks the opening page, fills the pages and sets buttons and titles before the window
 * opens. A page move changes the page number at once and blocks further moves until the slide
 * ends.
 */
#include "ui/party/UIPartyExplain.h"

#include <fmt/format.h>

#include "engine/motion/Tween.h"
#include "engine/scene/Node.h"
#include "framework/data/DataManage.h"
#include "framework/data/rows/DPartyReward.h"
#include "game/record/UserData.h"
#include "ui/party/PartyRewardItem.h"

REGISTER_COMPONENT(UIPartyExplain);

namespace {

constexpr const char* pagePath = "Window/Bg/RewardPage/Page";

}  // namespace

void UIPartyExplain::init() {
    UIWindow::init();
    page_ = node().child(pagePath);
    for (int tier = 1; tier <= tiers; ++tier) {
        Node& page = page_->child(std::to_string(tier));
        // The strip stands where it centres a page when it is moved by minus that page's place on it.
        partyTypePosition_[tier - 1] = -page.anchoredPosition().x;
        for (Node* row : page.children()) rewardItems_[tier - 1].emplace_back(&row->getOrAdd<PartyRewardItem>());
    }
    onClick("Window/Bg/Title/Left", [this] { OnClickLeft(); });
    onClick("Window/Bg/Title/Right", [this] { OnClickRight(); });
    onClick("Window/Bg/Close", [this] { OnClickClose(); });
}

void UIPartyExplain::Show(bool openToParty) {
    if (!isInit()) init();
    const int enrolled = UserData::Manage().partyEnrollType();
    // An enrolled tier outside 1 to 3, such as 0, falls back to page 1, which also keeps the array
    // index below in range.
    pageType_ = openToParty && enrolled >= 1 && enrolled <= tiers ? enrolled : 1;
    paging_ = !openToParty;
    Tween::killAll(*page_);
    // Set directly, without a slide. A page lying at x 1200 on the strip is centred with the strip
    // at -1200.
    page_->setAnchoredPosition(Vec2(partyTypePosition_[pageType_ - 1], page_->anchoredPosition().y));
    for (int tier = 1; tier <= tiers; ++tier) fillPage(tier);
    refreshButtons();
    refreshTitles();
    show();
    // A slide stopped above does not reach the callback that normally allows paging again, so it
    // is allowed here.
    isCanMove_ = true;
}

// Walks the table in id order and numbers the tier's rows as they are found: if tier 2 has ids 8,
// 9 and 10, they become bands 1, 2 and 3. The result is kept for later calls. The tier must be 1
// to 3, as it indexes the array unchecked.
const std::map<int, const DPartyReward*>& UIPartyExplain::bands(int tier) {
    std::map<int, const DPartyReward*>& found = rewards_[tier - 1];
    if (found.empty()) {
        int band = 0;
        const int rows = DataManage::count<DPartyReward>();
        for (int id = 1; id <= rows; ++id) {
            const DPartyReward* row = DataManage::Instance().getData<DPartyReward>(id);
            if (row && row->type == tier) found[++band] = row;
        }
    }
    return found;
}

void UIPartyExplain::fillPage(int tier) {
    // The tables do not change during a run, so each page is filled once.
    if (built_[tier - 1]) return;
    built_[tier - 1] = true;
    const std::map<int, const DPartyReward*>& rows = bands(tier);
    const std::vector<Handle<PartyRewardItem>>& items = rewardItems_[tier - 1];
    for (std::size_t k = 0; k < items.size(); ++k) {
        const auto band = rows.find(static_cast<int>(k) + 1);
        // The page's rows are paired with bands by number, and a row without a band is passed
        // over.
        if (band != rows.end() && items[k]) items[k]->initItem(band->first, *band->second);
    }
}

// Page 1 shows only Right, page 2 both and page 3 only Left.
void UIPartyExplain::refreshButtons() {
    node().child("Window/Bg/Title/Left").setActive(paging_ && pageType_ > 1);
    node().child("Window/Bg/Title/Right").setActive(paging_ && pageType_ < tiers);
}

void UIPartyExplain::refreshTitles() {
    for (int tier = 1; tier <= tiers; ++tier) {
        node().child(fmt::format("Window/Bg/Title/TitleBrow/TitleIcons/{}", tier)).setActive(tier == pageType_);
    }
}

void UIPartyExplain::OnClickLeft() {
    movePage(-1);
}

void UIPartyExplain::OnClickRight() {
    movePage(1);
}

void UIPartyExplain::movePage(int step) {
    if (!isCanMove_ || !paging_) return;
    const int next = pageType_ + step;
    if (next < 1 || next > tiers) return;
    pageType_ = next;
    refreshButtons();
    isCanMove_ = false;
    Tween::anchoredMove(*page_, Axis::X, partyTypePosition_[pageType_ - 1], pageSeconds).onComplete([this] {
        isCanMove_ = true;
        // The title changes only now, so during the slide it still names the page being left,
        // while the buttons already suit the new one.
        refreshTitles();
    });
}

void UIPartyExplain::OnClickClose() {
    close();
}
