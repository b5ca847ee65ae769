#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/Math.h"

/// Turns a letter's coverage (0 outside, 255 inside, between on its edge, rows top down) into a distance field with
/// `reach` pixels of margin on every side, rows in the same order: 127.5 on the edge, 255 at `reach` pixels inside and
/// 0 at `reach` outside. The edge is found to a fraction of a pixel from the coverage, and distances spread from it
/// in two sweeps over the pixels, which is fast enough to make letters as they are first drawn.
std::vector<std::uint8_t> distanceField(std::span<const std::uint8_t> coverage, glm::ivec2 size, int reach);
