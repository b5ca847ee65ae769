/*
 * Works out the income of an absence, offers it and pays it once. A show computes the sum into
 * receiveNum, and the three ways to take it all end in ReceiveAward, which differs only by the
 * multiple. The paid flag in the user record links the two ends: payment sets it, and later shows
 * and payments stop at it. Showing blocks the lobby's touches and closing gives them back, while
 * the pop-up queue is told to go on after a payment, a refusal or a show that opens nothing.
 */
#include "ui/lobby/UIOffLine.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "engine/core/Math.h"
#include "engine/scene/Node.h"
#include "framework/core/MyTools.h"
#include "framework/events/GameEvents.h"
#include "framework/localization/LocalizationConfig.h"
#include "game/GameConfig.h"
#include "game/record/UserData.h"
#include "game/rules/MyGlobal.h"
#include "services/adverts/AfterVideo.h"

REGISTER_COMPONENT(UIOffLine);

namespace {

constexpr std::string_view content = "Window/Bg/Content";
constexpr int secondsAnHour = 3600;
// The gold goes into the lobby's counter.
constexpr int goldFly = 9;

std::string at(std::string_view part) {
    return fmt::format("{}/{}", content, part);
}

// Hours to a tenth, cut rather than rounded so that the bar never claims more than was earned: "2", "1.5".
std::string hoursText(std::int64_t seconds) {
    // Multiplying before dividing keeps the tenth: 5400 seconds give 54000 / 3600 = 15, written
    // "1.5", and 7199 give 19, written "1.9".
    const std::int64_t tenths = seconds * 10 / secondsAnHour;
    return tenths % 10 == 0 ? fmt::format("{}", tenths / 10) : fmt::format("{}.{}", tenths / 10, tenths % 10);
}

}  // namespace

void UIOffLine::init() {
    UIWindow::init();
    onClick(at("Later"), [this] { OnClickCloseButton(); });
    onClick(at("ADButton/ADButton"), [this] { OnClickADButton(); });
    onClick(at("DiamButton"), [this] { OnClickDiamButton(); });
    onClick(at("Receive"), [this] { OnClickReceiveButton(); });
    GameEvents::OnSubscribeChange.subscribe(this, [this] { OnSubscribeChange(); });
}

std::int64_t UIOffLine::capSeconds() {
    // The talent's value counts in hours: at 1.5 the cap is 2 hours, or 7200 seconds, and at 0 it
    // is 1800 seconds.
    const float hours = UserData::Manage().getTalentData(4).talentValue + baseHours;
    return static_cast<std::int64_t>(hours * secondsAnHour);
}

void UIOffLine::show() {
    UserData& user = UserData::Manage();
    if (user.ReceiveOffLine()) {
        // Already paid in this run: the queue's entry would offer it a second time.
        GameEvents::OnPushRun.raise();
        return;
    }
    if (!isInit()) init();
    UIWindow::show();
    GameEvents::OnOpenRoad.raise(false);
    const std::int64_t away = user.OfflineRevenueTime();
    const std::int64_t cap = capSeconds();
    // Only the board's income is capped; the luck-time income is added whole. With 7200 seconds
    // away and a cap of 1800, the rate is multiplied by 1800.
    receiveNum =
        GameConfig::allPerSecondIncome * BigInt(static_cast<double>(std::min(away, cap))) + user.getLuckTimeIncome();
    // An absence exactly as long as the cap already takes the second text.
    node().child<LocalizationConfig>(at("Num")).SetKey(away < cap ? "ui_Offrevenue_3" : "ui_Offrevenue_2",
                                                       {MyTools::GetUnitText(receiveNum, 4)});
    node().child<Label>(at("Gold/Amount")).setText(MyTools::GetUnitText(receiveNum, 4));
    showAbsence(away, cap);
    // The subscription event is heard only from init on, so each show sets the button's icon
    // afresh.
    OnSubscribeChange();
}

void UIOffLine::showAbsence(std::int64_t seconds, std::int64_t cap) {
    node().child<LocalizationConfig>(at("Away")).SetKey("ui_offline_away", {hoursText(seconds)});
    // The text above gives the whole absence, while the bar and its text give the paid part: 900
    // of 1800 seconds fill half. A cap of zero leaves the bar empty instead of dividing by it.
    const std::int64_t paid = std::min(seconds, cap);
    node().child<Image>(at("Time/Fill")).setFillAmount(cap > 0 ? static_cast<float>(paid) / cap : 0);
    node().child<LocalizationConfig>(at("Time/Text")).SetKey("ui_offline_time", {hoursText(paid), hoursText(cap)});
}

void UIOffLine::OnSubscribeChange() {
    if (!isInit()) return;
    const bool noAds = MyGlobal::getIsHaveNoAds();
    node().child(at("ADButton/ADButton/icon_1")).setActive(!noAds);
    node().child(at("ADButton/ADButton/icon_2")).setActive(noAds);
}

void UIOffLine::OnClickReceiveButton() {
    ReceiveAward(1);
}

void UIOffLine::OnClickADButton() {
    if (!IsShow()) return;
    // Saves first, grants at once to a player without adverts, and counts the video task either way.
    afterVideo(this, "offline_treble", [this] { ReceiveAward(treble); });
}

void UIOffLine::OnClickDiamButton() {
    UserData& user = UserData::Manage();
    if (!IsShow() || user.diamonds() < trebleGems) return;
    user.consumeDiamonds(trebleGems, "离线奖励3倍领取消耗");
    ReceiveAward(treble);
}

// Refusing leaves the paid flag and the stored luck-time income alone, so a later show can offer
// the absence again.
void UIOffLine::OnClickCloseButton() {
    if (!IsShow()) return;
    close();
    GameEvents::OnPushRun.raise();
}

void UIOffLine::ReceiveAward(int multiple) {
    UserData& user = UserData::Manage();
    // One payment per absence, however many presses reach here.
    if (!IsShow() || user.ReceiveOffLine()) return;
    // The multiple covers the whole sum, luck-time income included: 100 from the board and 20
    // stored pay 360 at three times.
    user.addCoin(receiveNum * BigInt(static_cast<double>(multiple)), "离线奖励");
    user.setReceiveOffLine(true);
    // This income is already part of the sum just paid; left in the record, it would be added to
    // the next offer too.
    user.setLuckTimeIncome("0");
    receiveNum = BigInt();
    OnClickCloseButton();
    GameEvents::OnCanvasMainFlyImage.raise(goldFly, Vec3(0), true);
}

void UIOffLine::close() {
    if (!IsShow()) return;
    UIWindow::close();
    // However it is closed, the lobby behind takes touches again.
    GameEvents::OnOpenRoad.raise(true);
}
