/*
 * Runs an endless strip of five offer pages by moving their common parent and then folding that
 * move back into the pages. Show picks the offers, lays out the pages and starts a timer; the
 * timer and swipes both go through turn, whose tween ends in endTurn. isAutoPlay is set during any
 * turn, swiped ones included, and keeps a second turn or a tap from cutting in. Which dot is lit
 * and which offer a tap opens follow from the page lying at the centre mark.
 */
#include "ui/store/CarouselPanel.h"

#include <algorithm>
#include <utility>

#include "engine/canvas/Image.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "game/GameConfig.h"
#include "game/record/UserData.h"
#include "ui/store/CarouselItem.h"

REGISTER_COMPONENT(CarouselPanel);

namespace {

// The name ties the timer started in startAuto to the one cancelled in stopAuto.
constexpr const char* autoTimer = "carouselTurn";
// Below this record level the strip carries no pass offers.
constexpr int passRecord = 12;
constexpr int tracks = 3;

}  // namespace

// Picks the gift offers, repeating some so that all five pages are filled, then puts passes in
// front. With the novice gift taken and the limited one closed the gifts are 0, 1, 0, 1, 4.
std::array<int, CarouselPanel::pages> CarouselPanel::offerIds() {
    const UserData& user = UserData::Manage();
    const bool novice = user.haveNoviceGift();
    const bool limitOpen = !user.haveLimitGift() && user.limitGiftType() != 2;
    std::array<int, pages> ids = !novice ? (limitOpen ? std::array{0, 1, 2, 3, 4} : std::array{0, 1, 2, 0, 4})
                                         : (limitOpen ? std::array{0, 1, 3, 0, 4} : std::array{0, 1, 0, 1, 4});
    if (user.curremtMaxRoleId() < passRecord || !user.getIsShowPassCheck()) return ids;
    const std::vector<int> lacking = user.getSurplusPassCheck();
    if (lacking.empty()) return ids;
    // Reversing first decides which gifts the passes overwrite. From 0, 1, 0, 1, 4 with track 2
    // lacking, the list becomes 4, 1, 0, 1, 0 and then 6, 1, 0, 1, 0. With all three lacking it is
    // 5, 6, 7, 8 and the old first offer, 0.
    std::ranges::reverse(ids);
    if (static_cast<int>(lacking.size()) >= tracks) {
        for (int i = 0; i <= tracks; ++i) ids[i] = CarouselItem::firstPassOffer + i;
    } else {
        for (std::size_t i = 0; i < lacking.size(); ++i) ids[i] = CarouselItem::firstPassOffer - 1 + lacking[i];
    }
    return ids;
}

void CarouselPanel::fields(Fields& fields) {
    Component::fields(fields);
    fields("CarouselParentNode", CarouselParentNode);
    fields("CarouselPoints", CarouselPoints);
    fields("CenterPoint", CenterPoint);
    fields("carouselItems", carouselItems);
    fields("getColor", getColor);
}

// Lays the strip out from its start, whatever turns went before. The dots are coloured after the
// pages are placed, since the lit one is found by position.
void CarouselPanel::Show() {
    stopAuto();
    Node& parent = *CarouselParentNode;
    parent.setAnchoredPosition(Vec2(0));
    const std::array<int, pages> ids = offerIds();
    const int season = UserData::Manage().curPassCheckSeason();
    for (int i = 0; i < pages && i < static_cast<int>(carouselItems.size()); ++i) {
        CarouselItem& item = *carouselItems[i];
        item.node().setAnchoredPosition(Vec2(startX[i], 0));
        item.setOffer(ids[i], season);
    }
    // Drawing order 2, 3, 4, 0, 1: the pages from the far left come first.
    for (int order = 0; order < pages; ++order) {
        // startOrder holds the drawing place of each page, so the search turns it round: place 0
        // is found at index 3, the page at -1760.
        const auto it = std::ranges::find(startOrder, order);
        const auto index = static_cast<std::size_t>(it - startOrder.begin());
        if (index < carouselItems.size()) carouselItems[index]->node().setSiblingIndex(order);
    }
    colourDots();
    startAuto();
}

void CarouselPanel::startAuto() {
    every(autoTimer, autoSeconds, autoSeconds, [this] {
        if (!isAutoPlay) turn(-1);
    });
}

void CarouselPanel::stopAuto() {
    cancel(autoTimer);
}

