/*
 * Registers the invisible touch area, whose behaviour sits inline in its class.
 */
#include "framework/widgets/RaycastTarget.h"

REGISTER_COMPONENT(RaycastTarget);
