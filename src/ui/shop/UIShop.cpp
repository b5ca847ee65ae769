/*
 * Runs the shop window: it lays out the sections the player may see, scrolls to the one asked for
 * and carries out purchases. init finds the nodes and wires the buttons once; each Show then
 * refreshes balances, decides which sections are active, starts their carousels, stacks the panels
 * and only then scrolls. Party, festival and token purchases take two steps: a press remembers the
 * good and opens a cost panel, and its confirm button checks the balance again before paying.
 * Purchases mostly close the shop before handing over the reward, and every such close goes
 * through OnClickCloseButton so the carousels stop.
 */
#include "ui/shop/UIShop.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/canvas/Label.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "framework/core/MyTools.h"
#include "framework/data/DataManage.h"
#include "framework/data/rows/DShop.h"
#include "framework/events/GameEvents.h"
#include "framework/localization/LocalizationConfig.h"
#include "framework/widgets/VeyImageState.h"
#include "framework/windows/WindowManage.h"
#include "game/GameConfig.h"
#include "game/Screens.h"
#include "game/offers/GameOffers.h"
#include "game/popups/PushManage.h"
#include "game/record/UserData.h"
#include "game/rules/MyGlobal.h"
#include "game/rules/PropInfo.h"
#include "services/adverts/OvraGlogbal.h"
#include "ui/shop/AdornCarousel.h"
#include "ui/shop/FestivalItem.h"
#include "ui/shop/GiftBagCarousel.h"
#include "ui/shop/NoSubscribeCarousel.h"
#include "ui/shop/PartyItem.h"
#include "ui/shop/PassCheckCarousel.h"
#include "ui/shop/PassToKenCarousel.h"
#include "ui/shop/ShopItem.h"
#include "ui/store/UIFishStore.h"

REGISTER_COMPONENT(UIShop);

namespace {

constexpr std::string_view contents = "Window/Bg/Viewport/Contents";
constexpr std::string_view top = "Window/Top";
constexpr int diamondRowCount = 6;
constexpr int partyRowCount = 6;
constexpr int festivalRows = 7;
// The row whose diamonds are paid for a video, whichever id was pressed.
constexpr int videoRow = 1;
constexpr float anchorX = 540;
// The festival panel needs a highest role id of at least this, besides a running festival.
constexpr int passTracksPanelRoles = 12;
// The limitGiftType at which the limited gift counts as gone, so its section may hide.
constexpr int limitCoolDown = 2;
// These three are the values of a festival good's propType, on which OnClickFestivalGoon chooses
// how to deliver it.
constexpr int frameGood = 2;
constexpr int itemGood = 1;
constexpr int fishGood = 0;
/// The avatar that comes with the festival skin.
constexpr int festivalAvatar = -1013;
/// The id that opens the shop at its top.
constexpr int topId = 10;

std::string at(std::string_view path) {
    return fmt::format("{}/{}", contents, path);
}

}  // namespace

void UIShop::fields(Fields& fields) {
    UIWindow::fields(fields);
    fields("_festivalHight", _festivalHight);
    fields("_passCheckHight", _passCheckHight);
    fields("_allVipHight", _allVipHight);
    fields("_giftHight", _giftHight);
    fields("_adornHight", _adornHight);
    fields("_gslHight", _gslHight);
    fields("_partylHight", _partylHight);
    fields("_dimlHight", _dimlHight);
    fields("shopMoveSpeed", shopMoveSpeed);
    fields("maxheight", maxheight);
}

