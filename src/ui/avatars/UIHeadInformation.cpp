/*
 * Runs the avatar and frame window, from filling its lists to writing what the player picks.
 * ShowHead fills both lists, and the cells in use raise the change events that set the selection;
 * taps and tab switches go through the same events. The handlers keep one pointer, to an avatar or
 * to a frame, and ask HeadRules which part of the information area to show. The buttons then act
 * on that pointer: they leave the window, update the record and open the next window.
 */
#include "ui/avatars/UIHeadInformation.h"

#include <string>

#include "engine/canvas/Label.h"
#include "engine/canvas/Toggle.h"
#include "engine/scene/Node.h"
#include "framework/core/MyTools.h"
#include "framework/data/DataManage.h"
#include "framework/data/rows/DAvatar.h"
#include "framework/data/rows/DFestival.h"
#include "framework/data/rows/DFrame.h"
#include "framework/events/GameEvents.h"
#include "framework/localization/LocalizationConfig.h"
#include "framework/sound/SoundManager.h"
#include "framework/sound/SoundName.h"
#include "framework/windows/WindowManage.h"
#include "game/record/Entries.h"
#include "game/record/UserData.h"
#include "game/rules/MyGlobal.h"
#include "ui/avatars/Destinations.h"
#include "ui/avatars/HeadFrame.h"
#include "ui/avatars/HeadInfo.h"
#include "ui/road/UIRoadOfEvolution.h"

REGISTER_COMPONENT(UIHeadInformation);

using HeadRules::Offer;

namespace {

// Root of the information area; the hint, the six parts and their buttons are found below it.
constexpr const char* info = "Window/Bg/ButtonInformation";
/// The six parts of the information area, in the order of `Offer` from 1.
constexpr const char* offerParts[] = {"InUse", "Choice", "UnlockNotGet", "Locked", "NeedBuy", "Get"};
constexpr int diamondShopPanel = 4;
constexpr const char* frameSpending = "头像框消耗";

std::string at(const char* parent, const char* child) {
    return std::string(parent) + "/" + child;
}

/// Fills a list from its first child: child i shows entry i, a missing child is a copy of the first, and children
/// beyond the entries are hidden.
template <class Cell, class Entry, class Init>
void fillList(Node& content, const std::vector<Entry*>& entries, Init init) {
    Node& first = content.childAt(0);
    // Added before any copying, since each clone is expected to carry the cell component that is
    // fetched below.
    first.getOrAdd<Cell>();
    const int count = static_cast<int>(entries.size());
    while (content.childCount() < count) first.clone(&content);
    // Runs over children, not entries: five children and three entries fill the first three and
    // hide the last two. With no entries the first child is hidden but stays as the model for
    // later copies.
    for (int i = 0; i < content.childCount(); ++i) {
        Node& cell = content.childAt(i);
        cell.setActive(i < count);
        if (i < count) (cell.get<Cell>().*init)(*entries[i]);
    }
}

}  // namespace

void UIHeadInformation::init() {
    UIWindow::init();
    leftRedPoint = Handle<Node>(&node().child("Window/Bg/TypeOps/LeftBtn/RedPoint"));
    rightRedPoint = Handle<Node>(&node().child("Window/Bg/TypeOps/RightBtn/RedPoint"));
    avatarView_ = Handle<Node>(&node().child("Window/Bg/HeadInfoView"));
    frameView_ = Handle<Node>(&node().child("Window/Bg/HeadFrameView"));
    avatarContent_ = Handle<Node>(&node().child("Window/Bg/HeadInfoView/Viewport/Content"));
    frameContent_ = Handle<Node>(&node().child("Window/Bg/HeadFrameView/Viewport/Content"));
    hint_ = Handle<Node>(&node().child(at(info, "Des")));
    // offers_[0] is Offer 1 and so on, so the order of offerParts and the values of Offer must
    // change together.
    for (const char* part : offerParts) offers_.emplace_back(&node().child(at(info, part)));
    price_ = Handle<Label>(&node().child<Label>(at(info, "NeedBuy/Btn/Price")));
    onClick("Window/Bg/Brow/closeBtn", [this] { leave(); });
    onClick(at(info, "Choice/Btn"), [this] { onChoose(); });
    onClick(at(info, "UnlockNotGet/NotGet"), [this] { onGoToSource(); });
    onClick(at(info, "Get/Btn"), [this] { onGet(); });
    onClick(at(info, "NeedBuy/Btn"), [this] { onBuy(); });
    // Both toggles report a switch, one going off and one going on. Acting only on the "on" report
    // runs selectTab once per switch.
    node().child<Toggle>("Window/Bg/TypeOps/LeftBtn").onChanged.subscribe(this, [this](bool on) {
        if (on) selectTab(true);
    });
    node().child<Toggle>("Window/Bg/TypeOps/RightBtn").onChanged.subscribe(this, [this](bool on) {
        if (on) selectTab(false);
    });
    GameEvents::OnHeadInfoUIChange.subscribe(this, &UIHeadInformation::OnHeadInfoUIChange);
    GameEvents::OnHeadFrameUIChange.subscribe(this, &UIHeadInformation::OnHeadFrameUIChange);
    GameEvents::OnHeadRedTipsChange.subscribe(this, &UIHeadInformation::OnHeadRedTipsChange);
}

