/*
 * Passes the services' requests on to the game's own singletons and static values, and keeps no
 * state of its own. The analytics fields travel as one block: analyticsRecord copies them out of
 * UserData, the caller changes the copy, and setAnalyticsRecord writes it back. The counters of
 * this run come from GameConfig, the questions about purchases go to MyGlobal, and what the player
 * is to see goes through PushManage, MyTools or the current Screens. Of the methods here only
 * saveRecord calls Save, so a caller that has changed the record asks for the save itself.
 */
#include "app/AppGameLink.h"

#include "engine/core/DateTime.h"
#include "framework/core/MyTools.h"
#include "game/GameConfig.h"
#include "game/Screens.h"
#include "game/popups/PushManage.h"
#include "game/record/UserData.h"
#include "game/rules/MyGlobal.h"
#include "game/rules/TaskType.h"

namespace {

/// The VIP offer, rather than the SVIP one.
constexpr int vipOfferValue = 0;

/// "2027-03-01 10:00:00Z": the local reading, marked as the services expect it; empty for never.
std::string leaveTimeText(std::int64_t unixSeconds) {
    // Zero and negative times count as never having left, so they give an empty text instead of a
    // date around 1970.
    if (unixSeconds <= 0) return {};
    std::string text = DateTime::local(unixSeconds).text();
    // The text must hold a 'T' between date and time, since the result of find is used as an index
    // unchecked: 2027-03-01T10:00:00 becomes 2027-03-01 10:00:00.
    text[text.find('T')] = ' ';
    return text + 'Z';
}

}  // namespace

GameLink::AnalyticsRecord AppGameLink::analyticsRecord() {
    const UserData& user = UserData::Manage();
    // Designated initialisers have to follow the order in which AnalyticsRecord declares its
    // fields, so a new field goes in at its declared place.
    return {
        .playerFristLoginDay = user.playerFristLoginDay(),
        .twoDayAnalytic = user.twoDayAnalytic(),
        .threeDayAnalytic = user.threeDayAnalytic(),
        .sevenDayAnalytic = user.sevenDayAnalytic(),
        .firstLookAdNumber = user.firstLookAdNumber(),
        .twoLookAdNumber = user.twoLookAdNumber(),
        .firstAtLineTime = user.firstAtLineTime(),
        .twoAtLineTime = user.twoAtLineTime(),
        .isAtLineOver = user.isAtLineOver(),
        .cumulativeLookAdGift = user.cumulativeLookAdGift(),
        .cumulativeOnLineGift = user.cumulativeOnLineGift(),
        .Name = user.Name(),
        .lastOffLineTime = leaveTimeText(user.lastOffLineTime()),
    };
}

// Overwrites all eleven fields it handles, changed or not. Start from a fresh analyticsRecord()
// and alter that, because a field left at its default would replace the player's value.
void AppGameLink::setAnalyticsRecord(const AnalyticsRecord& record) {
    UserData& user = UserData::Manage();
    user.setPlayerFristLoginDay(record.playerFristLoginDay);
    user.setTwoDayAnalytic(record.twoDayAnalytic);
    user.setThreeDayAnalytic(record.threeDayAnalytic);
    user.setSevenDayAnalytic(record.sevenDayAnalytic);
    user.setFirstLookAdNumber(record.firstLookAdNumber);
    user.setTwoLookAdNumber(record.twoLookAdNumber);
    user.setFirstAtLineTime(record.firstAtLineTime);
    user.setTwoAtLineTime(record.twoAtLineTime);
    user.setIsAtLineOver(record.isAtLineOver);
    user.setCumulativeLookAdGift(record.cumulativeLookAdGift);
    user.setCumulativeOnLineGift(record.cumulativeOnLineGift);
    // The name and the leave time belong to the record's own rules; the services only read them.
}

int AppGameLink::onlineSecondsThisRun() {
    return GameConfig::CurrentGameOnLineTime;
}

void AppGameLink::countVideoWatched() {
    MyGlobal::setTaskProgress(TaskType::Videos, 1);
}

void AppGameLink::saveRecord() {
    UserData::Manage().Save();
}

bool AppGameLink::isHaveNoAds() {
    return MyGlobal::getIsHaveNoAds();
}

bool AppGameLink::isHaveKing() {
    return MyGlobal::isHaveKing();
}

int AppGameLink::appearInterNumber() {
    return GameConfig::appearInterNumber;
}

void AppGameLink::setAppearInterNumber(int count) {
    // This count is held in GameConfig, not in UserData as the one behind setDailyPushVip is.
    GameConfig::appearInterNumber = count;
}

int AppGameLink::dailyPushVip() {
    return UserData::Manage().dailyPushVip();
}

void AppGameLink::setDailyPushVip(int left) {
    UserData::Manage().setDailyPushVip(left);
}

void AppGameLink::queueVipOffer() {
    // Only joins the queue; no window is opened from here.
    PushManage::Instance()->addPushConcent(PushData(PushId::VipOffer, vipOfferValue));
}

void AppGameLink::showToast(const std::string& key) {
    MyTools::sendGaomeTips(key);
}

void AppGameLink::showLobbyAfterIdentityCheck() {
    // Going through Screens keeps this code free of the window classes. With AppScreens behind it,
    // either call does nothing if its showcase or window is absent.
    Screens& screens = Screens::current();
    screens.setShowcaseVisible(true);
    screens.showLobby();
}
