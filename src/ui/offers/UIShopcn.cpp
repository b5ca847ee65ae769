/*
 * Lists three gifts and grants each one once its counter reaches a threshold from the design
 * table. init() parses the thresholds and fills the reward cards, refreshGift() derives a row's
 * look from the record, and OnClickGift() claims the gift or asks for a video. Counters and
 * claimed flags live in UserData; the window itself stores only the thresholds.
 */
#include "ui/offers/UIShopcn.h"

#include <fmt/format.h>

#include "engine/canvas/Label.h"
#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "framework/core/MyTools.h"
#include "framework/data/DataManage.h"
#include "framework/data/rows/DGift.h"
#include "framework/events/GameEvents.h"
#include "game/record/UserData.h"
#include "game/rules/MyGlobal.h"
#include "services/adverts/OvraGlogbal.h"
#include "ui/offers/GoodsCards.h"

REGISTER_COMPONENT(UIShopcn);

namespace {
constexpr int onlineGift = 3;
constexpr const char* giftContent = "Window/giftContent";
}  // namespace

// A limit of "2:30" gives 30. Text without a colon gives 0, and so does a number that std::stoi
// rejects as missing or too large, since both exceptions are caught.
int UIShopcn::condition(const std::string& limit) {
    const std::size_t colon = limit.find(':');
    if (colon == std::string::npos) return 0;
    try {
        return std::stoi(limit.substr(colon + 1));
    } catch (const std::exception&) {
        return 0;
    }
}

void UIShopcn::init() {
    UIWindow::init();
    onClick("Window/closeBtn", [this] { close(); });
    for (int gift = 1; gift <= gifts; ++gift) {
        onClick(fmt::format("{}/Btn", row(gift)), [this, gift] { OnClickGift(gift); });
    }
    for (const DGift& gift : DataManage::rows<DGift>()) {
        // Keeps the index into conditions_ in range; extra table rows are ignored.
        if (gift.id < 1 || gift.id > gifts) continue;
        conditions_[gift.id - 1] = condition(gift.limit);
        node().child<GoodsCards>(fmt::format("{}/Rewards", row(gift.id))).show(MyGlobal::GetGiftGoods(gift.id));
    }
    GameEvents::OnRefreshCNAtLintTime.subscribe(this, [this] { refreshGift(onlineGift); });
}

std::string UIShopcn::row(int gift) const {
    return fmt::format("{}/{}", giftContent, rowNames[gift - 1]);
}

bool UIShopcn::claimed(int gift) const {
    const UserData& user = UserData::Manage();
    return gift == 1 ? user.isCNgetGiftOne() : gift == 2 ? user.isCNgetGiftTwo() : user.isCNgetGiftThree();
}

void UIShopcn::setClaimed(int gift) {
    UserData& user = UserData::Manage();
    if (gift == 1) user.setIsCNgetGiftOne(true);
    if (gift == 2) user.setIsCNgetGiftTwo(true);
    if (gift == 3) user.setIsCNgetGiftThree(true);
}

// Gifts 1 and 2 share one counter, which is why a finished video refreshes both rows.
int UIShopcn::progress(int gift) const {
    const UserData& user = UserData::Manage();
    return gift == onlineGift ? user.cumulativeAtLineGift() : user.cumulativeLookAdGift();
}

void UIShopcn::show() {
    if (!isInit()) init();
    for (int gift = 1; gift <= gifts; ++gift) refreshGift(gift);
    UIWindow::show();
    // Puts the list back at height 0 at each opening, keeping x and z, so an earlier scroll is not
    // carried over.
    Node& content = node().child(giftContent);
    const Vec3 at = content.localPosition();
    content.setLocalPosition(Vec3(at.x, 0, at.z));
}

void UIShopcn::mark(int gift, bool over, bool effect, bool get, bool des) {
    const std::string at = row(gift);
    node().child(fmt::format("{}/Over", at)).setActive(over);
    node().child(fmt::format("{}/Effect", at)).setActive(effect);
    node().child(fmt::format("{}/Get", at)).setActive(get);
    node().child(fmt::format("{}/Des", at)).setActive(des);
    // A claimed gift keeps its mark in the button's place: nothing left to press.
    node().child(fmt::format("{}/Btn", at)).setActive(!over);
}

void UIShopcn::refreshGift(int gift) {
    if (!isInit()) init();
    const int count = progress(gift);
    const int needed = conditions_[gift - 1];
    Label& number = node().child<Label>(fmt::format("{}/Des/Number", row(gift)));
    if (claimed(gift)) {
        mark(gift, true, false, false, false);
        // Index 2 is the last place. When gift 1 is claimed the order becomes Two, Three, One.
        node().child(row(gift)).setSiblingIndex(gifts - 1);
    } else if (gift == onlineGift) {
        Log::info("{} ----- {}", count, needed);
        if (count < needed) {
            mark(gift, false, true, false, true);
            // Shows what is left: with 600 needed and 540 reached, 60 is formatted.
            number.setText(MyTools::showHourFenSec(needed - count));
        } else {
            mark(gift, false, false, true, false);
        }
    } else if (count >= needed) {
        mark(gift, false, true, true, false);
    } else {
        mark(gift, false, true, false, true);
        number.setText(std::to_string(count) + "/" + std::to_string(needed));
    }
}

// The button stays active on every unclaimed row, so the threshold is tested again here. Short of
// it, the online gift does nothing and the other two ask for a video.
void UIShopcn::OnClickGift(int gift) {
    if (!IsShow() || claimed(gift)) return;
    if (progress(gift) < conditions_[gift - 1]) {
        if (gift == onlineGift) return;
        // The window adds nothing to the count: whatever counts videos does, and a finished one refreshes both rows.
        OvraGlogbal::Instance()->ShowReward("", true, [this](bool done) {
            if (!done) return;
            refreshGift(1);
            refreshGift(2);
        });
        return;
    }
    // Recorded before the grant, so claimed() turns away any further press.
    setClaimed(gift);
    MyGlobal::grantGiftReward(gift);
    refreshGift(gift);
}
