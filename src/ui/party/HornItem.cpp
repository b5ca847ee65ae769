/*
 * Runs one horn's entry in the list. initHornItem() ties it to an id and finds its controls,
 * refresh() chooses between the locked and the purchase look, and the click handlers equip, buy or
 * count a video. Ownership, video progress and the horn in use live in UserData, which the
 * handlers read afresh. OnCheckHornChange tells the subscribed entries which horn is now in use.
 * Buying needs setOwner() first, because the owner shows the cost panel.
 */
#include "ui/party/HornItem.h"

#include <fmt/format.h>

#include "engine/canvas/Button.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "engine/scene/Node.h"
#include "framework/core/MyTools.h"
#include "framework/data/DataManage.h"
#include "framework/data/rows/DHorn.h"
#include "framework/events/GameEvents.h"
#include "framework/localization/LocalizationConfig.h"
#include "framework/resources/Res.h"
#include "game/record/Entries.h"
#include "game/record/UserData.h"
#include "game/rules/MyGlobal.h"
#include "services/adverts/AfterVideo.h"
#include "ui/party/UIHorn.h"

REGISTER_COMPONENT(HornItem);

namespace {

/// `DHorn::getType`.
constexpr int byGems = 1;
constexpr int byPartyCoins = 2;
constexpr int byVideos = 3;
constexpr const char* lockedToast = "ui_battlepass_34";
constexpr const char* videoPlacement = "horn_ad";

void bindClick(Node& node, std::function<void()> handler) {
    node.get<Button>().onClick.subscribe(&node, std::move(handler));
}

}  // namespace

void HornItem::setOwner(UIHorn& owner) {
    owner_ = owner;
}

const DHorn& HornItem::row() const {
    return DataManage::row<DHorn>(hornId_);
}

// With an unlockNumber of 3 in the table, a record of 2 is locked and one of 3 is open. A horn
// whose isUnlock is 0 is never locked.
bool HornItem::isLocked() const {
    const DHorn& horn = row();
    const UDHorn& record = UserData::Manage().getUDHornForId(hornId_, horn.getType);
    return horn.isUnlock > 0 && record.unlockNumber < horn.unlockNumber;
}

// Can be called again with another id: found_ keeps the controls from being looked up and
// subscribed twice, while the look is rebuilt each time.
void HornItem::initHornItem(int id) {
    hornId_ = id;
    UserData::Manage().getUDHornForId(id, row().getType);
    if (!found_) findControls();
    refresh();
}

void HornItem::findControls() {
    found_ = true;
    Node& self = node();
    hornIcon_ = self.child<Image>("Floor/Horn");
    checkSign_ = self.child("CurCheck");
    pickGo_ = self.child("Pick");
    conditionGo_ = self.child("Condition");
    noUnlock_ = self.child("Condition/NoUnlock");
    diamonds_ = self.child("Condition/DiamondsUnlock");
    trophy_ = self.child("Condition/TrophyUnlock");
    ad_ = self.child("Condition/AdUnlock");
    bindClick(*pickGo_, [this] { OnClickCheck(); });
    bindClick(*noUnlock_, [this] { OnClickNoUnlcok(); });
    bindClick(*diamonds_, [this] { OnClickDiamonds(); });
    bindClick(*trophy_, [this] { OnClickTrophy(); });
    bindClick(*ad_, [this] { OnClickAd(); });
    GameEvents::OnCheckHornChange.subscribe(this, &HornItem::OnCheckHornChange);
}

void HornItem::refresh() {
    const DHorn& horn = row();
    hornIcon_->setPicture(Res::getHornIcon(horn.icon));
    hornIcon_->setNativeSize();
    node().child<LocalizationConfig>("Title/Name").SetKey(horn.name);
    // Sets the check sign for both looks. It also sets the pick button, which the branch taken
    // below then sets for itself.
    OnCheckHornChange(UserData::Manage().curUseHarpoonsId());
    if (!isLocked()) return showPurchaseState();
    pickGo_->setActive(false);
    conditionGo_->setActive(true);
    noUnlock_->setActive(true);
    diamonds_->setActive(false);
    trophy_->setActive(false);
    ad_->setActive(false);
    // A locked horn shows as a black silhouette; showPurchaseState() turns it white again.
    hornIcon_->setColor(Color::black());
}

void HornItem::OnCheckHornChange(int id) {
    // The control handles are empty until findControls() has run.
    if (!found_) return;
    const bool owned = UserData::Manage().getUDHornForId(hornId_, row().getType).isHave;
    checkSign_->setActive(id == hornId_);
    pickGo_->setActive(id != hornId_ && owned && !isLocked());
}

