#include "framework/windows/WindowManage.h"

#include <algorithm>

UIWindow* WindowManage::getWindow(const std::string& windowClass) {
    if (windowLoader_ && !asked_.contains(windowClass)) {
        asked_[windowClass] = true;
        loadWindowDic_[windowClass] = windowLoader_(windowClass);
    }
    const auto found = loadWindowDic_.find(windowClass);
    return found == loadWindowDic_.end() ? nullptr : found->second.get();
}

std::string WindowManage::windowClassOf(const std::string& typeName) {
    const size_t colons = typeName.rfind("::");
    return colons == typeName.npos ? typeName : typeName.substr(colons + 2);
}

void WindowManage::pushWindow(UIWindow& gw) {
    if (!showStack_.empty() && showStack_.back() != &gw) {
        UIWindow& top = *showStack_.back();
        const bool wasPushing = std::exchange(pushing_, true);
        if (gw.CloseLastWindow) {
            top.close();
        } else {
            top.setIsShow(false);
        }
        pushing_ = wasPushing;
    }
    std::erase(showStack_, Handle<UIWindow>(gw));
    showStack_.emplace_back(gw);
}

void WindowManage::popWindow(UIWindow& gw) {
    const auto entry = std::ranges::find(showStack_, Handle<UIWindow>(gw));
    if (entry == showStack_.end()) return;
    const bool wasTop = entry + 1 == showStack_.end();
    showStack_.erase(entry);
    std::erase(showStack_, nullptr);
    if (!wasTop || showStack_.empty() || gw.CloseLastWindow) return;
    UIWindow& back = *showStack_.back();
    // Coming back under a window that is opening, it stays below that one.
    if (!pushing_) back.node().moveToFront();
    back.setIsShow(true);
}

void WindowManage::popWindow() {
    if (!showStack_.empty()) popWindow(*showStack_.back());
}

void WindowManage::closeCurrentWindow() {
    while (!showStack_.empty()) {
        UIWindow& top = *showStack_.back();
        if (top.IsShow()) top.close();
        // A hidden top entry, or one whose close kept it, leaves as if it had closed, or this would never end.
        if (!showStack_.empty() && showStack_.back() == &top) popWindow(top);
        if (top.CloseLastWindow) return;
    }
}

void WindowManage::hideWindow() {
    for (const Handle<UIWindow>& window : showStack_) {
        if (window) window->setIsShow(false);
    }
    showStack_.clear();
}
