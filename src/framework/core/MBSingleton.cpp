/*
 * Looks the node up by name first, so repeated calls share one.
 */
#include "framework/core/MBSingleton.h"

#include "engine/scene/Scene.h"

Node& allManageNode() {
    if (Node* existing = Scene::find("AllManage")) return *existing;
    Node& node = Node::create("AllManage");
    node.setPersistent();
    return node;
}