void UIHeadInformation::ShowHead() {
    // The code below uses handles before show() is called, so they must be found here first.
    if (!isInit()) init();
    // Set silently, because onChanged would run selectTab before the lists are filled.
    node().child<Toggle>("Window/Bg/TypeOps/LeftBtn").setOnSilently(true);
    node().child<Toggle>("Window/Bg/TypeOps/RightBtn").setOnSilently(false);
    avatarView_->setActive(true);
    frameView_->setActive(false);
    // The window covers the lobby: its effects, touches and offers wait until it closes.
    GameEvents::OnOpenRoad.raise(false);
    show();
    // The frame list first, so that the avatar in use is the selection the window opens on.
    fillFrames();
    fillAvatars();
    OnHeadRedTipsChange();
}

void UIHeadInformation::fillAvatars() {
    fillList<HeadInfo>(*avatarContent_, HeadRules::sortedAvatars(), &HeadInfo::initHeadInfo);
}

void UIHeadInformation::fillFrames() {
    fillList<HeadFrame>(*frameContent_, HeadRules::sortedFrames(), &HeadFrame::initHeadFrame);
}

void UIHeadInformation::OnHeadRedTipsChange() {
    // May be called before init has found the parts; there is nothing to update then, and ShowHead
    // refreshes both points itself.
    if (!leftRedPoint) return;
    leftRedPoint->setActive(HeadRules::avatarTabRedPoint());
    rightRedPoint->setActive(HeadRules::frameTabRedPoint());
}

void UIHeadInformation::showBtnOrDes(Offer state, bool allHide) {
    // GoToSource is 3, so index 2, "UnlockNotGet", is shown and the other five are hidden. With 0
    // no index matches, since i + 1 starts at 1.
    const int shown = allHide ? 0 : static_cast<int>(state);
    for (int i = 0; i < static_cast<int>(offers_.size()); ++i) offers_[i]->setActive(i + 1 == shown);
}

void UIHeadInformation::showHint(const std::string& key) {
    hint_->get<LocalizationConfig>().SetKey(key);
    hint_->setActive(true);
}

void UIHeadInformation::hideHint() {
    hint_->setActive(false);
}

void UIHeadInformation::OnHeadInfoUIChange(const UDHeadInfo& avatar) {
    // The event hands over a const entry, so the record's own one is fetched. Clearing the frame
    // pointer keeps a single selection, on which the buttons rely.
    curUdHeadInfo_ = &UserData::Manage().GetUdHeadInfo(avatar.toDataId);
    curUDHeadFrame_ = nullptr;
    const DAvatar* row = MyGlobal::GetAvatarToHeadId(avatar.toDataId);
    if (!row || !hint_) return;
    const std::optional<HeadRules::Choice> choice = HeadRules::avatarChoice(*row, avatar);
    // For a kind without a choice the buttons and the hint stay as they were, though the selection
    // has already moved.
    if (!choice) return;
    showBtnOrDes(choice->offer);
    if (choice->showHint) {
        showHint(row->unlockText);
    } else {
        hideHint();
    }
}

void UIHeadInformation::OnHeadFrameUIChange(const UDHeadFrame& frame) {
    // Mirror of the avatar handler: the avatar pointer must be cleared, because the buttons look
    // at it first and would act on the old avatar.
    curUDHeadFrame_ = &UserData::Manage().GetUdHeadFrame(frame.toDataId);
    curUdHeadInfo_ = nullptr;
    const DFrame* row = DataManage::Instance().getData<DFrame>(frame.toDataId);
    if (!row || !hint_) return;
    const HeadRules::Choice choice = HeadRules::frameChoice(*row, frame);
    showBtnOrDes(choice.offer);
    // For a frame on sale avatarConsume is the diamond price, the same number that onBuy checks
    // and spends.
    if (choice.offer == Offer::Buy) price_->setText(std::to_string(row->avatarConsume));
    if (choice.showHint) {
        showHint(row->unlockText);
    } else {
        hideHint();
    }
}

void UIHeadInformation::selectTab(bool avatars) {
    avatarView_->setActive(avatars);
    frameView_->setActive(!avatars);
    // Hidden before the event, because a handler that returns early would leave the other tab's
    // hint standing.
    hideHint();
    UserData& user = UserData::Manage();
    if (avatars) {
        // Going through the event resets the selection to the avatar in use for the cells and the
        // window alike, so a selection made earlier on this tab is dropped.
        GameEvents::OnHeadInfoUIChange.raise(user.GetUdHeadInfo(user.curHeadInfoIcon()));
    } else {
        GameEvents::OnHeadFrameUIChange.raise(user.GetUdHeadFrame(user.curHeadFrameIcon()));
    }
}

