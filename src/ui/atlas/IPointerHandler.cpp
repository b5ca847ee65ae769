#include "ui/atlas/IPointerHandler.h"

#include <glm/geometric.hpp>

#include "engine/render/Camera.h"
#include "framework/events/GameEvents.h"

REGISTER_COMPONENT(IPointerHandler);

void IPointerHandler::onPointerDown(const PointerEvent& event) {
    _lastMousePosition = Vec3(event.position, 0);
    _isHaveDrag = false;
}

void IPointerHandler::onDrag(const PointerEvent& event) {
    // Any drag event at all rules out a tap, even one too small to step the camera.
    _isHaveDrag = true;
    const Vec3 at(event.position, 0);
    const Vec3 moved = at - _lastMousePosition;
    if (glm::dot(moved, moved) < dragStepSquared) return;
    GameEvents::OnHandbookDrag.raise(at.y < _lastMousePosition.y);
    _lastMousePosition = at;
}

void IPointerHandler::onPointerUp(const PointerEvent& event) {
    if (_isHaveDrag) return;
    const Camera* camera = Camera::main();
    // Any point along the finger's ray will do, as long as it lies in front of the lens: at depth 0 a perspective
    // camera folds every finger position into its own eye, and every tap would land on the middle of the screen.
    const Vec3 screen(event.position, tapDepth);
    GameEvents::OnHandbookClick.raise(camera ? camera->screenToWorld(screen) : Vec3(event.position, 0));
}
