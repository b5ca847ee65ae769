/*
 * Shows the ranking tiers as a row of swipeable pages, one per badge, and opens at the page the
 * player is working on. init() groups the segment rows into pages and builds each from a template;
 * show() refreshes the progress bars, picks the page and slides the panel in. Closing is a
 * slide-out that ends in finishLeaving(), reached from the tween, from update() or from a new
 * show(). isOpen_ and leaving_ guard these stages, and slide_ holds the one animation that may
 * run.
 */
#include "ui/ranks/UILadder.h"

#include <string>

#include "engine/canvas/Canvas.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "engine/canvas/Layout.h"
#include "engine/core/Math.h"
#include "engine/render/Picture.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "framework/core/MyTools.h"
#include "framework/data/DataManage.h"
#include "framework/data/rows/DSegment.h"
#include "framework/localization/LocalizationConfig.h"
#include "framework/widgets/ScrollRectHelper.h"
#include "framework/windows/WindowManage.h"
#include "game/rules/MyGlobal.h"
#include "ui/ranks/UILadderItem.h"

REGISTER_COMPONENT(UILadder);

namespace {

constexpr const char* pageTemplate = "UIWindow/UILadderItem";
/// The tier's name is lettered in the tier's colour, as thick as the lettering goes.
constexpr float titleOutline = 0.2f;
/// The next tier's mark at the end of a page is drawn smaller.
constexpr float nextTierScale = 0.6f;
/// Where the description sits on the first page, which has nothing to unlock.
const Vec2 firstPageContent{0, -70};

const Picture* badge(int iconId) {
    return Picture::load("Grade/" + std::to_string(iconId));
}

// The size follows the picture, so it is set after it.
void showBadge(Image& image, const Picture* picture) {
    image.setPicture(picture);
    image.setNativeSize();
}

}  // namespace

UILadder::UILadder() = default;
// Deleting a LadderItem through unique_ptr needs the complete type, which this file has.
UILadder::~UILadder() = default;

ScrollRectHelper& UILadder::scrollRectHelper() const {
    return *scrollRectHelper_;
}

// Starts a page at each change of badge and also adds that segment to the page before it, so a
// page ends on the next tier's first mark. Badges 1, 1, 2, 2, 3 for segments a to e give the pages
// abc, cde and e. Rows with the same badge must therefore be adjacent.
std::vector<std::vector<const DSegment*>> UILadder::pagesOf(const std::vector<const DSegment*>& segments) {
    std::vector<std::vector<const DSegment*>> pages;
    int lastBadge = 0;
    for (const DSegment* segment : segments) {
        if (!pages.empty()) pages.back().push_back(segment);
        if (pages.empty() || segment->iconID != lastBadge) pages.push_back({segment});
        lastBadge = segment->iconID;
    }
    return pages;
}

void UILadder::init() {
    UIWindow::init();
    rectContainer_ = &child("Scroll View");
    scrollRectHelper_ = &child<ScrollRectHelper>("Scroll View");
    content_ = &child("Scroll View/Viewport/Content");
    goLeftBtn_ = &child("Scroll View/Viewport/BtnLeft");
    goRightBtn_ = &child("Scroll View/Viewport/BtnRight");
    onClick("BtnClose", [this] { BtnCallBack_Close(); });
    onClick("Scroll View/Viewport/BtnLeft", [this] { BtnCallBack_Left(); });
    onClick("Scroll View/Viewport/BtnRight", [this] { BtnCallBack_Right(); });
    CreateLadders();
    // Counted after CreateLadders() has filled the list, and before the subscription, since
    // OnIndexSwitch() compares with it.
    maxLeft_ = static_cast<int>(ladderItems_.size()) - 1;
    scrollRectHelper_->OnIndexSwitch.subscribe(this, [this](int index) { OnIndexSwitch(index); });
}

// A page is as wide as the main canvas; without one, the scroll view's width is used.
float UILadder::pageWidth() const {
    if (MyTools::MainCanvas) return MyTools::MainCanvas->node().size().x;
    return rectContainer_->size().x;
}

void UILadder::CreateLadders() {
    std::vector<const DSegment*> segments;
    const int rows = DataManage::count<DSegment>();
    // Ids are read from 1 up to the row count, so the table must number its rows without gaps.
    for (int id = 1; id <= rows; ++id) segments.push_back(&DataManage::row<DSegment>(id));
    const Template& page = Template::require(pageTemplate);
    const float width = pageWidth();
    for (std::vector<const DSegment*>& tier : pagesOf(segments)) {
        auto item = std::make_unique<LadderItem>(std::move(tier));
        Node& entity = page.instantiate(content_.get());
        // Only the width is replaced; the height stays that of the template.
        entity.setSize(Vec2(width, entity.size().y));
        item->entity = &entity;
        item->imgBar = &entity.child<Image>("Bar/Fill");
        ResetDisplay(*item);
        ladderItems_.push_back(std::move(item));
    }
}