void UIShop::init() {
    UIWindow::init();
    onClick("closeBtn", [this] { OnClickCloseButton(); });
    shopContents = &node().child(contents);
    allShopContents = shopContents;
    festivalTransform = &node().child(at("FestivalPanel"));
    passCheckTransform = &node().child(at("PassCheckPanel"));
    allVipTransform = &node().child(at("NoSubscribePanel"));
    giftTransform = &node().child(at("GiftBagPanel"));
    adornTransform = &node().child(at("AdornPanel"));
    gslTransform = &node().child(at("PassToKenPanel"));
    partyTransform = &node().child(at("PartyPanel"));
    dimTransform = &node().child(at("BuyPanel"));
    noSubscribeCarousel = &node().child<NoSubscribeCarousel>(at("NoSubscribePanel/Content"));
    giftBagCarousel = &node().child<GiftBagCarousel>(at("GiftBagPanel/Content"));
    adornCarousel = &node().child<AdornCarousel>(at("AdornPanel/Content"));
    passCheckCarousel = &node().child<PassCheckCarousel>(at("PassCheckPanel/Content"));
    _passToKenCarousel = &node().child<PassToKenCarousel>(at("PassToKenPanel/Content"));

    Node& diamonds = node().child(at("BuyPanel/Diamond"));
    // Children count from 0 and table rows from 1, so child 0 shows row 1 and child 5 shows row 6.
    // The layout must hold at least six children here.
    for (int i = 0; i < diamondRowCount; ++i) {
        ShopItem& row = diamonds.childAt(i).getOrAdd<ShopItem>();
        row.setData(DataManage::row<DShop>(i + 1), [this](int id) { OnClickBuyButton(id); });
        shopItems_.push_back(&row);
    }
    Node& party = node().child(at("PartyPanel/Party"));
    for (int i = 0; i < partyRowCount; ++i) {
        PartyItem& row = party.childAt(i).getOrAdd<PartyItem>();
        row.setData(DataManage::row<DPartyGoods>(i + 1), [this](int id) { OnClickBuyParty(id); });
        partyItems_.push_back(&row);
    }
    // The exchange row must go in first: fillFestival gives item 0 the festival row 1, and the six
    // children that follow get rows 2 to 7.
    festivalItems_.push_back(&node().child(at("FestivalPanel/FestivalExchange")).getOrAdd<FestivalItem>());
    Node& festival = node().child(at("FestivalPanel/Festival"));
    for (int i = 0; i < festivalRows - 1; ++i) festivalItems_.push_back(&festival.childAt(i).getOrAdd<FestivalItem>());

    NextCostPanle = &node().child("NextCostPanle");
    PartyCostPanle = &node().child("PartyCostPanle");
    FestivalCostPanle = &node().child("FestivalCostPanle");
    onClick("NextCostPanle/Bg/TrueBtn", [this] { OnClickNextGoon(); });
    onClick("NextCostPanle/Bg/SkipBtn", [this] { NextCostPanle->setActive(false); });
    onClick("PartyCostPanle/Bg/TrueBtn", [this] { OnClickPartyGoon(); });
    onClick("PartyCostPanle/Bg/SkipBtn", [this] { PartyCostPanle->setActive(false); });
    onClick("FestivalCostPanle/Bg/TrueBtn", [this] { OnClickFestivalGoon(); });
    onClick("FestivalCostPanle/Bg/SkipBtn", [this] { FestivalCostPanle->setActive(false); });

    static constexpr const char* seasonTitles[] = {"ui_battlepass_21", "ui_battlepass_96", "ui_battlepass_77",
                                                   "ui_battlepass_98"};
    const int season = UserData::Manage().curPassCheckSeason();
    // Season 1 takes the first title and season 4 the last; any other season keeps the title
    // already in the layout, and the check keeps the index inside the array.
    if (season >= 1 && season <= 4) {
        node().child<LocalizationConfig>(at("PassCheckPanel/Title/Text")).SetKey(seasonTitles[season - 1]);
    }
    // Gives the fish store a way to open the shop at an offer.
    UIFishStore::openShop = [](int offer, bool isPassOffer) { open(offer, isPassOffer); };
    // Both events are subscribed once, here, so init must not run again for the same window; Show
    // guards this with isInit.
    GameEvents::OnShopMove.subscribe(this, [this](bool up, bool inertia) { OnShopMove(up, inertia); });
    GameEvents::OnShopBuyPassToKen.subscribe(this, [this](int cost, int fish) { OnShopBuyPassToKen(cost, fish); });
}

void UIShop::open(int id, bool isPassCheck) {
    if (UIShop* shop = WindowManage::Instance().getWindow<UIShop>()) shop->Show(id, isPassCheck);
}

