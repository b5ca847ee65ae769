/*
 * Advances the scene in fixed steps and collects reports of missing resources in one list, which
 * is checked after each frame so that a miss stops the run there.
 */
#include "drive/Frames.h"

#include <cmath>
#include <vector>

#include "engine/core/Fault.h"
#include "engine/core/Resources.h"
#include "engine/scene/Scene.h"

namespace {

std::vector<std::string> missing;

}  // namespace

void Frames::watchResources() {
    Resources::onMissing.subscribeForever([](const std::string& what) { missing.push_back(what); });
}

void Frames::checkResources() {
    if (missing.empty()) return;
    // Copied, because clear destroys the string. The list is emptied before the throw, so an old
    // miss is not reported again.
    const std::string first = missing.front();
    missing.clear();
    fail("missing {}", first);
}

void Frames::run(int count) {
    for (int frame = 0; frame < count; ++frame) {
        Scene::runFrame(step);
        checkResources();
    }
}

void Frames::pass(double seconds) {
    run(std::max(1, static_cast<int>(std::lround(seconds / step))));
}

bool Frames::until(const std::function<bool()>& done, double seconds) {
    for (double waited = 0; !done(); waited += step) {
        if (waited >= seconds) return false;
        run();
    }
    return true;
}
