/*
 * Keeps one table from window class to opener, filled by the sample files before `main` runs and
 * read when a script opens a window.
 */
#include "drive/WindowSamples.h"

#include <algorithm>
#include <map>

namespace {

std::map<std::string, WindowSamples::Opener, std::less<>>& samples() {
    // Made on first use, since the sample files register while the program starts, in no set order.
    static std::map<std::string, WindowSamples::Opener, std::less<>> all;
    return all;
}

}  // namespace

bool WindowSamples::add(const std::string& windowClass, Opener opener) {
    if (!samples().emplace(windowClass, std::move(opener)).second) {
        fail("the window {} has two samples", windowClass);
    }
    return true;
}

bool WindowSamples::has(const std::string& windowClass) {
    return samples().contains(windowClass);
}

void WindowSamples::open(const std::string& windowClass) {
    // A sample is tried before the class list is checked, so one can open something that is no
    // window of the stack, as `UIAdCard` does.
    if (const auto sample = samples().find(windowClass); sample != samples().end()) {
        sample->second();
        return;
    }
    const std::vector<std::string> known = WindowManage::windowClasses();
    // The binary search needs `windowClasses()` in ascending order; unsorted, it could reject a
    // class that exists.
    if (!std::ranges::binary_search(known, windowClass)) {
        fail("there is no window class \"{}\" (print windows lists them)", windowClass);
    }
    UIWindow* window = WindowManage::Instance().getWindow(windowClass);
    if (!window) fail("the game could not make the window {}", windowClass);
    window->show();
}