void UIShop::show() {
    Show(topId, false);
}

// The steps below depend on each other: the active flags decide the stacking, and the stacking
// gives the positions to scroll to.
void UIShop::Show(int id, bool isPassCheck) {
    // The shop may be asked for before it was ever set up, and everything below uses pointers that
    // init fills.
    if (!isInit()) init();
    GameEvents::OnOpenRoad.raise(false);
    GameEvents::OnOpenSkinUI.raise(false);
    UserData& user = UserData::Manage();
    for (const char* frame : {"Token/Frame", "Party/Frame", "Gem/Frame"}) {
        // Head frames count from 1 and image states from 0, so frame 3 selects state 2.
        node()
            .child<VeyImageState>(fmt::format("{}/{}", top, frame))
            .setStateIndexNoSetNative(user.curHeadFrameIcon() - 1);
    }
    const bool festival = GameConfig::IsHaveFestival;
    node().child<Label>(at("FestivalPanel/Have/Text")).setText(fmt::format("{0}", user.getCurrentFestivalNumber()));
    if (festival) fillFestival();
    showCurrencies();
    // Confirming a party purchase closes the shop with this panel still active, so it is hidden
    // here before the next visit.
    PartyCostPanle->setActive(false);
    FestivalCostPanle->setActive(false);

    const auto close = [this] { OnClickCloseButton(); };
    noSubscribeCarousel->initSubscribe(close, id == 1);

    // The pass section needs all three: some pass left to take, a high enough role, and the flag
    // to show it.
    const bool pass = !user.getSurplusPassCheck().empty() &&
                      user.curremtMaxRoleId() >= GameConfig::passCheckUnlockLevel && user.getIsShowPassCheck();
    passCheckTransform->setActive(pass);
    if (pass) passCheckCarousel->initPassCheck(close, id);

    // The gift section goes only when nothing in it is left to offer. The novice gift must be
    // taken in either case; during a festival the festival gift must be too, otherwise the limited
    // gift must be taken or cooling down.
    const bool giftsTaken =
        user.haveNoviceGift() &&
        (festival ? user.isBuyFestivalGift() : user.haveLimitGift() || user.limitGiftType() == limitCoolDown);
    giftTransform->setActive(!giftsTaken);
    // The carousel is started only when its section is shown, as with the pass and adornment
    // sections.
    if (!giftsTaken) giftBagCarousel->initGiftBag(close, id == 3);
    node().child(at("GiftBagPanel/Title/Festival")).setActive(festival);
    node().child(at("GiftBagPanel/Title/Limit")).setActive(!festival);

    const bool adorn = MyGlobal::getPlayerStarLevel() >= GameConfig::UnlcokAdornLevel;
    adornTransform->setActive(adorn);
    if (adorn) adornCarousel->initAdornShop(close, id);

    NextCostPanle->setActive(false);
    _passToKenCarousel->InitSubscribe(close, false);

    // The video row swaps its icon, because a player without adverts gets the diamonds with no
    // video.
    const bool noAds = MyGlobal::getIsHaveNoAds();
    node().child(at("BuyPanel/Diamond/Item/AD/ADIcon")).setActive(!noAds);
    node().child(at("BuyPanel/Diamond/Item/AD/ADIcon2")).setActive(noAds);
    for (ShopItem* row : shopItems_) row->refresh();

    festivalTransform->setActive(festival && user.curremtMaxRoleId() >= passTracksPanelRoles);
    // Needs the active flags set above, and must run before SetContentPosition, which reads the
    // panel positions it writes.
    SetAllTransformPosition();
    SetContentPosition(id, isPassCheck);
    UIWindow::show();
}

void UIShop::showCurrencies() {
    const UserData& user = UserData::Manage();
    node().child<Label>(fmt::format("{}/Gem/Text", top)).setText(fmt::format("{0}", user.diamonds()));
    node().child<Label>(fmt::format("{}/Party/Text", top)).setText(fmt::format("{0}", user.partyMoney()));
    node().child<Label>(fmt::format("{}/Token/Text", top)).setText(fmt::format("{0}", user.passCheckMoney()));
}

