#pragma once

#include <optional>
#include <vector>

#include "engine/core/Object.h"
#include "framework/data/rows/DFestival.h"
#include "framework/data/rows/DPartyGoods.h"
#include "framework/windows/UIWindow.h"

class AdornCarousel;
class FestivalItem;
class GiftBagCarousel;
class Label;
class NoSubscribeCarousel;
class PartyItem;
class PassCheckCarousel;
class PassToKenCarousel;
class ShopItem;
class VeyImageState;

/// The shop: one tall page of stacked panels, scrolled by dragging. From the top: the festival exchange, the battle
/// pass, the VIP and SVIP perks, the gift packs, the adornment gifts, the pass-token exchange, the party goods and the
/// diamond packs. Panels that have nothing to offer are left out and the rest close up.
///
/// Every offer is free: a take button closes the shop and passes its offer to the goods-grant table, whose goods arrive
/// through the pop-up queue. The exchanges spend the game's own currencies after a confirmation, and spend nothing when
/// there is too little.
class UIShop : public UIWindow {
public:
    /// Scroll targets of `Show`, by id (plus 3 with `isPassCheck`).
    enum class Target { Top, Vip, Gift, Diamond, Adorn };

    void fields(Fields& fields) override;

    /// `id` picks the panel scrolled to and the carousels' first pages: 0 and 1 the VIP panel (1 on the SVIP page), 2
    /// and 3 the gifts (3 on the second page), 4 the diamonds, 5 and 6 the adornment gifts (6 on the wings gift), and
    /// 5 to 8 the pass carousel's first page (tracks 1 to 3, all tracks). With `isPassCheck` the page stays at the top.
    void Show(int id, bool isPassCheck);
    /// A plain show opens the shop at its top.
    void show() override;
    /// Makes the shop when needed and shows it.
    static void open(int id, bool isPassCheck);
    void OnClickCloseButton();

    void OnClickBuyButton(int id);
    void OnVideoClose(bool result);
    void OnClickBuyParty(int id);
    void OnClickPartyGoon();
    void OnClickBuyFestival(int id);
    void OnClickFestivalGoon();
    void OnShopBuyPassToKen(int cost, int fishId);
    void OnClickNextGoon();
    void OnShopMove(bool up, bool inertia);

    static Target targetOf(int id, bool isPassCheck);
    /// The anchors' y, from the top; one entry a panel, placed or not, in the order of `panelNames`.
    void SetAllTransformPosition();
    float contentY() const;
    float contentHeight() const;
    float anchorY(const char* panel) const;

    /// The panels' heights, overridable by the template.
    float _festivalHight = 1500;
    float _passCheckHight = 700;
    float _allVipHight = 700;
    float _giftHight = 700;
    float _adornHight = 700;
    float _gslHight = 700;
    float _partylHight = 1100;
    float _dimlHight = 1100;
    float shopMoveSpeed = 1500;
    float maxheight = 1200;

    NoSubscribeCarousel& vipCarousel() const { return *noSubscribeCarousel; }
    PassCheckCarousel& passCarousel() const { return *passCheckCarousel; }
    GiftBagCarousel& giftCarousel() const { return *giftBagCarousel; }
    AdornCarousel& adornmentCarousel() const { return *adornCarousel; }
    PassToKenCarousel& tokenCarousel() const { return *_passToKenCarousel; }
    const std::vector<ShopItem*>& diamondRows() const { return shopItems_; }

private:
    void init() override;
    void fillFestival();
    void showCurrencies();
    void SetContentPosition(int id, bool isPassCheck);
    void closeShop();
    void grantItems(int itemId, int amount);

    Node* shopContents = nullptr;
    Node* allShopContents = nullptr;
    Node* festivalTransform = nullptr;
    Node* passCheckTransform = nullptr;
    Node* allVipTransform = nullptr;
    Node* giftTransform = nullptr;
    Node* adornTransform = nullptr;
    Node* gslTransform = nullptr;
    Node* partyTransform = nullptr;
    Node* dimTransform = nullptr;
    Node* NextCostPanle = nullptr;
    Node* PartyCostPanle = nullptr;
    Node* FestivalCostPanle = nullptr;

    NoSubscribeCarousel* noSubscribeCarousel = nullptr;
    PassCheckCarousel* passCheckCarousel = nullptr;
    GiftBagCarousel* giftBagCarousel = nullptr;
    AdornCarousel* adornCarousel = nullptr;
    PassToKenCarousel* _passToKenCarousel = nullptr;
    std::vector<ShopItem*> shopItems_;
    std::vector<PartyItem*> partyItems_;
    std::vector<FestivalItem*> festivalItems_;

    int CostNextNumber = 0;
    int _passCheckMoneyType = 0;
    std::optional<DPartyGoods> curBuyPartyData;
    std::optional<DFestival> curBuyFestivalData;
};
