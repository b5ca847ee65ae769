#pragma once

#include <string_view>

#include "bake/model/Mesh.h"
#include "bake/model/RecipeLine.h"

/// The parts that rigid things of the sea are put together from, one recipe line each: plain solids (`ball`, `cone`,
/// `box`, `ring`, `tube`, `slab`, `star`) and ready-made pieces (`gem`, `spikes`, `rock`, `coral`, `shell`, `wall`,
/// `ripples`, `harpoon`, `crown`, `trail`). Each comes white, at the origin, unturned and without ink; the prop recipe
/// places, paints and outlines it.
namespace bake::props {

bool isPart(std::string_view word);

/// Fails on the line when its numbers make no sense.
Mesh build(const RecipeLine& line);

}  // namespace bake::props
