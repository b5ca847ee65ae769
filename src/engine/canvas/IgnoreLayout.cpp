/*
 * Registers a component that adds no fields or behaviour of its own.
 */
#include "engine/canvas/IgnoreLayout.h"

REGISTER_COMPONENT(IgnoreLayout);
