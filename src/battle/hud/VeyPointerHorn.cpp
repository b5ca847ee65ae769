/*
 * Reuses the base arrow in white for a boss given as a plain node.
 */
#include "battle/hud/VeyPointerHorn.h"

#include "engine/scene/Node.h"

REGISTER_COMPONENT(VeyPointerHorn);

void VeyPointerHorn::init() {
    VeyPointer::init(Color::white());
}

void VeyPointerHorn::updataPointer(const Node* boss) {
    if (!boss || !boss->active()) return hide();
    pointAt(boss->position(), "");
}