void UIShop::fillFestival() {
    // Bounded by both counts, so a shorter item list is never overrun.
    for (int i = 0; i < festivalRows && i < static_cast<int>(festivalItems_.size()); ++i) {
        festivalItems_[i]->setData(DataManage::row<DFestival>(i + 1), [this](int id) { OnClickBuyFestival(id); });
    }
}

// Stacks the sections from the top down, with y growing more negative. The festival, pass, gift
// and adornment panels are placed only while active; the others are placed every time.
void UIShop::SetAllTransformPosition() {
    const bool festival = festivalTransform->activeSelf();
    const bool pass = passCheckTransform->activeSelf();
    float y = 0;
    if (festival) festivalTransform->setAnchoredPosition(Vec2(anchorX, 0));
    if (pass) passCheckTransform->setAnchoredPosition(Vec2(anchorX, festival ? -_festivalHight : 0));
    // Only active panels above add their height. With a festival height of 900 and a pass height
    // of 700, the VIP panel sits at -1600; with the festival hidden it sits at -700.
    const float y0 = -((festival ? _festivalHight : 0) + (pass ? _passCheckHight : 0));
    allVipTransform->setAnchoredPosition(Vec2(anchorX, y0));
    y = y0 - _allVipHight;
    const float y1 = giftTransform->activeSelf() ? y : y0;
    if (giftTransform->activeSelf()) giftTransform->setAnchoredPosition(Vec2(anchorX, y1));
    const float y2 = adornTransform->activeSelf() ? y1 - _giftHight : y1;
    if (adornTransform->activeSelf()) adornTransform->setAnchoredPosition(Vec2(anchorX, y2));
    const float y3 = y2 - _adornHight;
    gslTransform->setAnchoredPosition(Vec2(anchorX, y3));
    const float y4 = y3 - _gslHight;
    partyTransform->setAnchoredPosition(Vec2(anchorX, y4));
    const float y5 = y4 - _partylHight;
    dimTransform->setAnchoredPosition(Vec2(anchorX, y5));
    const Vec2 size = allShopContents->size();
    // The content must reach below the last panel or the scroll would stop short: the depth of the
    // diamond panel plus twice its height.
    allShopContents->setSize(Vec2(size.x, std::abs(y5) + 2 * _dimlHight));
}

// Maps an offer id to a section, with pass offers shifted by 3. A plain id 1 gives Vip, while a
// pass offer 1 becomes 4 and gives Diamond. The id 10 used by show falls through to Top.
UIShop::Target UIShop::targetOf(int id, bool isPassCheck) {
    const int e = isPassCheck ? id + 3 : id;
    Log::info("当前需要显示的商店位置:{0}", e);
    if (e < 2) return Target::Vip;
    if (e <= 3) return Target::Gift;
    if (e == 4) return Target::Diamond;
    if (e <= 6) return Target::Adorn;
    return Target::Top;
}

void UIShop::SetContentPosition(int id, bool isPassCheck) {
    Node* target = nullptr;
    switch (targetOf(id, isPassCheck)) {
        case Target::Vip: target = allVipTransform; break;
        case Target::Gift: target = giftTransform; break;
        case Target::Diamond: target = dimTransform; break;
        case Target::Adorn: target = adornTransform; break;
        case Target::Top: break;
    }
    // Panels lie at negative y and the content moves up by a positive one, so a panel at -1600
    // needs the content at 1600. No target means the top, at 0.
    shopContents->setAnchoredPosition(Vec2(0, target ? -target->anchoredPosition().y : 0));
}

float UIShop::contentY() const {
    return shopContents->anchoredPosition().y;
}

float UIShop::contentHeight() const {
    return allShopContents->size().y;
}

float UIShop::anchorY(const char* panel) const {
    return node().child(at(panel)).anchoredPosition().y;
}

// Scaling by the frame time keeps the speed independent of the frame rate: at speed 1000, a frame
// of 0.02 seconds moves 20 units. Up raises the content's y and so reveals lower sections, and the
// clamp holds it between 0 and maxheight. Calls flagged as inertia are ignored.
void UIShop::OnShopMove(bool up, bool inertia) {
    if (inertia) return;
    const float step = shopMoveSpeed * Clock::deltaTime();
    const float y = std::clamp(contentY() + (up ? step : -step), 0.f, maxheight);
    shopContents->setAnchoredPosition(Vec2(0, y));
}

