/*
 * On wake, divides the screen's pixel diagonal by its dpi to get inches; from 7 inches up, the
 * linked camera gets an orthographic size of 3.
 */
#include "battle/arena/FlatCamera.h"

#include "engine/core/Device.h"
#include "engine/render/Camera.h"
#include "engine/scene/Fields.h"

REGISTER_COMPONENT(FlatCamera);

void FlatCamera::fields(Fields& fields) {
    Component::fields(fields);
    fields("adaptCamera", adaptCamera);
}

void FlatCamera::wake() {
    const Device& device = Device::current();
    const float inches = glm::length(Vec2(device.screenSize)) / device.dpi();
    if (adaptCamera && inches >= TabletInches) adaptCamera->setOrthographicSize(TabletOrthographicSize);
}