// A turn cut short is settled at once: endTurn(0) resets the parent and leaves the pages where
// they were, so the strip falls back to the page before the turn. The restart flag is cleared
// first, or endTurn would start the timer again on a hidden strip.
void CarouselPanel::onDisable() {
    stopAuto();
    restartAfterTurn_ = false;
    if (isAutoPlay && CarouselParentNode) {
        Tween::killAll(*CarouselParentNode);
        isAutoPlay = false;
        endTurn(0);
    }
}

void CarouselPanel::turn(int direction) {
    if (isAutoPlay || carouselItems.empty()) return;
    isAutoPlay = true;
    Node& parent = *CarouselParentNode;
    Tween::anchoredMove(parent, Vec2(static_cast<float>(direction) * pageWidth, 0), turnSeconds)
        .onComplete([this, direction] { endTurn(direction); });
}

// After a left turn the parent stands at -880. Adding that to the pages gives -880, 0, 880, -2640
// and -1760; the fourth lies below the lowest place, -1760, and gains 4400 to land at 1760. The
// margin of 1 absorbs rounding in the tween.
void CarouselPanel::endTurn(int direction) {
    // The strip is laid out again around its start, the page that left one end put at the other.
    Node& parent = *CarouselParentNode;
    const float shift = parent.anchoredPosition().x;
    parent.setAnchoredPosition(Vec2(0));
    const float span = pageWidth * pages;
    const float lowest = startX[3];
    for (const Handle<CarouselItem>& item : carouselItems) {
        Node& page = item->node();
        float x = page.anchoredPosition().x + (direction == 0 ? 0 : shift);
        if (x < lowest - 1) x += span;
        if (x > lowest + span - 1) x -= span;
        page.setAnchoredPosition(Vec2(x, 0));
    }
    // The page that wrapped round to the right is drawn last, the one to the left first.
    std::vector<Node*> byX;
    for (const Handle<CarouselItem>& item : carouselItems) byX.push_back(&item->node());
    std::ranges::sort(byX, {}, [](const Node* page) { return page->anchoredPosition().x; });
    if (direction < 0) {
        byX.back()->moveToFront();
    } else if (direction > 0) {
        byX.front()->setSiblingIndex(0);
    }
    isAutoPlay = false;
    colourDots();
    // Reads and clears the flag in one step, so the timer restarts after a swipe but is not
    // started twice after an automatic turn.
    if (std::exchange(restartAfterTurn_, false)) startAuto();
}

// Compares positions with the centre mark, within about 2.2 units. During a turn there may be no
// such page, which gives null; centreOffer then answers -1 and litDot 0.
CarouselItem* CarouselPanel::centred() const {
    if (!CenterPoint) return nullptr;
    const Vec3 centre = CenterPoint->position();
    for (const Handle<CarouselItem>& item : carouselItems) {
        const Vec3 offset = item->node().position() - centre;
        if (offset.x * offset.x + offset.y * offset.y < centredSquared) return item.get();
    }
    return nullptr;
}

int CarouselPanel::centreOffer() const {
    const CarouselItem* item = centred();
    return item ? item->curShopId : -1;
}

int CarouselPanel::litDot() const {
    const CarouselItem* item = centred();
    return item ? item->CarouselIndex : 0;
}

void CarouselPanel::colourDots() {
    if (!CarouselPoints) return;
    const int lit = litDot();
    for (int i = 0; i < CarouselPoints->childCount(); ++i) {
        if (auto* dot = CarouselPoints->childAt(i).tryGet<Image>()) dot->setColor(i == lit ? getColor : Color::white());
    }
}

void CarouselPanel::onPointerDown(const PointerEvent& event) {
    downPosX = event.position.x;
}

// A press at 300 released at 180 moved -120 and turns left; a move of exactly 100 is still a tap.
// Releases during a turn are ignored.
void CarouselPanel::onPointerUp(const PointerEvent& event) {
    upPosX = event.position.x;
    if (isAutoPlay) return;
    const float moved = upPosX - downPosX;
    if (std::abs(moved) > swipePixels) {
        // The automatic turns wait until the swipe has ended, then start their count afresh.
        stopAuto();
        restartAfterTurn_ = true;
        turn(moved < 0 ? -1 : 1);
        return;
    }
    const UserData& user = UserData::Manage();
    // While the pass lesson waits, the strip opens nothing.
    if (user.curremtMaxRoleId() == GameConfig::passCheckUnlockLevel && !user.isOpenPassCheckGuide()) return;
    const int offer = centreOffer();
    if (offer >= 0 && openShop) openShop(offer, offer > lastGiftOffer);
}
