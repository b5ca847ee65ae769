/*
 * Starts the inherited follow() on waking, which keeps the backdrop current.
 */
#include "ui/lobby/MainEffect.h"

REGISTER_COMPONENT(MainEffect);

void MainEffect::wake() {
    follow();
}
