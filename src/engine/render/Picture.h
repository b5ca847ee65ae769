#pragma once

#include <string>
#include <string_view>

#include "engine/core/Math.h"

class Node;
class Texture;

/// A rectangle of a texture and the size it is meant to have. Loaded pictures last for the run; loading one reads no
/// pixels.
struct Picture {
    /// Null, and a word to Resources::onMissing, when there is no such picture.
    static const Picture* load(const std::string& path);
    static bool exists(const std::string& path);

    /// `fraction` runs from the bottom left (0, 0) to the top right (1, 1).
    Vec2 uvAt(Vec2 fraction) const { return uv.min + uv.size() * fraction; }
    bool isSliced() const { return borders != Vec4(0); }

    std::string path;
    const Texture* texture = nullptr;
    /// `min` is the bottom left corner.
    Rect uv{{0, 0}, {1, 1}};
    /// The native size in canvas units.
    Vec2 size{0};
    /// The nine-slice borders in canvas units: left, top, right, bottom.
    Vec4 borders{0};
};

/// An empty text is no picture.
void parseField(const Picture*& value, std::string_view text, Node& node);
