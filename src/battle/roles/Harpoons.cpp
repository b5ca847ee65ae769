#include "battle/roles/Harpoons.h"

#include "battle/roles/RoleControl.h"
#include "game/GameConfig.h"

REGISTER_COMPONENT(Harpoons);

bool Harpoons::strike(RoleControl& owner, RoleControl& touched) {
    // Numbers tell roles apart: a harpoon never counts its own fish, nor one that shares its number, as a rival.
    if (touched.createId == owner.createId || owner.isDeath || touched.isDeath) return false;
    if (touched.invincibleType) {
        touched.OpenHarpoonWd(false);
        return true;
    }
    touched.HarpoonsDemage(&owner);
    return true;
}

void Harpoons::onTriggerEnter(Trigger& other) {
    if (!GameConfig::GameOngoing || !myRoleControl) return;
    if (other.tag() != "Player" && other.tag() != "Enemy") return;
    RoleControl* touched = other.node().tryGet<RoleControl>();
    if (touched) strike(*myRoleControl, *touched);
}
