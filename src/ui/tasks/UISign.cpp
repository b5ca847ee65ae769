/*
 * Runs the daily sign-in on two flags of the user's sign record, one for the plain take and one
 * for the doubled take. With neither set the two receive buttons show, with the first alone the
 * video button, and with both the day is done. A take copies the record, sets its flags, writes it
 * back and then lets the day's cell pay out; the video takes test the flags again when the answer
 * comes. The window also gives way to a match or a tutorial step, and reports its state to the
 * badge as it closes.
 */
#include "ui/tasks/UISign.h"

#include <algorithm>
#include <utility>

#include "engine/canvas/Label.h"
#include "engine/core/Settings.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Node.h"
#include "framework/events/GameEvents.h"
#include "game/GameConfig.h"
#include "game/record/UserData.h"
#include "game/rules/MyGlobal.h"
#include "game/time/TimeToolkit.h"
#include "services/adverts/OvraGlogbal.h"
#include "ui/tasks/UISignItem.h"

REGISTER_COMPONENT(UISign);

namespace {

constexpr const char* buttons = "Window/Bg/Buttons/";

}  // namespace

bool UISign::IsAllowedToSign() {
    const UDSignInfo& sign = UserData::Manage().uDSignInfo();
    return sign.todaySignDay <= lastDay && !(sign.todayDefaultSign && sign.todayDoubleSign);
}

// Reading may write: a record at 0 or below is filled from the settings, and max lifts a stored
// value below 1 to day 1.
int UISign::CollectDay() {
    UserData& user = UserData::Manage();
    if (user.CollectDay() <= 0) user.setCollectDay(std::max(1, Settings::getInt(collectDayKey, 1)));
    return user.CollectDay();
}

void UISign::setCollectDay(int day) {
    UserData::Manage().setCollectDay(day);
}

void UISign::init() {
    UIWindow::init();
    for (UISignItem* cell : node().child("Window/Bg/Content").allBelow<UISignItem>()) cells_.push_back(cell);
    onClick("Window/Bg/Title/BtnClose", [this] { BtnCallBack_Close(); });
    onClick(std::string(buttons) + "BtnReceive", [this] { BtnCallBack_Receive(); });
    onClick(std::string(buttons) + "BtnReceive2", [this] { BtnCallBack_Receive2(); });
    onClick(std::string(buttons) + "LookAd", [this] { BtnCallBack_LookAd(); });
    // The icons depend on the no-ads perk, so they are redrawn when it changes while the window is
    // up.
    GameEvents::OnSubscribeChange.subscribe(this, [this] {
        if (IsShow() && followsNoAdsChange()) showVideoIcons();
    });
    // The queue may bring the window up in the very frame a match starts (which closes the lobby and the queue) or a
    // tutorial step comes; it must not stay over either, where it would hide what the player is asked to touch.
    const auto checkNextFrame = [this] {
        if (IsShow()) after("stepAside", 0, [this] { stepAside(); });
    };
    UIWindow::OnAnyClose.subscribe(this, checkNextFrame);
    UIWindow::OnAnyShow.subscribe(this, checkNextFrame);
    GameEvents::OnNetworkChange.subscribe(this, [this](bool up) {
        // Losing the network acts like the close button, so the pop-up queue goes on as well.
        if (!up && IsShow() && closesOnNetworkLoss()) BtnCallBack_Close();
    });
}

bool UISign::outOfPlace() {
    return !GameConfig::theGameCanPush || GameConfig::isGuideShow;
}

void UISign::stepAside() {
    // Tested again because the call was put off: the window may have closed, or the obstacle gone,
    // since the event.
    if (!IsShow() || !outOfPlace()) return;
    close();
    GameEvents::OnPushRun.raise();
}

void UISign::show() {
    if (!isInit()) init();
    // A second show would subscribe to the day change again; close drops that subscription.
    if (IsShow()) return;
    if (outOfPlace()) {
        // Left for the lobby's next show, which queues it again while today can be taken.
        if (GameConfig::pushServiceing) GameEvents::OnPushRun.raise();
        return;
    }
    UIWindow::show();
    showCells();
    showReceiveBtn();
    TimeToolkit::OnSwitchNewDay.subscribe(this, [this] { showCells(); });
    showVideoIcons();
}

void UISign::close() {
    if (!IsShow()) return;
    TimeToolkit::OnSwitchNewDay.unsubscribe(this);
    UIWindow::close();
    // The badge stays lit after a plain take, since the doubled one is still open.
    raiseRedDot(IsAllowedToSign());
}

void UISign::showCells() {
    const int today = UserData::Manage().uDSignInfo().todaySignDay;
    for (UISignItem* cell : cells_) cell->Show(today);
}

