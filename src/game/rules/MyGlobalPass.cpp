// The battle pass of MyGlobal: premium offers, their fish, and the season notices.

#include <array>

#include "engine/core/Strings.h"
#include "engine/core/WallClock.h"
#include "framework/core/MyTools.h"
#include "framework/data/rows/DPassCheck.h"
#include "game/GameConfig.h"
#include "game/Screens.h"
#include "game/popups/PushManage.h"
#include "game/record/UserData.h"
#include "game/rules/MyGlobal.h"
#include "game/rules/RewardTotals.h"

namespace {

/// Each season's fish of passes 1 to 3.
constexpr std::array<std::array<int, 3>, DPassCheck::Seasons> seasonFish{{
    {-5, -6, -7},
    {-10, -11, -12},
    {-13, -14, -15},
    {-17, -18, -19},
}};
/// Where each season's three track names start among the pass texts.
constexpr std::array<int, DPassCheck::Seasons> seasonTrackNames{16, 62, 78, 98};
// Handed to getPassCheckDay, which adds one day to it.
constexpr int noticeDays = 15;

// Seasons and tracks count from 1 while the tables count from 0. The lookups below subtract 1, so
// this check has to come before them.
bool isSeasonTrack(int season, int track) {
    return season >= 1 && season <= DPassCheck::Seasons && track >= 1 && track <= DPassCheck::Tracks;
}

// Marks the pass as paid and opens its first level again for claiming. The fish is only queued
// here; savePushReward grants it when it handles the entry.
void unlockPremium(int pass, int fish, int pushId) {
    UserData& user = UserData::Manage();
    user.setIsUnlcokPayContent(true, pass);
    // The first level's premium reward is the fish itself.
    user.setIsOverToPasscheck(0, false, pass);
    // A fish the player already has gets no pop-up, but the pass is unlocked all the same.
    if (!user.getFishIsUnlocking(fish)) PushManage::Instance()->addPushConcent(PushData(pushId, fish));
}

}  // namespace

int MyGlobal::GetPassCheckBuyFish(int shopId) {
    return GetSeasonTrackFish(UserData::Manage().curPassCheckSeason(), shopId);
}

// Returns 0 when the season or track is unknown. Season 2, track 3 reads row 1, column 2 and gives
// -12.
int MyGlobal::GetSeasonTrackFish(int season, int track) {
    return isSeasonTrack(season, track) ? seasonFish[season - 1][track - 1] : 0;
}

std::string MyGlobal::GetSeasonTrackName(int season, int track) {
    if (!isSeasonTrack(season, track)) return {};
    // The table holds the number just before the first name, because track starts at 1: season 2,
    // track 1 gives 62 + 1, so "ui_battlepass_63".
    return "ui_battlepass_" + std::to_string(seasonTrackNames[season - 1] + track);
}

void MyGlobal::GrantShopPassCheckOneReward(int shopId) {
    unlockPremium(shopId, GetPassCheckBuyFish(shopId), PushId::PassFish);
}

void MyGlobal::GrantShopPassCheckReward() {
    const int season = UserData::Manage().curPassCheckSeason();
    // Any season past the known ones takes the last season's fish.
    const auto& fish = seasonFish[season >= 1 && season <= DPassCheck::Seasons ? season - 1 : DPassCheck::Seasons - 1];
    // Each pass gets its own unlock and its own queue entry, under a push id that tells the bundle
    // from a single purchase.
    for (int pass = 1; pass <= DPassCheck::Tracks; ++pass) unlockPremium(pass, fish[pass - 1], PushId::AllPassesFish);
}

// Reads a cell such as "9:-5;9:-6" into -5 and -6. The number before the colon is not looked at,
// and a piece without a colon is skipped.
std::vector<int> MyGlobal::GetPassCheckFishReward(std::string_view skin) {
    std::vector<int> fish;
    for (const std::string& pair : split(skin, ';')) {
        const std::vector<std::string> parts = split(pair, ':');
        if (parts.size() >= 2) fish.push_back(parseInt(parts[1]));
    }
    return fish;
}

// Levels start at 1, not 0. The paid flags of the passes are left as they are.
void MyGlobal::ResetPassCheckLvlAndExp() {
    UserData& user = UserData::Manage();
    user.setLevelToPasscheck(1);
    user.setExpToPasscheck(0);
}

bool MyGlobal::getPassCheckDay(int num) {
    // The limit is num + 1 days: 15 holds from 16 days left downwards, and also when no time is
    // left. The cast comes before the multiplication, so the product is formed in 64 bits.
    return UserData::Manage().getPassCheckSurplusTime() <= static_cast<std::int64_t>(num + 1) * DateTime::secondsPerDay;
}

// This only reads the daily flag and does not set it, so the answer stays true until other code
// marks the tip as shown.
bool MyGlobal::getHavePassCheckTips() {
    const UserData& user = UserData::Manage();
    return user.getIsShowPassCheck() && !user.dailyPassCheckOverTips() && getPassCheckDay(noticeDays);
}

// The tip depends on the pass in use, 1 to 3; with another id nothing is shown.
void MyGlobal::OpenPassCheckTips() {
    switch (UserData::Manage().currentUsePassCheckId()) {
        case 1: MyTools::sendGaomeTips("ui_battlepass_29"); break;
        case 2: MyTools::sendGaomeTips("ui_battlepass_30"); break;
        case 3: MyTools::sendGaomeTips("ui_battlepass_31"); break;
        default: break;
    }
}

void MyGlobal::OpenSomeOneBuyPassCheck(int index) {
    const int season = UserData::Manage().curPassCheckSeason();
    // Outside the known seasons no offer opens, whereas GrantShopPassCheckReward falls back to the
    // last season.
    if (season >= 1 && season <= DPassCheck::Seasons) Screens::current().showPassOffer(season, index);
}
