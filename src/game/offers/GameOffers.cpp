/*
 * Turns the id of a taken offer into record flags, immediate grants or queued pop-ups.
 * OnOfferTaken counts the take, then branches on the row's type: perk rows end in the VIP or SVIP
 * path, and other rows go on to grantGoods. There the id decides first, then the markers in
 * GameConfig, which say what a shared carrier id stands for at the moment. What no case claims is
 * treated as a diamond pack.
 */
#include "game/offers/GameOffers.h"

#include "framework/data/DataManage.h"
#include "framework/data/rows/DShop.h"
#include "framework/events/GameEvents.h"
#include "game/GameConfig.h"
#include "game/offers/MyGlobalPerks.h"
#include "game/popups/OneKeyBuyManage.h"
#include "game/popups/PushManage.h"
#include "game/record/UserData.h"
#include "game/rules/MyGlobal.h"

REGISTER_COMPONENT(GameOffers);

namespace {

constexpr int renewingPerk = 3;
constexpr int oneTimePerk = 4;
constexpr int noviceGift = 8;
constexpr int giftNine = 9;
constexpr int oneTrackPass = 17;
constexpr int adornCarrier = 3;
constexpr int adornOnNine = 20;
constexpr int newDayPack = 22;

}  // namespace

void GameOffers::OnOfferTaken(int id) {
    UserData& user = UserData::Manage();
    // Counted before it is read, so the first take of an offer gives 1 and not 0; grantDiamondPack
    // relies on that.
    user.addOfferTakenCount(id);
    const int taken = user.getOfferTakenCount(id);
    const DShop* row = DataManage::Instance().getData<DShop>(id);
    if (!row) return;
    if (row->type == oneTimePerk) {
        if (id == GameConfig::SVIPBuyId) grantSvip();
        if (id == GameConfig::VIPBuyId) grantVip();
        return;
    }
    if (row->type == renewingPerk) {
        if (id == GameConfig::SVIPSubscriptionId) grantSvip();
        if (id == GameConfig::VIPSubscriptionId) grantVip();
        return;
    }
    grantGoods(id, taken);
}

void GameOffers::grantVip() {
    // Raised before the call, because OnBuyStateVIP reads the counter: the first grant of the run
    // sees 1 and runs the daily check, the second sees 2 and only sets the flag again.
    ++thisGameGetVIPCount;
    OnBuyStateVIP();
}

void GameOffers::grantSvip() {
    ++thisGameGetSVIPCount;
    OnBuyStateSVIP();
}

void GameOffers::OnBuyStateVIP() {
    UserData::Manage().setIsBuyVip(true);
    if (thisGameGetVIPCount < 2) MyGlobalPerks::GetBuyVipReward();
}

void GameOffers::OnBuyStateSVIP() {
    UserData::Manage().setIsBuySvip(true);
    if (thisGameGetSVIPCount < 2) MyGlobalPerks::GetBuySVipReward();
}

void GameOffers::RunHeldPerks() {
    if (heldPerksRun_) return;
    // If VIP was already taken in this run, its counter stands at 1, so the grant below raises it
    // to 2 and no second check follows.
    heldPerksRun_ = true;
    const UserData& user = UserData::Manage();
    if (user.isBuyVip()) grantVip();
    if (user.isBuySvip()) grantSvip();
}

void GameOffers::grantGoods(int id, int takenCount) {
    UserData& user = UserData::Manage();
    // These ids are settled before the claim-all test below, so they are granted even while a
    // claim-all is waiting.
    switch (id) {
        case noviceGift:
            user.setHaveNoviceGift(true);
            MyGlobal::grantShopReward(noviceGift);
            GameEvents::OnRefreshGiftButton.raise();
            return;
        case giftNine:
            // The adornment gift on this carrier is the second one, whatever the marker names.
            if (GameConfig::OnAdornGift != 0) {
                // The marker is used up with the grant; left set, the next take of this id would
                // give the adornment again.
                GameConfig::OnAdornGift = 0;
                MyGlobal::GetShopAdornReward(adornOnNine);
                return;
            }
            if (GameConfig::IsHaveFestival) {
                user.setBuyFestivalGift(true);
            } else {
                user.setHaveLimitGift(true);
            }
            MyGlobal::grantShopReward(giftNine);
            GameEvents::OnRefreshGiftButton.raise();
            return;
        case oneTrackPass: MyGlobal::GrantShopPassCheckOneReward(GameConfig::CurrentBuyPassCheckId); return;
        case GameConfig::PassCheckAllBuyId: MyGlobal::GrantShopPassCheckReward(); return;
        default: break;
    }
    if (GameConfig::CurrentOneKeyPassCheckId != 0) {
        // A claim-all waits for its carrier; any other pack grants nothing meanwhile.
        if (id != GameConfig::OneKeyRelationShopId) return;
        const int track = GameConfig::CurrentOneKeyPassCheckId;
        GameConfig::pushPassCheckBuy = true;
        // Pop-ups that still wait are granted silently, so they do not mix with the claim-all's
        // own run of windows.
        PushManage::Instance()->clearPushData();
        user.setIsPayOneKey(true, track);
        // This also sets CurrentOneKeyPassCheckId back to 0, which lets the other packs through
        // again.
        OneKeyBuyManage::Instance()->initOneKeyReward(track);
        return;
    }
    if (id == adornCarrier && GameConfig::OnAdornGift != 0) {
        const int gift = GameConfig::OnAdornGift;
        GameConfig::OnAdornGift = 0;
        MyGlobal::GetShopAdornReward(gift);
        return;
    }
    grantDiamondPack(id, takenCount);
}

void GameOffers::grantDiamondPack(int id, int takenCount) {
    if (id == newDayPack) MyGlobal::ResetSignData();
    // With a buff of 3 and a row of 100 diamonds, the first take queues 300 and the second 100.
    // The new-day pack stays at 100 even on its first take.
    const int factor = id == newDayPack || takenCount > 1 ? 1 : GameConfig::FistPurchaseBuff;
    const int diamonds = DataManage::row<DShop>(id).rewardDiamond;
    PushManage::Instance()->addPushConcent(PushData(PushId::Diamonds, diamonds * factor));
}
