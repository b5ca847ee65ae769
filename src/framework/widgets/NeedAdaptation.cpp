#include "framework/widgets/NeedAdaptation.h"

#include "engine/core/Device.h"
#include "engine/scene/Fields.h"
#include "framework/widgets/ScreenSize.h"

REGISTER_COMPONENT(NeedAdaptation);

void NeedAdaptation::fields(Fields& fields) {
    Component::fields(fields);
    fields("needScale", needScale);
}

void NeedAdaptation::wake() {
    const glm::ivec2 screen = Device::current().screenSize;
    // In whole numbers, so a 4:3 tablet counts as squat as a landscape screen.
    if (screen.x > 0 && screen.y / screen.x <= 1) node().setLocalScale(needScale);
    if (ScreenSize::isLarge()) node().setLocalPosition(node().localPosition() - Vec3(0, TabletDrop, 0));
}
