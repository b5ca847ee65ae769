#pragma once

#include "engine/scene/Component.h"

/// While enabled, the layout of the parent leaves this node where it is.
class IgnoreLayout : public Component {};
