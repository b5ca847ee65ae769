/*
 * Lays out four battle-pass pages from the tracks the user lacks and opens the matching purchase
 * window on a press. Each show refreshes that list first, because the page contents, the dots and
 * the starting offset are all worked out from it. The carousel moves while two or more offers
 * remain and otherwise stands still.
 */
#include "ui/shop/PassCheckCarousel.h"

#include <utility>

#include "engine/canvas/Button.h"
#include "engine/core/Log.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "framework/windows/UIWindow.h"
#include "framework/windows/WindowManage.h"
#include "game/record/UserData.h"
#include "game/rules/MyGlobal.h"
#include "ui/offers/UIBuyAllPass.h"
#include "ui/shop/PassShopItem.h"

REGISTER_COMPONENT(PassCheckCarousel);

namespace {

constexpr int pages = 4;
/// Shop ids 5 to 7 name tracks 1 to 3; 8 all tracks.
constexpr int firstTrackId = 5;
constexpr int allTracksId = 8;

}  // namespace

void PassCheckCarousel::fields(Fields& fields) {
    ShopCarousel::fields(fields);
    bindFields(fields, commonNames);
}

void PassCheckCarousel::wake() {
    bindArrows();
    for (std::size_t i = 0; i < pages_.size(); ++i) {
        pages_[i]->child<Button>("Btn").onClick.subscribe(this, [this, i] { onPagePressed(static_cast<int>(i)); });
    }
}

PassShopItem& PassCheckCarousel::page(int index) const {
    return pages_[static_cast<std::size_t>(index)]->get<PassShopItem>();
}

int PassCheckCarousel::dotOf(int index) const {
    const PassShopItem& item = page(index);
    // Two tracks left: the pages of the first light dot 1, those of the second dot 2.
    if (item.isNotAll) return !lacking_.empty() && item.openBuyId == lacking_.front() ? 1 : 2;
    return item.shopIndex - 1;
}

void PassCheckCarousel::initPassCheck(std::function<void()> close, int id) {
    closeShop_ = std::move(close);
    stopAuto();
    const UserData& user = UserData::Manage();
    lacking_ = user.getSurplusPassCheck();
    const bool allOnOffer = !user.isHavePaaCheckUnlock();
    bool still = false;
    if (allOnOffer) {
        // Page 0 offers all tracks and pages 1 to 3 one track each, so the page index doubles as
        // the offer number.
        for (int k = 0; k < pages; ++k) page(k).prepare(k, false);
        setDotsShown(true);
        setArrowsShown(true);
    } else if (lacking_.size() >= 2) {
        // Lacking tracks 1 and 3 gives the pages 1, 3, 1, 3.
        for (int k = 0; k < pages; ++k) page(k).prepare(lacking_[static_cast<std::size_t>(k % 2)], true);
        setDotsShown(true);
        // Hiding the outer two of four dots leaves dots 1 and 2, the ones dotOf returns for these
        // pages.
        setDotShown(0, false);
        setDotShown(pages - 1, false);
        setArrowsShown(true);
    } else {
        // One page suffices, as page 0 has seat 0 and the offset stays 0.
        if (!lacking_.empty()) page(0).prepare(lacking_.front(), false);
        setDotsShown(false);
        setArrowsShown(false);
        still = true;
    }
    resetSeats();
    startAt(0);
    colourDots();
    if (still) return;

    Log::info("传入的通行证索引:{0}", id);
    startAt(firstPage(id, allOnOffer));
    // The outermost pages are turned inwards once, so that neither way runs into empty space.
    if (allOnOffer && id == firstTrackId) wrapRight();
    if (allOnOffer && id == firstTrackId + 1) wrapLeft();
    colourDots();
    startAuto();
    isAutoPlay = false;
}

// The offset is the negative of the wanted page's seat: track 2 is page 2 at -2 * pitch, so it
// needs 2 * pitch.
float PassCheckCarousel::firstPage(int id, bool allOnOffer) const {
    if (allOnOffer) {
        switch (id) {
            case firstTrackId: return -pitch;
            case firstTrackId + 1: return 2 * pitch;
            case firstTrackId + 2: return pitch;
            case allTracksId:
            default: return 0;
        }
    }
    const int track = id - firstTrackId + 1;
    // With tracks 1 and 3 lacking, id 7 gives track 3, the second entry, and page 3 moves from
    // -pitch to 0. Other ids begin on the first lacking track.
    return lacking_.size() > 1 && track == lacking_[1] ? pitch : 0;
}

void PassCheckCarousel::onPagePressed(int index) {
    const int offer = page(index).openBuyId;
    Log::info("点击了按钮{0}", index + 1);
    if (closeShop_) closeShop_();
    // Offer 0 stands for all tracks and has its own window; the others pass their track number on.
    if (offer == 0) {
        if (UIBuyAllPass* window = WindowManage::Instance().getWindow<UIBuyAllPass>()) window->Show(true);
        return;
    }
    MyGlobal::OpenSomeOneBuyPassCheck(offer);
}
