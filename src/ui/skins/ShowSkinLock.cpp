/*
 * Keeps a lock mark over a moving world node. setTarget shows the mark and takes it out of the
 * pool, lateUpdate carries it along, and hideLock frees it again.
 */
#include "ui/skins/ShowSkinLock.h"

#include "engine/canvas/Canvas.h"
#include "engine/render/Camera.h"
#include "engine/scene/Node.h"
#include "framework/core/MyTools.h"
#include "framework/core/Utils.h"

REGISTER_COMPONENT(ShowSkinLock);

void ShowSkinLock::setTarget(Node* target) {
    node().setActive(true);
    target_ = target;
    isUseing = true;
}

void ShowSkinLock::hideLock() {
    target_ = nullptr;
    isUseing = false;
    node().setActive(false);
}

void ShowSkinLock::lateUpdate() {
    if (!isUseing || !target_ || !MyTools::MainCanvas) return;
    const Canvas& canvas = *MyTools::MainCanvas;
    // The target lives in the world and the mark on the canvas, so the position is converted to a
    // canvas point first and then to the world position that setPosition takes.
    const Vec3 onCanvas = Utils::worldPointToUiPoint(target_->position(), canvas, MyTools::UICamera.get());
    node().setPosition(canvas.node().toWorld(onCanvas));
}
