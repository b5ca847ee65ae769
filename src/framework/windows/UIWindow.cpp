/*
 * Opens and closes a window, keeping its shown flag, its node, the count of top windows and the
 * show stack in step. The flag guards both ways, so a repeated call cannot count or stack the
 * window twice.
 */
#include "framework/windows/UIWindow.h"

#include "engine/canvas/Button.h"
#include "engine/motion/Ease.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Fields.h"
#include "framework/windows/WindowManage.h"

REGISTER_COMPONENT(UIWindow);

void UIWindow::fields(Fields& fields) {
    Component::fields(fields);
    fields("NoStack", NoStack);
    fields("CloseLastWindow", CloseLastWindow);
    fields("IsTop", IsTop);
    fields("isAction", isAction);
}

void UIWindow::wake() {
    if (!isInit_) init();
}

void UIWindow::init() {
    isInit_ = true;
    windowRoot_ = node().find("Window");
}

void UIWindow::setIsShow(bool shown) {
    isShow_ = shown;
    node().setActive(shown);
}

void UIWindow::show() {
    if (!isInit_) init();
    if (isShow_) return;
    WindowManage& windows = WindowManage::Instance();
    setIsShow(true);
    // Goes below the top windows already open: six children and one top window give index 4. The
    // count rises only afterwards, so it does not yet include this window.
    if (Node* parent = node().parent()) node().setSiblingIndex(parent->childCount() - 1 - windows.TopWindowNum);
    if (IsTop) ++windows.TopWindowNum;
    if (!NoStack) windows.pushWindow(*this);
    playOpening();
    OnAnyShow.raise();
}

void UIWindow::playOpening() {
    Node* root = windowRoot();
    if (!isAction || !root) return;
    Tween::killAll(*root);
    // A cut-off opening leaves a partial scale, so full size is restored first.
    root->setLocalScale(1);
    Tween::scale(*root, 0, OpeningSeconds).from().ease(Ease::OutBack);
}

void UIWindow::close() {
    if (!isShow_) return;
    // Cleared before the event and the stack, so a nested `close` returns at once.
    setIsShow(false);
    OnAnyClose.raise();
    WindowManage& windows = WindowManage::Instance();
    if (IsTop) --windows.TopWindowNum;
    if (!NoStack) windows.popWindow(*this);
}

void UIWindow::onClick(std::string_view path, std::function<void()> handler) {
    child<Button>(path).onClick.subscribe(this, std::move(handler));
}
