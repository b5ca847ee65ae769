/*
 * Lowers the count of openings at each close and switches the shared display off at the last,
 * looking the node up by name until it is found.
 */
#include "battle/roles/RoleDisplayManage.h"

#include "engine/scene/Scene.h"

Node* RoleDisplayManage::roleDisplayGo() {
    if (!roleDisplayGo_) {
        Node* found = Scene::find("RoleDisplay");
        if (!found) return nullptr;
        found->setActive(false);
        roleDisplayGo_ = found;
    }
    return roleDisplayGo_.get();
}

void RoleDisplayManage::closeCamera() {
    if (curOpenNum > 0) {
        --curOpenNum;
        return;
    }
    if (Node* display = roleDisplayGo()) display->setActive(false);
}
