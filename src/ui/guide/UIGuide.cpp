#include "ui/guide/UIGuide.h"

#include <cstdio>

#include <fmt/format.h>

#include "engine/canvas/Button.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/Graphic.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Layout.h"
#include "engine/canvas/Pointer.h"
#include "engine/scene/Node.h"
#include "framework/data/rows/DGuide.h"
#include "framework/widgets/ClickThrough.h"
#include "game/tutorial/GuideManage.h"
#include "ui/guide/Guide4.h"

REGISTER_COMPONENT(UIGuide);

namespace {

constexpr std::string_view panelTimer = "guide_panel";
constexpr std::string_view fingerTimer = "guide_finger";

/// Steps that highlight an adornment, whose own frame already marks it.
constexpr int adornSteps[] = {25, 27};
/// The pass track step points with its hole alone; the finger would hide the track's name.
constexpr int noFingerStep = 23;

enum GuideType { Highlight = 1, Talk = 2 };
enum TalkKind { NoHole = 0, HoleOnly = 1, HoleAndPanel = 2 };

bool isAdornStep(int step) {
    for (int adorn : adornSteps) {
        if (adorn == step) return true;
    }
    return false;
}

}  // namespace

void UIGuide::init() {
    UIWindow::init();
    bgMask_ = node().child("BgMask");
    mask_ = node().child("Mask");
    hole_ = node().child("Mask/Hole");
    whiteFrame_ = node().child("Mask/Hole/WhiteFrame");
    clickBtn_ = node().child("ClickBtn");
    maskFinger_ = node().child("MaskFinger");
    pageRoot_ = node().child("Pages");
    continueButton_ = node().child("ContinueBtn");
    nextPanelBtn_ = node().child("NextPanelBtn");
    // A press anywhere ends the step, except in the hole, where the button to learn is pressed for real.
    clickBtn_->get<ClickThrough>().onThroughRect = hole_;
    // Behind the mask the background takes what misses the button itself: the mask's opening starts out wide and
    // shrinks onto the button, and a touch on something else in it must not reach the game.
    if (!bgMask_->tryGet<ClickThrough>()) bgMask_->add<ClickThrough>();
    onClick("ContinueBtn", [this] { OnClickContinue(); });
    onClick("ClickBtn", [this] { OnClickEmpty(); });
    onClick("NextPanelBtn", [this] { OnClickEmpty(); });
}

void UIGuide::Show(const DGuide& guide, bool isOpen) {
    if (!isInit()) init();
    clearStep();
    step_ = guide.id;
    nextPanelBtn_->setActive(false);
    UIWindow::show();
    setBackgroundCatches(false);
    Image& frame = whiteFrame_->get<Image>();
    frame.setOpacity(isAdornStep(guide.id) ? 0.f : 1.f);
    showPage(guide);
    if (guide.type == Talk) {
        // A page of text goes on only by its own button. Taps that went through to the game under it would open
        // windows behind the tutorial's back, and the next step's mask would then lie over them and their way out.
        setBackgroundCatches(true);
        mask_->setActive(false);
        const bool merge = guide.id == mergeStep;
        continueButton_->setActive(!merge);
        if (merge) lesson_ = &pageRoot_->child(std::to_string(mergeStep)).add<Guide4>();
    } else if (guide.type == Highlight) {
        showHighlight(guide, isOpen);
    } else {
        // A kind of step this window does not know still lets the player go on.
        setBackgroundCatches(true);
        mask_->setActive(false);
        continueButton_->setActive(true);
    }
}

void UIGuide::showPage(const DGuide& guide) {
    const std::string name = std::to_string(guide.id);
    for (Node* page : pageRoot_->children()) page->setActive(page->name() == name);
    Node* page = pageRoot_->find(name);
    if (!page) return;
    // The buttons that go on stand where the page keeps room for them.
    if (Node* next = page->find("Next")) {
        for (Node* button : {continueButton_.get(), nextPanelBtn_.get()}) {
            const Vec3 at = next->position();
            button->setPosition(Vec3(at.x, at.y, button->position().z));
        }
    }
}

void UIGuide::showHighlight(const DGuide& guide, bool isOpen) {
    setBackgroundCatches(true);
    mask_->setActive(guide.isTalk != NoHole);
    continueButton_->setActive(false);
    clickBtn_->setActive(isOpen);
    if (guide.isTalk == NoHole) {
        delayPanelButton();
        return;
    }
    const bool found = SetHolePosition(guide.btnPath, guide.isTalk == HoleOnly || guide.id != noFingerStep);
    if (guide.isTalk == HoleAndPanel || !found) delayPanelButton();
}

void UIGuide::delayPanelButton() {
    after(std::string(panelTimer), panelDelaySeconds, [this] { nextPanelBtn_->setActive(true); });
}

