#pragma once

#include <vector>

#include "engine/scene/Node.h"
#include "framework/core/Singleton.h"

/// Keeps the fish models shown outside a match and the scene object "RoleDisplay" that shows them. Several windows
/// may open the display one over another: each opening past the first raises `curOpenNum`, and the display goes off
/// only when the last of them closes it.
class RoleDisplayManage : public Singleton<RoleDisplayManage> {
public:
    /// The models made for the display, kept for reuse.
    std::vector<Handle<Node>> loadedRoles;
    /// Openings beyond the first that are still to close.
    int curOpenNum = 0;

    /// The scene object "RoleDisplay": found and switched off on the first read, kept after; null while the scene
    /// has none.
    Node* roleDisplayGo();
    /// One opening closes: the display goes off once none is left.
    void closeCamera();

private:
    Handle<Node> roleDisplayGo_;
};
