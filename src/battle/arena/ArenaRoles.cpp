/*
 * Gives the player's role only while it is alive and active.
 */
#include "battle/arena/ArenaRoles.h"

#include "battle/roles/RoleControl.h"

RoleControl* ArenaRoles::livingPlayer() {
    RoleControl* role = player();
    return role && !role->isDeath && role->node().active() ? role : nullptr;
}
