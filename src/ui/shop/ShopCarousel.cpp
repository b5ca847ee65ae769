/*
 * Turns a strip of pages by sliding their common parent, then reseats the page left behind at the
 * far end. A timer or an arrow sets targetPosition and calls move; when the tween ends, the target
 * becomes the new start, the strip wraps and the dots are coloured. The isAutoPlay flag is the
 * lock between these paths: it is true only while a move runs. Derived carousels must bind their
 * fields before restartOn, which puts seats, order, position and timer into a known state.
 */
#include "ui/shop/ShopCarousel.h"

#include <algorithm>

#include "engine/canvas/Button.h"
#include "engine/canvas/Image.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"

namespace {

constexpr const char* autoTimer = "carouselStep";

}  // namespace

void ShopCarousel::fields(Fields& fields) {
    Component::fields(fields);
    fields("isAutoPlay", isAutoPlay);
    fields("startPosition", startPosition);
}

void ShopCarousel::bindFields(Fields& fields, const FieldNames& names) {
    fields(names.parent, carouselParent_);
    // Sized before the loop, which binds each element in place.
    pages_.resize(names.items.size());
    for (std::size_t i = 0; i < names.items.size(); ++i) fields(names.items[i], pages_[i]);
    fields(names.centre, centerPoint_);
    fields(names.points, carouselPoints_);
    fields(names.colour, getColor);
}

Node& ShopCarousel::parent() const {
    return *carouselParent_;
}

// Both lists must describe the same layout, because wrapping takes the front of order_ as leftmost
// and the back as rightmost. Seats {0, 1080, -1080, -2160} with order {4, 3, 1, 2} give x values
// of -2160, -1080, 0, 1080. The order may name only pages from 1 to the number bound.
void ShopCarousel::resetSeats() {
    const std::vector<float> x = seats();
    for (std::size_t i = 0; i < pages_.size() && i < x.size(); ++i) pages_[i]->setAnchoredPosition(Vec2(x[i], 0));
    order_.clear();
    for (const int page : seatOrder()) order_.push_back(pages_[static_cast<std::size_t>(page - 1)].get());
}

void ShopCarousel::startAt(float x) {
    startPosition = Vec2(x, 0);
    targetPosition = startPosition;
    parent().setAnchoredPosition(startPosition);
}

void ShopCarousel::startAuto() {
    hasTimer_ = true;
    every(autoTimer, autoSeconds, autoSeconds, [this] { CarouselLogic(); });
}

void ShopCarousel::stopAuto() {
    hasTimer_ = false;
    cancel(autoTimer);
}

// The timer keeps repeating by itself, so this step asks for no restart; a tick that falls during
// a move is dropped.
void ShopCarousel::CarouselLogic() {
    if (isAutoPlay || !mayMove()) return;
    targetPosition = startPosition - Vec2(pitch, 0);
    move(false, true);
}

void ShopCarousel::OnClickLeft() {
    if (isAutoPlay || !mayMove()) return;
    // The timer stops for the length of the move and starts anew at its end, so the player gets a
    // full interval on the chosen page.
    stopAuto();
    Tween::killAll(parent());
    targetPosition = startPosition + Vec2(pitch, 0);
    move(true, false);
}

void ShopCarousel::OnClickRight() {
    if (isAutoPlay || !mayMove()) return;
    stopAuto();
    Tween::killAll(parent());
    targetPosition = startPosition - Vec2(pitch, 0);
    move(true, true);
}

void ShopCarousel::move(bool restartAfter, bool toRight) {
    isAutoPlay = true;
    Tween::anchoredMove(parent(), targetPosition, moveSeconds).onComplete([this, restartAfter, toRight] {
        isAutoPlay = false;
        startPosition = targetPosition;
        if (toRight) {
            wrapRight();
        } else {
            wrapLeft();
        }
        if (restartAfter) startAuto();
    });
}

// With pages at -2160, -1080, 0 and 1080, the first is reseated at 1080 + 1080 = 2160 and becomes
// the last in order_.
void ShopCarousel::wrapRight() {
    if (order_.size() < 2) return;
    Node* first = order_.front();
    first->setAnchoredPosition(Vec2(order_.back()->anchoredPosition().x + pitch, 0));
    order_.erase(order_.begin());
    order_.push_back(first);
    if (mayMove()) colourDots();
}

void ShopCarousel::wrapLeft() {
    if (order_.size() < 2) return;
    Node* last = order_.back();
    last->setAnchoredPosition(Vec2(order_.front()->anchoredPosition().x - pitch, 0));
    order_.pop_back();
    order_.insert(order_.begin(), last);
    if (mayMove()) colourDots();
}

void ShopCarousel::OnClose() {
    // Cleared here because the move killed below can't be relied on to reach its completion
    // callback, and a lock left set would block every later turn.
    isAutoPlay = false;
    stopAuto();
    if (carouselParent_) Tween::killAll(parent());
    if (movesOnlyWhenAllowed()) isCanMove = false;
}

Node* ShopCarousel::centredPage() const {
    if (!centerPoint_) return nullptr;
    const Vec3 centre = centerPoint_->position();
    for (const Handle<Node>& page : pages_) {
        const Vec3 offset = page->position() - centre;
        if (offset.x * offset.x + offset.y * offset.y < centredSquared) return page.get();
    }
    return nullptr;
}

int ShopCarousel::litDot() const {
    // With no page at the centre this is null, which matches no bound page, so dot 0 is lit.
    const Node* centred = centredPage();
    for (std::size_t i = 0; i < pages_.size(); ++i) {
        if (pages_[i].get() == centred) return dotOf(static_cast<int>(i));
    }
    return 0;
}

void ShopCarousel::colourDots() {
    if (!carouselPoints_) return;
    const int lit = litDot();
    for (int i = 0; i < carouselPoints_->childCount(); ++i) {
        if (auto* dot = carouselPoints_->childAt(i).tryGet<Image>())
            dot->setColor(i == lit ? getColor : Color::white());
    }
}

// A negative hiddenFrom shows every dot; 2 leaves only dots 0 and 1.
void ShopCarousel::setDotsShown(bool shown, int hiddenFrom) {
    if (!carouselPoints_) return;
    carouselPoints_->setActive(shown);
    for (int i = 0; i < carouselPoints_->childCount(); ++i) {
        carouselPoints_->childAt(i).setActive(hiddenFrom < 0 || i < hiddenFrom);
    }
}

void ShopCarousel::setArrowsShown(bool shown) {
    if (centerPoint_) centerPoint_->setActive(shown);
}

void ShopCarousel::setDotShown(int dot, bool shown) {
    if (carouselPoints_ && dot >= 0 && dot < carouselPoints_->childCount())
        carouselPoints_->childAt(dot).setActive(shown);
}

void ShopCarousel::bindArrows() {
    if (!centerPoint_) return;
    centerPoint_->child<Button>("LeftBtn").onClick.subscribe(this, [this] { OnClickLeft(); });
    centerPoint_->child<Button>("RightBtn").onClick.subscribe(this, [this] { OnClickRight(); });
}

void ShopCarousel::restartOn(bool second) {
    resetSeats();
    startAt(0);
    startAuto();
    isAutoPlay = false;
    // Moving the parent to +1080 brings the page seated at -1080 to where the page at 0 stood. The
    // dots are coloured after this, since they depend on which page is centred.
    startAt(second ? pitch : 0);
    colourDots();
}