void UISign::showReceiveBtn() {
    const UDSignInfo& sign = UserData::Manage().uDSignInfo();
    const bool over = sign.todaySignDay > lastDay;
    const bool fresh = !over && !sign.todayDefaultSign;
    // Never true together with fresh, and past day 7 both are false, so no take is offered.
    const bool again = !over && sign.todayDefaultSign && !sign.todayDoubleSign;
    Node& receive = node().child(std::string(buttons) + "BtnReceive");
    receive.setActive(fresh);
    node().child(std::string(buttons) + "BtnReceive2").setActive(fresh);
    node().child(std::string(buttons) + "LookAd").setActive(again);
    // This node is optional, hence find with a test where the others use child.
    if (Node* disabled = node().find(std::string(buttons) + "LookAdDis")) disabled->setActive(again && hasLabelFade());
    node().child("Window/Bg/TodayOver").setActive(!IsAllowedToSign());
    if (fresh && hasLabelFade()) {
        Label& label = receive.child<Label>("re");
        // Drops a fade left from an earlier show, so that two tweens do not drive one opacity. The
        // label then stays unseen for 2 seconds and is full after 4.
        Tween::killAll(label);
        label.setOpacity(0);
        Tween::fade(label, 1, labelFade).delay(labelHold);
    }
}

void UISign::showVideoIcons() {
    const bool noAds = MyGlobal::getIsHaveNoAds();
    for (const char* name : {"BtnReceive2", "LookAd"}) {
        Node& button = node().child(std::string(buttons) + name);
        button.child("icon_1").setActive(!noAds);
        button.child("icon_2").setActive(noAds);
    }
}

UISignItem* UISign::cellOf(int day) const {
    const auto found = std::ranges::find(cells_, day, &UISignItem::day);
    // A day without a cell gives null, which take tests before paying.
    return found == cells_.end() ? nullptr : *found;
}

void UISign::take(bool isDouble) {
    UserData& user = UserData::Manage();
    const int today = user.uDSignInfo().todaySignDay;
    if (UISignItem* cell = cellOf(today)) cell->Receive(isDouble);
    // Moves on once a day: on day 3 the first take turns 3 into 4, and a later video take finds 3
    // against 4 and leaves it.
    if (today == CollectDay()) setCollectDay(today + 1);
}

void UISign::BtnCallBack_Receive() {
    if (!IsShow() || !IsAllowedToSign()) return;
    UserData& user = UserData::Manage();
    UDSignInfo sign = user.uDSignInfo();
    if (sign.todayDefaultSign) return;
    sign.todayDefaultSign = true;
    // Stored before take, so whatever the payout sets off already sees the plain take as used.
    user.setUDSignInfo(sign);
    take(false);
    if (savesAfterTake()) user.Save();
    showCells();
    // Does nothing if the payout has already closed the window, as close tests IsShow first.
    close();
}

void UISign::afterSignVideo(std::function<void()> granted) {
    UserData::Manage().Save();
    if (MyGlobal::getIsHaveNoAds()) {
        MyGlobal::NoAdButOverTask();
        granted();
        return;
    }
    // The answer may come after the window is gone. granted holds a bare this, so it may run only
    // while the handle still finds the window.
    Handle<Object> self(this);
    OvraGlogbal::Instance()->ShowReward(videoPlacement, true, [self, granted = std::move(granted)](bool watched) {
        if (watched && self.get()) granted();
    });
}

void UISign::BtnCallBack_Receive2() {
    if (!IsShow() || !IsAllowedToSign() || UserData::Manage().uDSignInfo().todayDefaultSign) return;
    afterSignVideo([this] {
        // A second answer, or a take in the meantime, must not pay again.
        UserData& user = UserData::Manage();
        UDSignInfo sign = user.uDSignInfo();
        if (!IsAllowedToSign() || sign.todayDefaultSign) return;
        sign.todayDefaultSign = true;
        sign.todayDoubleSign = true;
        user.setUDSignInfo(sign);
        take(true);
        showCells();
        close();
    });
}

void UISign::BtnCallBack_LookAd() {
    const UDSignInfo& shown = UserData::Manage().uDSignInfo();
    if (!IsShow() || !IsAllowedToSign() || !shown.todayDefaultSign) return;
    afterSignVideo([this] {
        UserData& user = UserData::Manage();
        UDSignInfo sign = user.uDSignInfo();
        // A repeated answer stops here: after the first one both flags are set and IsAllowedToSign
        // is false.
        if (!IsAllowedToSign() || !sign.todayDefaultSign) return;
        sign.todayDefaultSign = true;
        sign.todayDoubleSign = true;
        user.setUDSignInfo(sign);
        // Not doubled: the earlier take paid the first portion, so one more plain payout makes up
        // the double.
        take(false);
        if (savesAfterTake()) user.Save();
        showCells();
        close();
    });
}

void UISign::BtnCallBack_Close() {
    if (!IsShow()) return;
    GameEvents::OnPushRun.raise();
    close();
}
