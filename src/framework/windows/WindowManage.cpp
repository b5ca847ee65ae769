#include "framework/windows/WindowManage.h"

#include <algorithm>
#include <memory>

#include "engine/core/Resources.h"
#include "engine/scene/Template.h"

namespace {

constexpr std::string_view windowTemplates = "Templates/UIWindow";

/// A registered component is a window class when one made of it is a window of its own kind, not the bare base.
/// Components are cheap to make and free of side effects until they join a node.
bool isWindowClass(const std::string& name) {
    const std::unique_ptr<Component> made(ComponentTypes::find(name)());
    const Component& component = *made;
    return dynamic_cast<const UIWindow*>(&component) && typeid(component) != typeid(UIWindow);
}

/// A template makes a window class when its root carries a window, or a component of the class's own name (a card
/// that opens itself some other way); the folder also holds pages and rows that windows make, which are neither.
bool isWindowTemplate(const std::string& windowClass) {
    const Template* made = Template::load("UIWindow/" + windowClass);
    if (!made) return false;
    return std::ranges::any_of(made->rootComponents(), [&windowClass](const std::string& type) {
        if (type == windowClass) return true;
        const auto create = ComponentTypes::find(type);
        if (!create) return false;
        const std::unique_ptr<Component> component(create());
        return dynamic_cast<UIWindow*>(component.get()) != nullptr;
    });
}

}  // namespace

UIWindow* WindowManage::getWindow(const std::string& windowClass) {
    if (windowLoader_ && !asked_.contains(windowClass)) {
        asked_[windowClass] = true;
        loadWindowDic_[windowClass] = windowLoader_(windowClass);
    }
    const auto found = loadWindowDic_.find(windowClass);
    return found == loadWindowDic_.end() ? nullptr : found->second.get();
}

std::vector<std::string> WindowManage::windowClasses() {
    std::vector<std::string> classes;
    for (const std::string& path : Resources::list(windowTemplates, ".xml")) {
        std::string windowClass = path.substr(windowTemplates.size() + 1);
        if (isWindowTemplate(windowClass)) classes.push_back(std::move(windowClass));
    }
    for (const std::string& name : ComponentTypes::names()) {
        if (isWindowClass(name)) classes.push_back(name);
    }
    std::ranges::sort(classes);
    classes.erase(std::unique(classes.begin(), classes.end()), classes.end());
    return classes;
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
