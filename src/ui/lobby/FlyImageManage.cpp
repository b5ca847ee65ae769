/*
 * Launches groups of reward icons, either scattered around the start first or straight to the end.
 * Each icon is drawn from the pool, dressed with its picture, holder and scale, given its trail
 * and then handed its own flight, with a wait that depends on its index so that the group leaves
 * one by one. With a count of zero nothing flies and the arrival call never runs.
 */
#include "ui/lobby/FlyImageManage.h"

#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "framework/core/Utils.h"
#include "framework/pool/ObjectPool.h"
#include "ui/lobby/FlyImage.h"

namespace {

constexpr const char* holderName = "FlayItem";
constexpr const char* templateName = "FlyImage";

}  // namespace

Node& FlyImageManage::flyImageParent() {
    // The holder belongs to the first scene; look again once it is gone.
    if (!flyImageParent_) flyImageParent_ = &Scene::require(holderName);
    return *flyImageParent_;
}

FlyImage& FlyImageManage::createFlayImage(const Picture* sprite) {
    FlyImage& icon = ObjectPool::Instance().getObject<FlyImage>([](const std::string& type) -> PoolItem* {
        FlyImage& made = Template::require(templateName).instantiate().get<FlyImage>();
        made.setType(type);
        return &made;
    });
    icon.setSprite(sprite);
    icon.node().setParent(&flyImageParent());
    // The flight reads this as the icon's full size, so it is set anew on each use, before the
    // flight starts.
    icon.node().setLocalScale(FlyImageScale);
    return icon;
}

void FlyImageManage::dropMove(const Picture* sprite, float time, int num, Vec3 start, Vec3 end, const Arrival& arrived,
                              bool isTrail) {
    const std::vector<Vec3> stops = Utils::getRandomPointOnCircle(start, burstRadius, num, burstSpacing, true);
    for (int i = 0; i < num; ++i) {
        // The scatter may find fewer free places than icons; the rest hold at the start.
        const Vec3 stop = i < std::ssize(stops) ? stops[i] : start;
        FlyImage& icon = createFlayImage(sprite);
        icon.setTrail(isTrail);
        // In a burst of 5, icon 0 holds 4 * 0.09 + 0.3 = 0.66 seconds and icon 4 holds 0.3.
        icon.scaleMoveToAndStay(time, burstHold(i, num), start, stop, end, arrived);
    }
}

void FlyImageManage::moveTo(const Picture* sprite, float time, int num, Vec3 start, Vec3 end, const Arrival& arrived,
                            bool isTrail, bool scaleAct) {
    for (int i = 0; i < num; ++i) {
        FlyImage& icon = createFlayImage(sprite);
        icon.setTrail(isTrail);
        // Three icons wait 0.3, 0.2 and 0.1 seconds, so even the first to leave pauses for one
        // step.
        icon.moveTo(time, static_cast<float>(num - i) * flightStep, start, end, arrived, scaleAct);
    }
}
