/*
 * Holds the pointer that install sets and current dereferences, failing with a Fault while it is
 * null.
 */
#include "game/Screens.h"

#include "engine/core/Fault.h"

namespace {

Screens* installed = nullptr;

}  // namespace

Screens& Screens::current() {
    if (!installed) fail("a rule asked for a window before the screens were installed");
    return *installed;
}

void Screens::install(Screens* screens) {
    installed = screens;
}
