#pragma once

#include <functional>
#include <vector>

#include "engine/core/Object.h"
#include "framework/windows/UIWindow.h"

class CarouselPanel;
class FishShopItem;
class Node;
class TalentShopItem;

/// The fish store: a fish tab that sells fish for the merge board, one row a level, and a talent tab that shows the
/// eight lasting talents and sells talent draws for gems, with a cooldown between purchases. Below runs a strip of
/// shop offers.
///
/// It opens on the fish tab from the lobby, on the talent tab from the pop-up queue, and on the talent tab with a row
/// lit up after a talent was granted; the lit row then plays the talent's arrival, and until it ends the mask takes
/// the touches and the buttons do nothing. Talents open with record level 5; before that the talent tab refuses.
/// The cooldown runs on real time while the store is closed: closing stamps the time, opening takes it off.
class UIFishStore : public UIWindow {
public:
    enum StoreType : int { FishTab = 1, TalentTab = 2 };

    static constexpr float rowSpacing = 157;
    static constexpr int firstGemLevel = 7;
    static constexpr int fishListGuide = 7;
    static constexpr int fishBuyGuide = 8;
    static constexpr int talentGuide = 10;
    static constexpr int passGuide = 22;
    static constexpr int tutorialRows = 8;
    /// Seconds of cooldown after a bought draw, and after the free first one.
    static constexpr int boughtCooldown = 1200;
    static constexpr int freeCooldown = 30;
    /// The arrival of a granted talent: its start in the fly layer, and the steps of its show.
    static constexpr float arrivalDelay = 0.5f;
    static constexpr float arrivalFlight = 0.5f;
    static constexpr float levelPopDelay = 0.5f;
    static constexpr float levelPopSeconds = 0.6f;
    static constexpr float newLevelDelay = 0.3f;

    /// talentId above 0 opens the talent tab and plays that talent's arrival in `talentIndex`'s quality.
    void Show(int talentId = 0, int talentIndex = 0, bool isOpenTalent = false);
    /// Opens on the fish tab, as the lobby's store button does.
    void show() override { Show(); }
    void close() override;

    /// The tab toggles. The talent tab wants talents open, else both snap back to fish and a toast says why.
    void selectTab(StoreType type);
    /// The close button: closes, then tries the lessons that follow the store, then lets the queue go on.
    void onCloseButton();

    // The talent tab's buttons.
    void buyTalent();
    void freeTalent();
    void skipCooldown();

    int storeType = FishTab;
    /// The talent just granted and its quality, or 0.
    int isTalentComingId = 0;
    int isTalentIndex = 0;
    /// The arrival is running: the buttons do nothing.
    bool istalentGuide = false;
    bool isOpenTalentGuide = false;
    /// The countdown is running.
    bool startCounttime = false;

    const std::vector<FishShopItem*>& fishRows() const { return fishShopItems; }
    const std::vector<TalentShopItem*>& talentRows() const { return talentShopItems; }

    /// Opens the shop on an offer of the strip, on its pass page for a pass offer; the shop sets it when it is made.
    /// Until then a tap on the strip opens nothing.
    static inline std::function<void(int offerId, bool isPassOffer)> openShop;

private:
    void init() override;
    void showTab();
    void buildFishTab();
    void refreshFishRows();
    void buildTalentTab();
    void showTalentArea();
    void accountCooldown();
    void tickCooldown();
    void stopCooldown();
    Routine playArrival(TalentShopItem& row);
    void landArrival(TalentShopItem& row);
    Routine popLevel(TalentShopItem& row);
    void endArrival();

    Node* fishContent = nullptr;
    Node* fishContentParent = nullptr;
    Node* talentContent = nullptr;
    Node* talentContentParent = nullptr;
    Node* mask = nullptr;
    std::vector<FishShopItem*> fishShopItems;
    std::vector<TalentShopItem*> talentShopItems;
    CarouselPanel* carouselPanel = nullptr;
    bool scaleUp_ = true;
    Handle<Node> arrivalCopy_;
};