bool UIGuide::SetHolePosition(const std::string& path, bool isShowFinger) {
    maskFinger_->setActive(false);
    setBackgroundCatches(false);
    Node* parent = node().parent();
    Node* target = parent ? parent->find(path) : nullptr;
    if (!target || !target->active()) {
        std::fputs(fmt::format("tutorial step {}: nothing shown at {}\n", step_, path).c_str(), stderr);
        leaveTheWayOpen();
        return false;
    }
    // A window opened in this same frame, as the store is by the step before, has not been laid out yet: its rows
    // still stand where the template put them, and the hole would miss the button.
    const std::string windowName = path.substr(0, path.find('/'));
    Node* window = parent->find(windowName);
    if (window) Layout::rebuild(*window);
    const Rect rect = target->rect();
    const Vec3 scale = target->worldScale() / hole_->parent()->worldScale();
    hole_->setPosition(target->toWorld(Vec3((rect.min + rect.max) * 0.5f, 0)));
    hole_->setSize(Vec2(rect.max - rect.min) * Vec2(scale) + tipsBoxPadding);
    hole_->setLocalScale(startSize);
    if (coveredByAnotherWindow(*target, window ? *window : *target)) {
        // A window the player opened in between lies over the button: the hole would show it and the mask would hide
        // that window's own way out. The player closes it as usual, once the step has let them on.
        std::fputs(fmt::format("tutorial step {}: {} is covered\n", step_, path).c_str(), stderr);
        leaveTheWayOpen();
        return false;
    }
    holeTween_ = Tween::scale(*hole_, 1, holeSeconds).onComplete([this, isShowFinger] {
        if (isShowFinger) {
            after(std::string(fingerTimer), fingerDelaySeconds, [this] { showFinger(); });
        } else {
            maskFinger_->setActive(false);
        }
    });
    bgMask_->get<ClickThrough>().onThroughRect = target;
    setBackgroundCatches(true);
    // A highlighted card that is no button is left to the delayed button to end.
    Button* button = target->tryGet<Button>();
    if (!button) return false;
    targetButton_ = button;
    // The button's own action runs first: it subscribed before this step did.
    targetListener_ = button->onClick.subscribe(this, [this] { OnClickCopyButton(); });
    return true;
}

void UIGuide::leaveTheWayOpen() {
    // Nothing to point at: the mask would hold the player, so it goes and only the delayed button is left.
    mask_->setActive(false);
    setBackgroundCatches(true);
}

bool UIGuide::coveredByAnotherWindow(const Node& target, const Node& window) const {
    // What a press in the middle of the hole reaches; the hole lets it through the tutorial to what lies below.
    Layout::rebuild(node());
    const Rect rect = target.rect();
    const Node* hit = Pointer::hitTest(Canvas::localToScreen(target, (rect.min + rect.max) * 0.5f));
    return hit && !hit->isWithin(window) && !hit->isWithin(node());
}

void UIGuide::showFinger() {
    maskFinger_->setLocalPosition(hole_->localPosition());
    maskFinger_->setActive(true);
}

void UIGuide::setBackgroundCatches(bool catches) {
    bgMask_->get<Graphic>().setTakesTouches(catches);
}

Button* UIGuide::targetButton() const {
    return targetListener_ ? targetButton_.get() : nullptr;
}

void UIGuide::OnClickContinue() {
    GuideManage::Instance().TryOverGuide();
}

void UIGuide::OnClickEmpty() {
    GuideManage::Instance().TryOverGuide();
}

void UIGuide::OnClickCopyButton() {
    if (Button* button = targetButton()) button->onClick.unsubscribe(targetListener_);
    targetListener_ = 0;
    holeTween_.kill();
    hole_->setLocalScale(Vec3(0, 0, 1));
    GuideManage::Instance().TryOverGuide();
}

void UIGuide::clearStep() {
    if (Button* button = targetButton()) button->onClick.unsubscribe(targetListener_);
    targetListener_ = 0;
    targetButton_ = nullptr;
    holeTween_.kill();
    if (hole_) hole_->setLocalScale(1);
    if (bgMask_) bgMask_->get<ClickThrough>().onThroughRect = nullptr;
    cancel(panelTimer);
    cancel(fingerTimer);
    if (lesson_) lesson_->stop();
    lesson_ = nullptr;
    if (maskFinger_) maskFinger_->setActive(false);
    if (nextPanelBtn_) nextPanelBtn_->setActive(false);
    if (clickBtn_) clickBtn_->setActive(false);
    step_ = 0;
}

void UIGuide::close() {
    // However the step ends, by one of its buttons or by the manager, it takes its listener and timers along.
    clearStep();
    UIWindow::close();
}

void UIGuide::onDisable() {
    if (maskFinger_) maskFinger_->setActive(false);
}
