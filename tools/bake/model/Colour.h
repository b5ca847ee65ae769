#pragma once

#include <cstdint>
#include <glm/glm.hpp>

namespace bake {

/// A colour written as 0xrrggbb.
inline glm::vec4 rgb(uint32_t hex, float alpha = 1) {
    return {glm::vec3((hex >> 16) & 0xff, (hex >> 8) & 0xff, hex & 0xff) / 255.0f, alpha};
}

/// What every shape in the game is outlined in.
inline const glm::vec4 inkColour = rgb(0x0b2a4a);

}  // namespace bake