void UILadder::ResetDisplay(LadderItem& page) {
    Node& entity = *page.entity;
    const DSegment& first = *page.dSegments.front();
    showBadge(entity.child<Image>("Title"), badge(first.iconID));
    Label& name = entity.child<Label>("TxtLV");
    entity.child<LocalizationConfig>("TxtLV").SetKey(first.showName);
    // A colour that cannot be parsed leaves the outline colour unchanged.
    if (const auto colour = Color::parse(first.color)) name.setOutlineColor(*colour);
    name.setOutline(titleOutline);
    entity.child<LocalizationConfig>("Content/Txt").SetKey(first.describe);
    Node& unlock = entity.child("Content/IconContainer");
    unlock.setActive(first.id > 1);
    if (first.id > 1) {
        Template::require("Grade/Unlock/" + std::to_string(first.iconID)).instantiate(&unlock);
    } else {
        entity.child("Content").setAnchoredPosition(firstPageContent);
    }
    Node& ranks = entity.child("Ranks");
    // The first child serves as the first mark and as the pattern for the rest.
    Node& markTemplate = *ranks.children().front();
    const std::size_t count = page.dSegments.size();
    // The last page ends on its own top segment, which is no next tier's and keeps its full size.
    const bool endsOnNextTier = page.dSegments.back()->iconID != first.iconID;
    for (std::size_t i = 0; i < count; ++i) {
        // Clones are taken after the first mark has been filled, so ResetRankItem() must set
        // visibility and scale both ways and not rely on defaults.
        Node& mark = i == 0 ? markTemplate : markTemplate.clone(&ranks);
        // A lone mark does not count as last, so it is not shrunk.
        const bool last = i + 1 == count && count > 1;
        ResetRankItem(mark, *page.dSegments[i], i == 0, last, last && endsOnNextTier);
    }
    // Spreads the marks over the full width: 4 marks on a width of 600 are spaced 200 apart. A
    // single mark is skipped, as it would divide by zero.
    if (count > 1) {
        ranks.get<Layout>().setSpacing(Vec2(ranks.size().x / static_cast<float>(count - 1), 0));
    }
}

void UILadder::ResetRankItem(Node& mark, const DSegment& segment, bool first, bool last, bool nextTier) {
    Image& icon = mark.child<Image>("Icon");
    showBadge(icon, badge(segment.iconID));
    Node& numeral = mark.child("Icon/LV");
    numeral.setActive(segment.Romanicon > 0);
    if (segment.Romanicon > 0) showBadge(numeral.get<Image>(), Picture::load("Grade/" + segment.RomanLevel));
    // The line is shown only on marks between the two ends.
    mark.child("Line").setActive(!first && !last);
    mark.child<Label>("Star/TxtStar").setText(std::to_string(segment.showStar));
    icon.node().setLocalScale(nextTier ? nextTierScale : 1.f);
}

void UILadder::show() {
    if (!isInit()) init();
    // Shown again on the way out: the slide-out is stopped, so the window closes first and opens anew.
    if (leaving_) finishLeaving();
    UIWindow::show();
    // exchange() returns the old value, so the pages are measured once, after the window's first
    // showing.
    if (!std::exchange(pagesCounted_, true)) scrollRectHelper_->CalcListPageValue();
    const int stars = MyGlobal::getPlayerStarLevel();
    int open = -1;
    for (std::size_t i = 0; i < ladderItems_.size(); ++i) {
        ladderItems_[i]->RefreshFill(stars);
        // The first page whose requirement is above the player's stars wins. With requirements 10,
        // 30 and 60, a player with 30 stars gets index 2. The loop runs on regardless, because
        // each bar needs refreshing.
        if (open < 0 && ladderItems_[i]->MaxRequire > stars) open = static_cast<int>(i);
    }
    // When no page is left to reach, open stays -1 and the scroll position is kept.
    if (open >= 0) scrollRectHelper_->SwitchPage(open);
    // Called directly so the arrows are right even if no page switch was reported.
    OnIndexSwitch(static_cast<int>(std::lround(scrollRectHelper_->NowIndex())));
    // Close presses are ignored until the slide-in has finished and sets this again.
    isOpen_ = false;
    slide_.kill();
    Node& panel = *rectContainer_;
    panel.setAnchoredPosition(Vec2(panel.anchoredPosition().x, targetY));
    slide_ = Sequence(this)
                 .append(Tween::anchoredMove(panel, Axis::Y, overshootY, riseSeconds))
                 .append(Tween::anchoredMove(panel, Axis::Y, 0, settleSeconds))
                 .call([this] { isOpen_ = true; });
}

void UILadder::BtnCallBack_Close() {
    if (!isOpen_) return;
    isOpen_ = false;
    leaving_ = true;
    slide_.kill();
    slide_ =
        Tween::anchoredMove(*rectContainer_, Axis::Y, targetY, leaveSeconds).onComplete([this] { finishLeaving(); });
}

void UILadder::update() {
    // Whatever stopped the slide-out before its end, the window was on its way out.
    if (leaving_ && !slide_.playing()) finishLeaving();
}

void UILadder::finishLeaving() {
    // Lowered first, so that update() does not finish the same departure twice.
    leaving_ = false;
    slide_.kill();
    // Hidden under another window on the way out, it must not come back off screen with close ignored.
    if (IsShow()) {
        close();
    } else {
        WindowManage::Instance().popWindow(*this);
    }
}

void UILadder::BtnCallBack_Left() {
    scrollRectHelper_->PressLeft();
}

void UILadder::BtnCallBack_Right() {
    scrollRectHelper_->PressRight();
}

void UILadder::OnIndexSwitch(int index) {
    // With 5 pages maxLeft_ is 4: index 0 hides the left arrow and index 4 hides the right one.
    goLeftBtn_->setActive(index > 0);
    goRightBtn_->setActive(index < maxLeft_);
}