// The single way out of the shop. It stops every carousel, so that no timer or tween goes on
// turning pages behind a closed window, and tells the road and skin screens that they may show
// again.
void UIShop::OnClickCloseButton() {
    GameEvents::OnOpenRoad.raise(true);
    passCheckCarousel->OnClose();
    noSubscribeCarousel->OnClose();
    giftBagCarousel->OnClose();
    adornCarousel->OnClose();
    _passToKenCarousel->OnClose();
    GameEvents::OnOpenSkinUI.raise(true);
    // Pushes are run on closing only while the push service flag is set.
    if (GameConfig::pushServiceing) GameEvents::OnPushRun.raise();
    close();
}

void UIShop::closeShop() {
    OnClickCloseButton();
}

void UIShop::grantItems(int itemId, int amount) {
    PropInfo items;
    items.add(itemId, amount);
    Screens::current().showItems(items, {});
}

void UIShop::OnClickBuyButton(int id) {
    const DShop& row = DataManage::row<DShop>(id);
    UserData& user = UserData::Manage();
    // Paid packs go to the offer service after the shop has closed; no diamonds are granted here.
    if (row.type != ShopItem::videoType) {
        closeShop();
        MyGlobal::BuyBeforeCheckPushOpen();
        GameOffers::Instance()->OnOfferTaken(id);
        return;
    }
    // With no videos left the press does nothing and the shop stays open.
    if (user.ADShopNum() <= 0) return;
    user.Save();
    closeShop();
    // A player without adverts is treated as having watched the video to its end, through the same
    // callback, so the reward and the count stay the same on both paths.
    if (MyGlobal::getIsHaveNoAds()) {
        OnVideoClose(true);
        MyGlobal::NoAdButOverTask();
        return;
    }
    OvraGlogbal::Instance()->ShowReward("shop_freediamond", true, [this](bool result) { OnVideoClose(result); });
}

void UIShop::OnVideoClose(bool result) {
    // A failed video pays nothing and leaves the count alone, so the attempt is not used up.
    if (!result) {
        Log::info("广告商品 购买失败");
        return;
    }
    grantItems(ItemId::Diamonds, DataManage::row<DShop>(videoRow).rewardDiamond);
    UserData& user = UserData::Manage();
    user.setADShopNum(user.ADShopNum() - 1);
}

// Only remembers the good and asks; nothing is paid until OnClickPartyGoon.
void UIShop::OnClickBuyParty(int id) {
    curBuyPartyData = DataManage::row<DPartyGoods>(id);
    node().child<LocalizationConfig>("PartyCostPanle/Bg/Text").SetKey("ui_Prompt_30", {curBuyPartyData->use});
    PartyCostPanle->setActive(true);
}

void UIShop::OnClickPartyGoon() {
    if (!curBuyPartyData) return;
    UserData& user = UserData::Manage();
    const DPartyGoods good = *curBuyPartyData;
    // A balance equal to the price is enough: 30 with a price of 30 leaves 0. When it falls short,
    // the panel stays open under the tip.
    if (user.partyMoney() < good.use) {
        MyTools::sendGaomeTips("ui_tro_no");
        return;
    }
    user.setPartyMoney(user.partyMoney() - good.use);
    closeShop();
    grantItems(good.propID, good.number);
}

void UIShop::OnClickBuyFestival(int id) {
    curBuyFestivalData = DataManage::row<DFestival>(id);
    // A good already exchanged as often as allowed opens no panel, and closes one left open for
    // another good.
    if (UserData::Manage().getBuyNumberForFestival(id) >= curBuyFestivalData->exchangeNumber) {
        FestivalCostPanle->setActive(false);
        return;
    }
    node().child<LocalizationConfig>("FestivalCostPanle/Bg/Text").SetKey("ui_Prompt_34", {curBuyFestivalData->use});
    FestivalCostPanle->setActive(true);
}