void UIHeadInformation::leave() {
    // Whatever comes next covers the lobby again itself; going nowhere must not leave it covered.
    GameEvents::OnOpenRoad.raise(true);
    close();
}

void UIHeadInformation::onChoose() {
    // Leaving first gives the lobby back and closes this window before the settings open. The
    // selection pointers are still read afterwards, so closing must not clear them.
    leave();
    UserData& user = UserData::Manage();
    if (curUdHeadInfo_) {
        user.setCurHeadInfoIcon(curUdHeadInfo_->toDataId);
    } else if (curUDHeadFrame_) {
        user.setCurHeadFrameIcon(curUDHeadFrame_->toDataId);
    }
    Destinations::settings();
}

void UIHeadInformation::onGet() {
    leave();
    UserData& user = UserData::Manage();
    if (curUdHeadInfo_) {
        const int avatar = curUdHeadInfo_->toDataId;
        // Ownership is recorded before the avatar is put to use.
        user.SetUdHeadInfo(avatar, true, 0);
        user.setCurHeadInfoIcon(avatar);
        // Marks reward 0 of this fish as taken, the one that fishRewardClaimable looks at for the
        // red point.
        user.setFishRewardIsGet(avatar, 0, "1");
    } else if (curUDHeadFrame_) {
        getFrame(*curUDHeadFrame_);
    }
    SoundManager::Manage().playEffect(SoundName::Unlock);
    // Raised after the record has changed, because the listeners work out the red points from it.
    GameEvents::OnHeadRedTipsChange.raise();
    Destinations::settings();
}

// Grants the frame and puts it in use, then settles what its kind costs: festival frames pay with
// points, and the road frame closes its step.
void UIHeadInformation::getFrame(const UDHeadFrame& frame) {
    UserData& user = UserData::Manage();
    const int id = frame.toDataId;
    user.SetUdHeadFrame(id, true, 0, true);
    user.setCurHeadFrameIcon(id);
    const DFrame* row = DataManage::Instance().getData<DFrame>(id);
    if (row && row->getType == HeadRules::festivalPointsFrame) {
        if (const DFestival* festival = DataManage::Instance().getData<DFestival>(row->festivalId)) {
            // The festival's price goes in as a negative amount, and the purchase count rises by
            // one, for example from 2 to 3.
            MyGlobal::SetCurrentFestivalNumber(-festival->use);
            user.setBuyNumberToFestival(row->festivalId, user.getBuyNumberForFestival(row->festivalId) + 1);
        }
    }
    // Taking the frame also finishes step 38, so roadStepClaimable stops offering it and the frame
    // tab's point for it goes out.
    if (id == HeadRules::roadFrameId) user.setRoadOfEvolution(HeadRules::roadFrameStep, true);
}

void UIHeadInformation::onBuy() {
    // Only frames are sold here; with an avatar selected nothing happens and the window stays
    // open.
    if (!curUDHeadFrame_) return;
    const DFrame* row = DataManage::Instance().getData<DFrame>(curUDHeadFrame_->toDataId);
    leave();
    // Without a table row there is no price, so the window closes and nothing is spent.
    if (!row) return;
    UserData& user = UserData::Manage();
    // At a price of 300, 299 diamonds lead to the shop and 300 are enough. The shop path returns
    // before the record is touched.
    if (user.diamonds() < row->avatarConsume) {
        Destinations::shop(diamondShopPanel);
        return;
    }
    user.consumeDiamonds(row->avatarConsume, frameSpending);
    user.setCurHeadFrameIcon(row->frameId);
    user.SetUdHeadFrame(row->frameId, true, 0, true);
    SoundManager::Manage().playEffect(SoundName::Unlock);
    Destinations::settings();
}

void UIHeadInformation::onGoToSource() {
    // Starts as Nothing and stays so when the selection has no row; the window then closes without
    // opening another.
    HeadRules::Source source;
    if (curUdHeadInfo_) {
        if (const DAvatar* row = MyGlobal::GetAvatarToHeadId(curUdHeadInfo_->toDataId))
            source = HeadRules::avatarSource(*row);
    } else if (curUDHeadFrame_) {
        if (const DFrame* row = DataManage::Instance().getData<DFrame>(curUDHeadFrame_->toDataId))
            source = HeadRules::frameSource(*row);
    }
    // The source is worked out before this, so the switch needs nothing more from the selection.
    leave();
    using Kind = HeadRules::Source::Kind;
    switch (source.kind) {
        case Kind::Pass: Destinations::pass(); break;
        case Kind::FishSkin: Destinations::fishSkin(source.value); break;
        case Kind::Road:
            if (UIRoadOfEvolution* road = WindowManage::Instance().getWindow<UIRoadOfEvolution>()) road->Show(false);
            break;
        case Kind::Shop: Destinations::shop(source.value); break;
        case Kind::Nothing: break;
    }
}
