#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/RenderStats.h"

class RenderTarget;

/// A drawn frame: RGB rows from the top down.
struct Snapshot {
    /// By a screen point, from the bottom left.
    Color at(glm::ivec2 point) const;

    glm::ivec2 size{0};
    std::vector<std::uint8_t> pixels;
};

/// Draws the scene as it stands: first each running ModelPicture, then every running camera in its order, with its
/// world of models under its overlays. Drawing never changes the course of the game.
class Renderer {
public:
    /// Into the window.
    static void draw();
    /// Into a target of the screen's size.
    static void drawInto(const RenderTarget& target);

    /// These two work with or without a window.
    static Snapshot capture();
    /// A PNG; throws a Fault when it cannot be written.
    static void screenshot(const std::filesystem::path& file);

    /// Of the last frame drawn.
    static const RenderStats& stats() { return RenderStats::current(); }
};