void UIShop::OnClickFestivalGoon() {
    if (!curBuyFestivalData) return;
    const DFestival good = *curBuyFestivalData;
    UserData& user = UserData::Manage();
    // The limit is checked again at the confirm, since the panel may outlast the last exchange
    // allowed.
    if (user.getBuyNumberForFestival(good.id) >= good.exchangeNumber) {
        FestivalCostPanle->setActive(false);
        return;
    }
    if (user.getCurrentFestivalNumber() < good.use) {
        MyTools::sendGaomeTips("ui_Prompt_35");
        return;
    }
    // Takes the change rather than the new balance: a price of 20 is passed as -20, unlike
    // setPartyMoney above, which is given the remainder.
    MyGlobal::SetCurrentFestivalNumber(-good.use);
    // Payment and count are both recorded before delivery, so the limit already holds when the
    // reward appears.
    user.setBuyNumberToFestival(good.id, user.getBuyNumberForFestival(good.id) + 1);
    FestivalCostPanle->setActive(false);
    switch (good.propType) {
        case frameGood: {
            const int frame = parseInt(good.propID);
            user.SetUdHeadFrame(frame, true, 0, true);
            user.setCurHeadFrameIcon(frame);
            Screens::current().showHeadFrame(frame);
            break;
        }
        case itemGood:
            // This case closes the shop itself, before the items are shown, and is therefore left
            // out of the close at the end.
            closeShop();
            grantItems(parseInt(good.propID), good.number);
            break;
        case fishGood: {
            // The id holds a fish and an optional skin joined by an underscore: "5_3" means fish 5
            // in skin 3, and "5" alone means skin 1.
            const std::vector<std::string> parts = split(good.propID, '_');
            const int fish = parseInt(parts.at(0));
            const int skin = parts.size() > 1 ? parseInt(parts[1]) : 1;
            user.setCurrentRoleId(fish);
            user.setUseSkinIdToFish(fish, skin, true);
            Screens::current().showNewFish(true, Screens::currentFish, good.propID);
            Screens::current().showcaseFish(fish);
            // Given only when not yet held, so a second festival skin doesn't replace the avatar
            // the player has chosen since.
            if (!user.GetUdHeadInfo(festivalAvatar).isHave) {
                user.SetUdHeadInfo(festivalAvatar, true, 0);
                user.setCurHeadInfoIcon(festivalAvatar);
            }
            break;
        }
        default: break;
    }
    node().child<Label>(at("FestivalPanel/Have/Text")).setText(fmt::format("{0}", user.getCurrentFestivalNumber()));
    // Frames and fish close the shop only now, once delivered. Adding items here would close it
    // twice and raise the closing events again.
    if (good.propType == frameGood || good.propType == fishGood) closeShop();
}

// Raised by the token exchange pages. Despite its name, _passCheckMoneyType keeps the fish id; it
// and the cost wait here for OnClickNextGoon.
void UIShop::OnShopBuyPassToKen(int cost, int fishId) {
    CostNextNumber = cost;
    _passCheckMoneyType = fishId;
    node().child<LocalizationConfig>("NextCostPanle/Bg/Text").SetKey("ui_battlepass_41", {cost});
    NextCostPanle->setActive(true);
}

void UIShop::OnClickNextGoon() {
    UserData& user = UserData::Manage();
    // Checked again here: the tokens may have gone, or the fish come, since the page asked.
    if (user.passCheckMoney() < CostNextNumber || user.getFishIsUnlocking(_passCheckMoneyType)) {
        NextCostPanle->setActive(false);
        return;
    }
    // The tokens are taken before the fish is queued below, so the queue entry is what the player
    // has paid for and must not be dropped.
    user.setPassCheckMoney(user.passCheckMoney() - CostNextNumber);
    closeShop();
    // The queue may be closed, after a party match for one; the fish must still arrive.
    MyGlobal::BuyBeforeCheckPushOpen();
    // The fish is not unlocked here; the entry carries its id, and delivery is left to the push
    // queue.
    PushManage::Instance()->addPushConcent(PushData(PushId::PassFish, _passCheckMoneyType));
}