// Expects an unlocked horn. An owned one hides the whole condition group; otherwise getType
// selects at most one of the three buttons, and an unknown type shows none.
void HornItem::showPurchaseState() {
    const DHorn& horn = row();
    const UDHorn record = UserData::Manage().getUDHornForId(hornId_, horn.getType);
    const bool inUse = UserData::Manage().curUseHarpoonsId() == hornId_;
    pickGo_->setActive(record.isHave && !inUse);
    conditionGo_->setActive(!record.isHave);
    hornIcon_->setColor(Color::white());
    noUnlock_->setActive(false);
    diamonds_->setActive(!record.isHave && horn.getType == byGems);
    trophy_->setActive(!record.isHave && horn.getType == byPartyCoins);
    ad_->setActive(!record.isHave && horn.getType == byVideos);
    if (record.isHave) return;
    if (horn.getType == byGems) diamonds_->child<Label>("Cost").setText(std::to_string(horn.cost));
    if (horn.getType == byPartyCoins) trophy_->child<Label>("Cost").setText(std::to_string(horn.cost));
    if (horn.getType == byVideos) {
        // Videos watched against videos needed, such as "2/5".
        ad_->child<Label>("Cost").setText(fmt::format("{}/{}", record.unlockBar, horn.cost));
        const bool noAds = MyGlobal::getIsHaveNoAds();
        ad_->child("Ad").setActive(!noAds);
        ad_->child("Free").setActive(noAds);
    }
}

void HornItem::OnClickCheck() {
    UserData& user = UserData::Manage();
    if (!user.getUDHornForId(hornId_, row().getType).isHave) return;
    user.setCurUseHarpoonsId(hornId_);
    // Raised after the record is changed; this entry takes the sign and the one that had it drops
    // it.
    GameEvents::OnCheckHornChange.raise(hornId_);
}

void HornItem::OnClickNoUnlcok() {
    MyTools::sendGaomeTips(lockedToast);
}

void HornItem::OnClickDiamonds() {
    buy();
}

void HornItem::OnClickTrophy() {
    buy();
}

// Shared by both currencies, as the row handed to the panel carries its own type and cost. Nothing
// is granted here: purchaseDone() goes along as the callback. Without an owner the press does
// nothing.
void HornItem::buy() {
    if (!owner_ || isLocked()) return;
    owner_->showBuyCostPanle(row(), [this] { purchaseDone(); });
}

void HornItem::purchaseDone() {
    UserData& user = UserData::Manage();
    const UDHorn record = user.getUDHornForId(hornId_, row().getType);
    // Ownership must be saved before the event and the redraw, since both read isHave from the
    // record. The video count returns to 0, the unlock progress is kept, and the new horn is
    // equipped at once.
    user.setUDHorn(hornId_, true, 0, record.unlockNumber);
    user.setCurUseHarpoonsId(hornId_);
    GameEvents::OnCheckHornChange.raise(hornId_);
    showPurchaseState();
}

void HornItem::OnClickAd() {
    UserData& user = UserData::Manage();
    if (isLocked() || user.getUDHornForId(hornId_, row().getType).isHave) return;
    // Plays the video (or grants at once without adverts, counting the video task) and toasts when none is loaded; a
    // second press while the first video is unanswered does nothing.
    const bool noAds = MyGlobal::getIsHaveNoAds();
    afterVideo(this, videoPlacement, [this] { videoWatched(); });
    // Saved after the request, so that a video granted at once is kept should the game end now.
    if (noAds || isVideoPending()) user.Save();
}

// Counts one video towards the cost. With a cost of 3 and 1 already counted, this one stores 2 and
// the horn stays unowned; the next makes 3, which is no longer below the cost, so the horn is
// owned and equipped.
void HornItem::videoWatched() {
    UserData& user = UserData::Manage();
    const DHorn& horn = row();
    const UDHorn record = user.getUDHornForId(hornId_, horn.getType);
    // The horn may have become owned since the video was requested; counting on would equip it
    // again.
    if (record.isHave) return;
    const int videos = record.unlockBar + 1;
    if (videos < horn.cost) {
        user.setUDHorn(hornId_, false, videos, record.unlockNumber);
    } else {
        user.setUDHorn(hornId_, true, videos, record.unlockNumber);
        user.setCurUseHarpoonsId(hornId_);
        GameEvents::OnCheckHornChange.raise(hornId_);
    }
    // Redraws in both cases: either the new count or the owned look.
    showPurchaseState();
}
