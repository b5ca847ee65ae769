/*
 * Turns an item id and an amount into changes to the player's records, and gives items their
 * flying effect and icon. Plain counters are added to directly, boxes and the speed-up are passed
 * on as events, and special fish and pass experience have helpers of their own. The reward, the
 * effect and the icon are independent calls, so granting an item does not by itself show anything
 * flying.
 */
#include "game/rules/Global.h"

#include <fmt/format.h>

#include <map>

#include "engine/canvas/Image.h"
#include "engine/core/Log.h"
#include "engine/render/Picture.h"
#include "framework/data/DataManage.h"
#include "framework/data/rows/DPassCheck.h"
#include "framework/events/GameEvents.h"
#include "game/GameConfig.h"
#include "game/Screens.h"
#include "game/record/UserAdorn.h"
#include "game/record/UserData.h"
#include "game/rules/MyGlobal.h"

namespace {

constexpr int secondsAMinute = 60;

/// Pictures of items, loaded once a run.
std::map<int, const Picture*> IconCache;

BigInt minutesOfIncome(int minutes) {
    // Widened before multiplying, since an int would overflow beyond some 35 million minutes. Five
    // minutes are worth 300 seconds of income.
    return GameConfig::allPerSecondIncome * (static_cast<std::int64_t>(minutes) * secondsAMinute);
}

void grantSpecialFish(int fishId, bool isSave) {
    UserData& user = UserData::Manage();
    // Whether the fish is new must be asked before it is added, as the answer changes afterwards.
    // The flag stays in GameConfig for others to read.
    GameConfig::isGetSpecialFish = !user.getFishIsUnlocking(fishId);
    if (GameConfig::isGetSpecialFish) user.addFishSpecialData(UserData::fishKey(fishId), fishId, true);
    // The fish becomes the current one even if the player already had it.
    user.setCurrentRoleId(fishId);
    if (!isSave) Screens::current().showcaseFish(fishId);
}

// A full bar gives one level per call and carries the rest over. With a table of ten rows, level 8
// goes to 9 and keeps the surplus, while level 9 goes to 10 with the bar held full. At level 10
// further experience changes nothing.
void addPassExperience(int amount) {
    UserData& user = UserData::Manage();
    const int rows = DataManage::Instance().getDataCount(
        DPassCheck::tableOf(user.curPassCheckSeason(), user.currentUsePassCheckId()));
    int level = user.getLevelForPasscheck(0);
    int exp = user.getExpForPasscheck() + amount;
    if (exp >= GameConfig::passCheckMaxExp) {
        if (level + 1 >= rows) {
            // The last level keeps a full bar.
            level = rows;
            exp = GameConfig::passCheckMaxExp;
        } else {
            ++level;
            exp -= GameConfig::passCheckMaxExp;
        }
    }
    user.setLevelToPasscheck(level);
    user.setExpToPasscheck(exp);
}

}  // namespace

void Global::ItemGetReward(int id, int amount, bool isSave) {
    UserData& user = UserData::Manage();
    switch (id) {
        case ItemId::Gold: user.addCoin(minutesOfIncome(amount), "item"); break;
        case ItemId::Diamonds: user.addDiamonds(amount, "item"); break;
        case ItemId::RareBox:
            // Opening the box is up to the listeners; without one, nothing is raised. The special
            // box works the same way.
            if (!GameEvents::OnRareBoxReward.empty()) GameEvents::OnRareBoxReward.raise(0, amount, 0);
            break;
        case ItemId::TalentDraw: user.setUseTalentNumber(user.useTalentNumber() + 1); break;
        case ItemId::Pearls: user.setPearlNumber(user.pearlNumber() + amount); break;
        case ItemId::SpeedUp:
            if (!GameEvents::OnMainShowEffects.empty()) {
                // The amount is in minutes and the event takes seconds, so 5 is sent as 300.
                GameEvents::OnMainShowEffects.raise(LobbyEffect::IncomeSpeedUp, true, amount * secondsAMinute);
            }
            break;
        case ItemId::LuckTime:
            // This income is stored as text, so the sum is made as a BigInt and written back as a
            // string.
            user.setLuckTimeIncome((user.getLuckTimeIncome() + minutesOfIncome(amount)).ToString());
            break;
        case ItemId::SignInFish:
        case ItemId::SpecialFish: grantSpecialFish(amount, isSave); break;
        case ItemId::SpecialBox:
            if (!GameEvents::OnSpecialBoxReward.empty()) GameEvents::OnSpecialBoxReward.raise(amount);
            break;
        case ItemId::SkinCards: user.setSkinCrad(user.skinCrad() + amount); break;
        case ItemId::BronzeTicket: user.setPartyBronzeTicket(user.partyBronzeTicket() + amount); break;
        case ItemId::SilverTicket: user.setPartySilverTicket(user.partySilverTicket() + amount); break;
        case ItemId::GoldTicket: user.setPartyGoldTicket(user.partyGoldTicket() + amount); break;
        case ItemId::PartyCoins: user.setPartyMoney(user.partyMoney() + amount); break;
        case ItemId::PassCoins: user.setPassCheckMoney(user.passCheckMoney() + amount); break;
        case ItemId::PassExp: addPassExperience(amount); break;
        case ItemId::FestivalItems: MyGlobal::SetCurrentFestivalNumber(amount); break;
        case ItemId::AdornCoins: {
            // Adornment coins are kept by UserAdorn, not in the player's main record.
            UserAdorn& adorn = UserAdorn::Manage();
            adorn.setHaveAdornMoney(adorn.HaveAdornMoney() + amount);
            break;
        }
        default: break;
    }
}

void Global::ItemBehavior(int id, int /*amount*/) {
    int kind = 0;
    switch (id) {
        case ItemId::Gold: kind = FlyKind::Gold; break;
        case ItemId::Diamonds: kind = FlyKind::Diamonds; break;
        case ItemId::PassExp: kind = FlyKind::Pass; break;
        case ItemId::AdornCoins: kind = FlyKind::AdornCoins; break;
        // Items without a counter leave here, so the event is never raised with kind 0.
        default: return;
    }
    if (!GameEvents::OnCanvasMainFlyImage.empty()) GameEvents::OnCanvasMainFlyImage.raise(kind, Vec3(0), true);
}

void Global::LoadItemIcon(Image& image, int id) {
    auto cached = IconCache.find(id);
    // A picture is loaded on the first request for its id, and later requests reuse the cached
    // pointer.
    if (cached == IconCache.end()) {
        const std::string path = fmt::format("Item/{}", id);
        const Picture* picture = Picture::load(path);
        if (!picture) {
            // Not cached, so that the next request tries again.
            Log::info("加载资源失败：Resources文件夹中不存在资源 {}！", path);
            return;
        }
        cached = IconCache.emplace(id, picture).first;
    }
    image.setPicture(cached->second);
    // The size comes from the picture just set, so this has to follow setPicture.
    image.setNativeSize();
}
