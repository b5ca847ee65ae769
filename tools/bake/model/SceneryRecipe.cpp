/*
 * Turns one recipe line into a model with a single primitive, either a bumpy sheet of seabed or a
 * cluster of thin upright blades. describes() has to accept a recipe before an object is
 * constructed from it, because the constructor takes the first child line unchecked. build() then
 * picks the generator by the line's word, which also becomes the material's look. Nothing here is
 * random, so equal lines give equal meshes.
 */
#include "bake/model/SceneryRecipe.h"

#include <fmt/format.h>

#include "bake/model/Colour.h"
#include "bake/model/Shapes.h"

namespace bake {
namespace {

constexpr float kelpInk = 0.03f;

/// The same bumps every time, from a seed.
float bump(glm::vec2 at, float seed) {
    // The two waves weigh 1 and 0.5, so the sum stays within -1.5 and 1.5; with bumps=0.25 the
    // floor moves by at most 0.375 either way.
    return std::sin(at.x * 1.7f + seed) * std::cos(at.y * 1.3f - seed * 0.7f) +
           0.5f * std::sin((at.x - at.y) * 2.9f + seed * 1.9f);
}

}  // namespace

bool SceneryRecipe::describes(const RecipeLine& recipe) {
    if (recipe.children().empty()) return false;
    const std::string& word = recipe.children().front().word();
    return word == "floor" || word == "kelp";
}

// line_ only refers to the recipe's line, so the recipe must outlive this object.
SceneryRecipe::SceneryRecipe(const RecipeLine& recipe) : line_(recipe.children().front()) {
    if (recipe.children().size() > 1) recipe.children()[1].fail("scenery is a single line");
}

Model SceneryRecipe::build() const {
    Material material;
    material.look = line_.word();
    material.doubleSided = line_.word() == "kelp";
    Mesh mesh = line_.word() == "floor" ? floor(line_) : kelp(line_);
    Model model;
    model.primitives.push_back({std::move(mesh), std::move(material)});
    // Must come after floor() or kelp(), whose reads decide which keys count as read.
    line_.rejectUnreadKeys();
    return model;
}

Mesh SceneryRecipe::floor(const RecipeLine& line) const {
    const float size = line.number("size", 40);
    const int steps = line.whole("steps", 12, 1, 64);
    const float bumps = line.number("bumps", 0.25f);
    const glm::vec4 colour = line.colour("colour", rgb(0xe8d3a0));
    const glm::vec4 speckle = line.colour("speckle", rgb(0xd4b983));
    const float seed = line.number("seed", 3);
    if (size <= 0) line.fail("a floor needs a positive size");
    // Rows run along +z, so that seen from above each row runs to the right of the last.
    std::vector<std::vector<glm::vec3>> rows;
    for (int row = 0; row <= steps; ++row) {
        auto& points = rows.emplace_back();
        for (int column = steps; column >= 0; --column) {
            const glm::vec2 at = (glm::vec2(column, row) / float(steps) - 0.5f) * size;
            // Dividing by size makes the pattern's input run from -3 to 3 on every floor, so a
            // larger floor gets wider bumps, not more of them.
            points.emplace_back(at.x, bumps * bump(at / size * 6.0f, seed), at.y);
        }
    }
    return shapes::loft(rows, false).edit([&](Vertex& vertex) {
        const float mix = glm::smoothstep(0.2f, 0.9f, bump(glm::vec2(vertex.position.x, vertex.position.z), seed * 3));
        vertex.colour = glm::mix(colour, speckle, mix);
    });
}

Mesh SceneryRecipe::kelp(const RecipeLine& line) const {
    const float height = line.number("height", 4);
    const float width = line.number("width", 0.35f);
    const int blades = line.whole("blades", 3, 1, 8);
    const glm::vec4 colour = line.colour("colour", rgb(0x3f9a5a));
    if (height <= 0 || width <= 0) line.fail("kelp needs a positive height and width");
    Mesh all;
    for (int blade = 0; blade < blades; ++blade) {
        const float tall = height * (1 - 0.18f * float(blade));
        std::vector<glm::vec2> outline;
        constexpr int knots = 6;
        for (int i = 0; i <= knots; ++i) {
            const float up = float(i) / knots;
            // The sine factor stays at 0.25 or more and the taper ends at 0.3, so the half width
            // never reaches zero and the two edges cannot cross.
            outline.emplace_back(width * (0.5f + 0.25f * std::sin(up * 9)) * (1 - up * 0.7f), up * tall);
        }
        // Comes back down the left edge at 0.8 of the right one's width: 0.175 at the foot becomes
        // -0.14.
        for (int i = knots; i >= 0; --i) outline.emplace_back(-outline[size_t(i)].x * 0.8f, outline[size_t(i)].y);
        all.append(shapes::extrude(outline, 0.04f)
                       .rotate({0, float(blade) * 360.0f / float(blades) + 20, 0})
                       .move({0.15f * float(blade % 2), 0, 0.1f * float(blade)}));
    }
    return all.paint(colour).outline(kelpInk);
}

}  // namespace bake
