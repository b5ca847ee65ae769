/*
 * Follows the backdrop choice between enable and disable, rereading it on each enable.
 */
#include "ui/lobby/ChangeBackground.h"

REGISTER_COMPONENT(ChangeBackground);

void ChangeBackground::onEnable() {
    follow();
}

void ChangeBackground::onDisable() {
    stopFollowing();
}
