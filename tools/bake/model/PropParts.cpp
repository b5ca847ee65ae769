/*
 * Turns one recipe line into a mesh for a prop. build() looks up the line's word in the table held
 * by builders() and calls the matching function, which reads its keys from the line, checks them,
 * joins basic shapes and returns the finished mesh by value. Bad values end in line.fail(), and
 * several callers rely on that call not returning. Variation comes from chance() and lumpiness(),
 * which depend on their arguments alone, so the same line gives the same mesh. Builders share no
 * changing state; harpoon and trail choose again by name, among head kinds and trail shapes.
 */
#include "bake/model/PropParts.h"

#include <fmt/format.h>

#include <functional>
#include <glm/gtc/constants.hpp>
#include <map>

#include "bake/model/Colour.h"
#include "bake/model/Shapes.h"

namespace bake::props {
namespace {

constexpr float tau = glm::two_pi<float>();
// Used for the error text alone, as is harpoonKinds below. The real choice is made by the
// comparisons in trailShape(), trail() and harpoonHead(), so a new name has to be added in both
// places or the message will mislead.
constexpr std::string_view trailShapes =
    "bubble, star, spark, heart, drop, diamond, ring, petal, flame, snowflake, note, bolt, coin or ribbon";
constexpr std::string_view harpoonKinds = "spear, harpoon, trident, cane, coral, ice, fork or blade";

/// The same "random" number for the same index and seed, on every bake.
float chance(int index, float seed) {
    // The large factor pushes the sine's low digits in front of the decimal point, and the next
    // line keeps only the fraction, so close indices give unrelated results from 0 to 1. Index 0
    // with seed 0 gives exactly 0. Changing any of these constants reshapes every seeded prop.
    const float wave = std::sin(float(index) * 12.9898f + seed * 78.233f) * 43758.5453f;
    return wave - std::floor(wave);
}

/// Smooth lumps over a direction, so that neighbouring points of a rock move together.
float lumpiness(glm::vec3 direction, float seed) {
    // The weights 0.6 and 0.4 add up to 1, so the result stays within -1 and 1. Callers scale it
    // and add 1 to get a growth factor: with lumps at 0.25 a point moves to between 0.75 and 1.25
    // times its distance.
    return std::sin(direction.x * 3.1f + seed) * std::cos(direction.y * 2.7f - seed * 1.3f) * 0.6f +
           std::sin(direction.z * 4.3f + direction.x * 1.9f + seed * 2.1f) * 0.4f;
}

/// A mesh built along +y, turned to point along a direction.
Mesh pointing(Mesh mesh, glm::vec3 direction) {
    // Any length will do for the direction except zero, which cannot be normalized.
    direction = glm::normalize(direction);
    const glm::vec3 up{0, 1, 0};
    const float along = glm::dot(up, direction);
    // Close to vertical the cross product below shrinks to nothing and has no axis to normalize,
    // so both ends are handled apart. The limit 0.999 is about 2.6 degrees, and directions nearer
    // to the axis than that snap to straight up or down. It also keeps acos() away from values
    // that rounding pushed past 1.
    if (along < -0.999f) return mesh.rotate({180, 0, 0});
    if (along > 0.999f) return mesh;
    const glm::quat turn = glm::angleAxis(std::acos(along), glm::normalize(glm::cross(up, direction)));
    return mesh.transform(glm::mat4_cast(turn));
}

// Reads a flat list of numbers as points. An odd count fails as well as a short one: with `least`
// at 3, six numbers pass, while five or seven do not.
std::vector<glm::vec2> pairs(const RecipeLine& line, std::string_view key, size_t least) {
    const std::vector<float> numbers = line.toNumbers(line.text(key));
    if (numbers.size() % 2 != 0 || numbers.size() < least * 2) {
        line.fail(fmt::format("'{}' needs at least {} x,y pairs", key, least));
    }
    std::vector<glm::vec2> points;
    for (size_t i = 0; i < numbers.size(); i += 2) points.emplace_back(numbers[i], numbers[i + 1]);
    return points;
}

// Zero is refused along with negative values. The fallback goes through the same check, so a
// default worked out from another key has to be above 0 too.
float positive(const RecipeLine& line, std::string_view key, float fallback) {
    const float value = line.number(key, fallback);
    if (value <= 0) line.fail(fmt::format("'{}' must be above 0", key));
    return value;
}

// One bad component is enough to fail: 1, 0, 1 is refused.
glm::vec3 positiveSize(const RecipeLine& line, std::string_view key, glm::vec3 fallback) {
    const glm::vec3 value = line.vec3(key, fallback);
    if (glm::any(glm::lessThanEqual(value, glm::vec3(0)))) line.fail(fmt::format("'{}' must be above 0", key));
    return value;
}

// Corners alternate between the two radii, even ones outer and odd ones inner, which takes twice
// as many corners as points. The added quarter turn puts the first at the top, (0, outer). Five
// points give ten corners, 36 degrees apart.
std::vector<glm::vec2> starOutline(int points, float outer, float inner) {
    std::vector<glm::vec2> outline;
    for (int i = 0; i < points * 2; ++i) {
        const float angle = tau * float(i) / float(points * 2) + glm::half_pi<float>();
        outline.push_back(glm::vec2(std::cos(angle), std::sin(angle)) * (i % 2 ? inner : outer));
    }
    return outline;
}

std::vector<glm::vec2> heartOutline(float size) {
    std::vector<glm::vec2> outline;
    constexpr int steps = 16;
    for (int i = 0; i < steps; ++i) {
        const float t = tau * float(i) / float(steps);
        // The curve is 16 units to each side and runs from -17 at the tip to about 12 at the
        // lobes. Adding 2 roughly centres it on the origin, and dividing by 17 fits it to `size`:
        // the tip lands at -15/17, about 0.88 of `size` below the middle.
        const float x = 16 * std::pow(std::sin(t), 3.0f);
        const float y = 13 * std::cos(t) - 5 * std::cos(2 * t) - 2 * std::cos(3 * t) - std::cos(4 * t);
        outline.push_back(glm::vec2(x, y + 2) * (size / 17));
    }
    return outline;
}

std::vector<glm::vec2> dropOutline(float size) {
    std::vector<glm::vec2> outline;
    constexpr int steps = 12;
    for (int i = 0; i < steps; ++i) {
        const float t = tau * float(i) / float(steps);
        // This factor is 0 at the start of the loop and 1 halfway, which pinches one end to a
        // point and leaves the other round. The point is at y = -size; flameOutline() uses the
        // same idea with y the other way up.
        const float round = std::sin(t / 2);
        outline.emplace_back(std::sin(t) * round * size * 0.7f, -std::cos(t) * size);
    }
    return outline;
}

Mesh ball(const RecipeLine& line) {
    return shapes::ellipsoid(positiveSize(line, "size", glm::vec3(0.5f)), line.whole("sides", 10, 3, 24),
                             line.whole("bands", 6, 2, 16));
}

// A `top` of 0 closes the cone to a point, and a `top` equal to `radius` makes a cylinder. It is
// checked before the call, while the other keys are read as arguments, whose order C++ leaves
// open; with two of those wrong, either may be reported.
Mesh cone(const RecipeLine& line) {
    const float top = line.number("top", 0);
    if (top < 0) line.fail("'top' must not be below 0");
    return shapes::cone(positive(line, "radius", 0.5f), positive(line, "height", 1), line.whole("sides", 8, 3, 24),
                        top);
}

Mesh box(const RecipeLine& line) {
    return shapes::box(positiveSize(line, "size", glm::vec3(1)));
}

Mesh ring(const RecipeLine& line) {
    return shapes::torus(positive(line, "radius", 0.5f), positive(line, "thickness", 0.1f),
                         line.whole("sides", 14, 3, 32), line.whole("tube", 6, 3, 12));
}

Mesh tube(const RecipeLine& line) {
    const std::vector<float> numbers = line.toNumbers(line.text("points"));
    // Each knot takes four numbers, so two knots need eight. The radius travels as the fourth
    // component, which lets curve() blend thickness together with position.
    if (numbers.size() % 4 != 0 || numbers.size() < 8) line.fail("'points' needs at least two x,y,z,radius knots");
    std::vector<glm::vec4> knots;
    for (size_t i = 0; i < numbers.size(); i += 4) {
        knots.emplace_back(numbers[i], numbers[i + 1], numbers[i + 2], numbers[i + 3]);
    }
    // By default there is roughly one extra step between neighbouring knots: two knots give 3 and
    // five give 9.
    const int steps = line.whole("steps", int(knots.size()) * 2 - 1, 2, 40);
    return shapes::tube(shapes::curve(knots, steps), line.whole("sides", 6, 3, 16));
}

Mesh slab(const RecipeLine& line) {
    const std::vector<glm::vec2> outline = pairs(line, "points", 3);
    const float depth = positive(line, "depth", 0.1f);
    // Only the exact word "true" puffs the slab up; any other text leaves it flat with straight
    // sides.
    if (line.text("puffed", "false") != "true") return shapes::extrude(outline, depth);
    glm::vec2 centre{0};
    // The centre is the mean of the corners and not of the area, so corners crowded on one side
    // pull it that way. pairs() has already made sure of at least three points, so the division is
    // never by zero.
    for (const glm::vec2& point : outline) centre += point / float(outline.size());
    return shapes::pillow(outline, centre, depth);
}

Mesh star(const RecipeLine& line) {
    const float outer = positive(line, "outer", 0.5f);
    const float inner = line.number("inner", outer * 0.45f);
    // An `inner` equal to `outer` is refused as well, since the points would vanish. The default
    // of 0.45 times `outer` always passes.
    if (inner <= 0 || inner >= outer) line.fail("a star's 'inner' lies between 0 and 'outer'");
    return shapes::pillow(starOutline(line.whole("points", 5, 3, 12), outer, inner), {0, 0},
                          positive(line, "depth", outer * 0.5f));
}

/// A cut stone: a crown above the girdle and a deep point below, shaded in facets.
Mesh gem(const RecipeLine& line) {
    const float radius = positive(line, "radius", 0.4f);
    const float height = positive(line, "height", radius * 1.5f);
    // The profile runs from the bottom point out to the girdle at y = 0, in to the flat top and
    // back to the axis, which closes the stone. It spans 0.9 of `height`: with the defaults,
    // radius 0.4 and height 0.6, it reaches from -0.36 to 0.18. The origin therefore lies in the
    // girdle's plane and not under the stone.
    return shapes::lathe({{0, -height * 0.6f}, {radius, 0}, {radius * 0.62f, height * 0.3f}, {0, height * 0.3f}},
                         line.whole("sides", 8, 3, 16), 0)
        .smooth(0);
}

/// Points standing out of a ball, spread evenly over it.
Mesh spikes(const RecipeLine& line) {
    const int count = line.whole("count", 10, 1, 40);
    const float radius = positive(line, "radius", 0.5f);
    const float length = positive(line, "length", 0.3f);
    const float thickness = positive(line, "thickness", 0.08f);
    Mesh all;
    // The golden angle, about 137.5 degrees. Turning by it from one spike to the next keeps them
    // from lining up in columns.
    const float golden = glm::pi<float>() * (3 - std::sqrt(5.0f));
    for (int i = 0; i < count; ++i) {
        // Heights are taken at the middle of equal slices, so none falls on a pole. Ten spikes
        // start at y = 0.9, and a single one gets y = 0 and points along +x. Even with 40 the
        // first is at 0.975, short of the limit where pointing() snaps to vertical.
        const float y = 1 - 2 * (float(i) + 0.5f) / float(count);
        const float across = std::sqrt(1 - y * y);
        const glm::vec3 direction{std::cos(golden * float(i)) * across, y, std::sin(golden * float(i)) * across};
        // The root starts at 0.8 of the radius and the cone is longer by the missing 0.2, so that
        // it is sunk into the ball while the tip stands `length` beyond it: 0.4 + 0.4 = 0.8 with
        // the defaults. The move comes before the turn, which swings the offset round with the
        // spike. Only the spikes are returned, without the ball.
        all.append(pointing(shapes::cone(thickness, length + radius * 0.2f, 5).move({0, radius * 0.8f, 0}), direction));
    }
    return all;
}

/// A lumpy stone in facets, standing on the origin with its bottom cut flat.
Mesh rock(const RecipeLine& line) {
    const glm::vec3 size = positiveSize(line, "size", {1, 0.6f, 0.8f});
    const float lumps = line.number("lumps", 0.25f);
    const float seed = line.number("seed", 1);
    const float sink = size.y * 0.35f;
    Mesh mesh = shapes::ellipsoid(glm::vec3(1), line.whole("sides", 7, 4, 16), line.whole("bands", 5, 3, 12));
    return mesh
        .edit([&](Vertex& vertex) {
            // The vertex position doubles as its direction, which works because the ellipsoid is
            // built at size 1 and only stretched here. lumpiness() must see this unstretched
            // value, or the lumps would change with the size of the rock.
            const glm::vec3 direction = vertex.position;
            vertex.position = direction * size * (1 + lumps * lumpiness(direction, seed));
            // Everything below -sink is pressed onto one plane, which is then lifted to y = 0.
            // With a height of 0.6 the cut is at -0.21, and the top rises by the same 0.21.
            vertex.position.y = std::max(vertex.position.y, -sink) + sink;
        })
        .smooth(0);
}

/// A branching stem, every branch ending in a round tip.
Mesh coral(const RecipeLine& line) {
    const float height = positive(line, "height", 1.2f);
    const int branches = line.whole("branches", 5, 1, 12);
    const float thickness = positive(line, "thickness", 0.1f);
    const float seed = line.number("seed", 1);
    const float spread = line.number("spread", 40);
    Mesh all;
    const auto branch = [&](glm::vec3 from, glm::vec3 to, float radius) {
        // The middle knot is raised by 15% of the branch's length, which gives the branch an
        // upward bow instead of a straight run.
        const glm::vec3 bend = (from + to) / 2.0f + glm::vec3(0, glm::length(to - from) * 0.15f, 0);
        std::vector<glm::vec4> path;
        for (const glm::vec3& point : shapes::curve(std::vector{from, bend, to}, 4)) {
            path.emplace_back(point, radius);
        }
        // Only the last point is thinned, so the tube narrows just before the tip. The ball there
        // is 1.3 times the radius and covers the tube's end; on the stem it also covers the place
        // where the branches meet.
        path.back().w = radius * 0.8f;
        all.append(shapes::tube(path, 5));
        all.append(shapes::ellipsoid(glm::vec3(radius * 1.3f), 5, 3).move(to));
    };
    const glm::vec3 fork{0, height * 0.35f, 0};
    branch({0, 0, 0}, fork, thickness * 1.3f);
    for (int i = 0; i < branches; ++i) {
        // Branches are spread evenly round the stem and then pushed on by up to a fifth of a turn.
        // The offsets 7 and 13 below draw separate numbers for the same branch, so its lean and
        // reach do not follow its angle.
        const float around = tau * (float(i) / float(branches) + chance(i, seed) * 0.2f);
        // The lean lies between half of `spread` and all of it, 20 to 40 degrees by default.
        const float lean = glm::radians(spread * (0.5f + 0.5f * chance(i + 7, seed)));
        // Branches start from the fork at 0.35 of the height and reach 0.55 to 0.95 of it further,
        // so a steep one ends above `height`.
        const float reach = height * (0.55f + 0.4f * chance(i + 13, seed));
        const glm::vec3 direction{std::cos(around) * std::sin(lean), std::cos(lean), std::sin(around) * std::sin(lean)};
        branch(fork, fork + direction * reach, thickness);
    }
    return all;
}

/// A scallop lying on the floor, its ribs fanning out towards +z from the hinge at the origin, light and dark in turn.
Mesh shell(const RecipeLine& line) {
    const float radius = positive(line, "radius", 0.5f);
    const int ribs = line.whole("ribs", 7, 3, 12);
    const glm::vec4 light = line.colour("light", rgb(0xffe2cc));
    const glm::vec4 dark = line.colour("dark", rgb(0xf29a7a));
    Mesh all;
    for (int i = 0; i < ribs; ++i) {
        // Ribs run from -65 to 65 degrees; seven of them stand about 21.7 degrees apart. At least
        // three ribs are asked for, which keeps the divisor above zero.
        const float fan = (float(i) / float(ribs - 1) - 0.5f) * 130;
        const float long_ = radius * (0.85f + 0.15f * std::cos(glm::radians(fan)));
        // Moving the rib forward by half its length puts its back end on the hinge, and the turn
        // that follows swings it about that end. In the other order the ribs would lie side by
        // side instead of fanning out.
        all.append(shapes::ellipsoid({radius * 0.22f, radius * 0.2f, long_ / 2}, 5, 3)
                       .move({0, radius * 0.12f, long_ / 2})
                       .rotate({0, fan, 0})
                       .paint(i % 2 ? dark : light));
    }
    // A fan beneath the ribs closes the gaps between them, so the shell reads as one piece with a scalloped rim.
    std::vector<glm::vec2> fan{{0, -radius * 0.05f}};
    constexpr int rimSteps = 8;
    for (int i = 0; i <= rimSteps; ++i) {
        // The rim spans 140 degrees against the ribs' 130, so it shows a little beyond the outer
        // ribs, while its 0.92 radius stays short of the longest rib.
        const float angle = glm::radians((float(i) / rimSteps - 0.5f) * 140);
        fan.emplace_back(std::sin(angle) * radius * 0.92f, std::cos(angle) * radius * 0.92f);
    }
    // The outline is drawn in x and y; the quarter turn lays it down so that its y becomes +z, the
    // way the ribs point.
    all.append(shapes::pillow(fan, {0, radius * 0.4f}, radius * 0.12f)
                   .rotate({90, 0, 0})
                   .move({0, radius * 0.06f, 0})
                   .paint(dark));
    all.append(shapes::box({radius * 0.5f, radius * 0.16f, radius * 0.2f})
                   .move({0, radius * 0.08f, -radius * 0.05f})
                   .paint(light));
    return all;
}

/// A ridge of stones along x, in one row or more, to close the edge of an arena; the last row, towards +z, is tallest.
Mesh wall(const RecipeLine& line) {
    const float length = positive(line, "length", 10);
    const float height = positive(line, "height", 2);
    const float depth = positive(line, "depth", 2);
    const int stones = line.whole("rocks", 5, 1, 16);
    const int rows = line.whole("rows", 1, 1, 3);
    const float seed = line.number("seed", 1);
    Mesh all;
    // Each row further out is taller and shifted half a stone, so that the ridge reads as a heap and not a string.
    for (int i = 0; i < stones * rows; ++i) {
        const int row = i / stones;
        // Only the last row gets the full height, and each row before it loses 35%: three rows
        // stand at 0.3, 0.65 and 1 times `height`, before the variation of each stone.
        const float rowHeight = height * (1 - 0.35f * float(rows - 1 - row));
        const float step = length / float(stones);
        const glm::vec3 size{step * (0.6f + 0.25f * chance(i, seed)), rowHeight * (0.6f + 0.5f * chance(i + 5, seed)),
                             depth * (0.4f + 0.2f * chance(i + 9, seed)) / float(rows) * 1.4f};
        Mesh stone = shapes::ellipsoid(glm::vec3(1), 6, 3).edit([&](Vertex& vertex) {
            const glm::vec3 direction = vertex.position;
            // Adding the stone's number to the seed gives each stone its own lumps. As in rock(),
            // the unstretched position serves as the direction and the bottom is cut flat at y =
            // 0.
            vertex.position = direction * size * (1 + 0.22f * lumpiness(direction, seed + float(i)));
            vertex.position.y = std::max(vertex.position.y, -size.y * 0.3f) + size.y * 0.3f;
        });
        // A single row sits on the middle line; the test also avoids dividing 0 by 0.
        const float across = rows == 1 ? 0 : (float(row) / float(rows - 1) - 0.5f) * depth * 0.6f;
        // Stones stand at the middle of equal steps. With a length of 10 and five stones they are
        // at -4, -2, 0, 2 and 4, and an odd row is shifted by half a step to -3 up to 5.
        const float along = (float(i % stones) + 0.5f + 0.5f * float(row % 2)) * step - length / 2;
        all.append(stone.move({along, 0, across + (chance(i + 3, seed) - 0.5f) * depth * 0.3f}));
    }
    return all.smooth(0);
}

/// Low waves of sand across a stretch of floor: long ridges along x, one after another along z.
Mesh ripples(const RecipeLine& line) {
    const int count = line.whole("count", 4, 1, 12);
    const float length = positive(line, "length", 6);
    const float spacing = positive(line, "spacing", 1);
    const float height = positive(line, "height", 0.1f);
    const float width = positive(line, "width", 0.3f);
    const float seed = line.number("seed", 1);
    Mesh all;
    for (int i = 0; i < count; ++i) {
        // Centres the set on z = 0: four ridges with a spacing of 1 lie at -1.5, -0.5, 0.5 and
        // 1.5.
        const float z = (float(i) - float(count - 1) / 2) * spacing;
        const float reach = length * (0.7f + 0.3f * chance(i, seed)) / 2;
        std::vector<glm::vec4> path;
        constexpr int knots = 6;
        for (int k = 0; k <= knots; ++k) {
            const float along = float(k) / knots;
            const float x = (along * 2 - 1) * reach;
            const float swell = std::sin(glm::pi<float>() * along);
            // The radius swells from the ends to the middle, and the added 0.01 keeps the ends
            // from shrinking to nothing. The sideways sway is at most 0.18 of the spacing, and its
            // phase differs from ridge to ridge so that they do not run in parallel.
            path.emplace_back(x, 0, z + std::sin(along * 5 + seed + float(i)) * spacing * 0.18f, width * swell + 0.01f);
        }
        // Three sides make a ridge with a crest, which is all that shows of a ripple.
        all.append(shapes::tube(path, 3));
    }
    // The tubes were built as high as they are wide and are flattened here, all at once. Their
    // paths lie at y = 0, so the scaling changes their height without moving them. `width` has
    // been checked to be above 0.
    return all.scale({1, height / width, 1}).smooth(60);
}

/// A flat shape in the xz plane, pointing along +z from z = 0, as thick as `depth`.
Mesh flatHead(const std::vector<glm::vec2>& outline, float depth, bool puffed = true) {
    glm::vec2 centre{0};
    for (const glm::vec2& point : outline) centre += point / float(outline.size());
    Mesh mesh = puffed ? shapes::pillow(outline, centre, depth) : shapes::extrude(outline, depth);
    return mesh.rotate({90, 0, 0});
}

/// A leaf-shaped point of `length` and `width`, its base on z = 0.
std::vector<glm::vec2> leaf(float length, float width) {
    return {{0, 0},      {width * 0.5f, length * 0.25f},  {width * 0.42f, length * 0.6f},
            {0, length}, {-width * 0.42f, length * 0.6f}, {-width * 0.5f, length * 0.25f}};
}

/// A prong: a round tube from its root to its point, through the knots given (x, y, z, radius).
Mesh prong(const std::vector<glm::vec4>& knots) {
    return shapes::tube(shapes::curve(knots, int(knots.size()) + 1), 4);
}

/// The head of each kind of harpoon, its base at z = 0 pointing along +z, as long as `size`.
Mesh harpoonHead(const RecipeLine& line, std::string_view kind, float size, float thickness, glm::vec4 colour) {
    const float t = thickness;
    if (kind == "spear") {
        // Facets are set before the collar is added, so that they apply to the blade alone. The
        // collar sits slightly behind z = 0 and wraps the end of the shaft.
        Mesh head = flatHead(leaf(size * 0.9f, size * 0.36f), t * 1.6f).smooth(0);
        head.append(shapes::torus(t * 1.3f, t * 0.6f, 8, 4).rotate({90, 0, 0}).move({0, 0, -size * 0.05f}));
        return head.paint(colour);
    }
    if (kind == "harpoon") {
        Mesh head = shapes::cone(size * 0.16f, size, 4).rotate({90, 0, 45}).smooth(0);
        const float wing = size * 0.5f;
        // The wings are drawn with their tip at the origin and sweep forward; the half turn points
        // them back, and the move leaves their ends at 0.65 - 0.5 = 0.15 of `size`.
        head.append(flatHead({{0, 0},
                              {wing * 0.5f, wing},
                              {wing * 0.15f, wing * 0.35f},
                              {-wing * 0.15f, wing * 0.35f},
                              {-wing * 0.5f, wing}},
                             t * 1.2f, false)
                        .rotate({0, 180, 0})
                        .move({0, 0, size * 0.65f}));
        return head.paint(colour);
    }
    if (kind == "trident") {
        Mesh head = prong({{0, 0, 0, t * 1.4f}, {0, 0, size * 0.9f, t}, {0, 0, size * 1.1f, t * 0.2f}});
        for (const float side : {-1.0f, 1.0f}) {
            head.append(prong({{0, 0, size * 0.1f, t * 1.2f},
                               {side * size * 0.32f, 0, size * 0.2f, t},
                               {side * size * 0.36f, 0, size * 0.6f, t * 0.8f},
                               {side * size * 0.34f, 0, size * 0.85f, t * 0.15f}}));
        }
        head.append(shapes::ellipsoid({size * 0.16f, t * 1.6f, t * 1.6f}, 5, 2).move({0, 0, size * 0.12f}));
        return head.paint(colour);
    }
    if (kind == "cane") {
        // The crook of a candy cane curls back over the top, in red and white stripes.
        std::vector<glm::vec4> hook;
        constexpr int knots = 7;
        for (int i = 0; i < knots; ++i) {
            const float angle = glm::pi<float>() * float(i) / float(knots - 1);
            // Half a circle of radius 0.3 times `size`: y climbs from 0 to 0.6, while z goes from
            // 0.55 out to 0.85 and back to 0.55. The knot inserted afterwards at the origin adds
            // the straight piece that joins the shaft.
            hook.emplace_back(0, size * 0.3f * (1 - std::cos(angle)), size * (0.55f + 0.3f * std::sin(angle)),
                              t * 1.6f);
        }
        hook.insert(hook.begin(), glm::vec4(0, 0, 0, t * 1.6f));
        Mesh head = shapes::tube(shapes::curve(hook, 9), 5);
        return head.edit([&](Vertex& vertex) {
            const float place = vertex.position.z * 3 + vertex.position.y * 3;
            // One pair of stripes takes a third of `size`, measured along y and z together. The
            // abs() matters because fmod() keeps the sign, and negative places would all fall into
            // the first stripe. Without a `shaft` key the second colour is white here, although
            // harpoon() paints its own shaft brown by default.
            vertex.colour =
                std::fmod(std::abs(place / size), 1.0f) < 0.5f ? colour : line.colour("shaft", rgb(0xffffff));
        });
    }
    if (kind == "coral") {
        Mesh head = prong({{0, 0, 0, t * 1.5f}, {0, 0, size * 0.5f, t * 1.3f}, {0, 0, size * 1.0f, t * 0.9f}});
        head.append(shapes::ellipsoid(glm::vec3(t * 1.5f), 6, 3).move({0, 0, size}));
        const glm::vec3 tips[] = {{size * 0.32f, size * 0.05f, size * 0.75f},
                                  {-size * 0.3f, -size * 0.05f, size * 0.62f},
                                  {size * 0.02f, size * 0.28f, size * 0.6f}};
        for (size_t i = 0; i < std::size(tips); ++i) {
            // Side branches leave the stem at 0.25, 0.35 and 0.45 of `size`, so that they do not
            // all sprout from one spot.
            const float from = size * (0.25f + 0.1f * float(i));
            head.append(prong({{0, 0, from, t * 1.1f},
                               {tips[i].x * 0.5f, tips[i].y * 0.5f, (from + tips[i].z) / 2, t},
                               {tips[i].x, tips[i].y, tips[i].z, t * 0.8f}}));
        }
        return head.paint(colour);
    }
    if (kind == "ice") {
        // A long crystal with smaller shards round its base.
        Mesh head =
            shapes::lathe({{0, 0}, {size * 0.16f, size * 0.15f}, {size * 0.12f, size * 0.75f}, {0, size * 1.15f}}, 6, 0)
                .rotate({90, 0, 0});
        for (int i = 0; i < 3; ++i) {
            const float around = tau * float(i) / 3;
            // The shard is first tipped to lean 30 degrees away from +z, then spun about z to its
            // place, a third of a turn from the next. Spinning first would tip all three the same
            // way.
            head.append(shapes::lathe({{0, 0}, {size * 0.07f, size * 0.08f}, {0, size * 0.45f}}, 4, 0)
                            .rotate({60, 0, 0})
                            .rotate({0, 0, glm::degrees(around)})
                            .move({0, 0, size * 0.05f}));
        }
        return head.smooth(0).paint(colour);
    }
    if (kind == "fork") {
        // Two prongs that zigzag like lightning.
        Mesh head = shapes::ellipsoid({size * 0.22f, t * 1.4f, t * 1.6f}, 6, 3).move({0, 0, size * 0.08f});
        for (const float side : {-1.0f, 1.0f}) {
            // Multiplying x by `side` mirrors the prong. The zigzag outline is extruded, which
            // needs no centre point.
            head.append(flatHead({{side * size * 0.05f, size * 0.05f},
                                  {side * size * 0.3f, size * 0.1f},
                                  {side * size * 0.12f, size * 0.55f},
                                  {side * size * 0.3f, size * 0.55f},
                                  {side * size * 0.18f, size * 1.05f},
                                  {side * size * 0.1f, size * 0.62f},
                                  {-side * size * 0.05f, size * 0.62f},
                                  {side * size * 0.1f, size * 0.1f}},
                                 t * 1.4f, false));
        }
        return head.smooth(0).paint(colour);
    }
    if (kind == "blade") {
        Mesh head = flatHead({{0, 0},
                              {size * 0.26f, size * 0.1f},
                              {size * 0.22f, size * 0.7f},
                              {0, size * 1.15f},
                              {-size * 0.22f, size * 0.7f},
                              {-size * 0.26f, size * 0.1f}},
                             t * 1.5f)
                        .smooth(0);
        head.append(shapes::ellipsoid({size * 0.38f, t * 1.8f, t * 2.2f}, 8, 3).move({0, 0, size * 0.02f}));
        return head.paint(colour);
    }
    // Reached only when no kind matched. There is no return after it, so this relies on fail() not
    // coming back.
    line.fail(fmt::format("a harpoon is a {}, not a '{}'", harpoonKinds, kind));
}

/// Shaft, head and a binding, pointing along +z; each level adds a pair of barbs, a binding and, from level 2, a fin
/// at the tail.
Mesh harpoon(const RecipeLine& line) {
    const float length = positive(line, "length", 3);
    const int level = line.whole("level", 1, 1, 3);
    const float thickness = positive(line, "thickness", length * 0.02f);
    const std::string kind = line.text("kind", "harpoon");
    const glm::vec4 shaftColour = line.colour("shaft", rgb(0x9a6a3f));
    const glm::vec4 headColour = line.colour("head", rgb(0xd9e2ec));
    const glm::vec4 bandColour = line.colour("band", rgb(0xe04848));
    const float headLength = length * 0.22f;
    // The shaft runs from -length / 2 to here, where the head takes over. A length of 3 gives a
    // headLength of 0.66 and a shaft end at 0.906. The head is built 1.2 times headLength long, so
    // the default kind ends near 1.70, past length / 2.
    const float shaftEnd = length / 2 - headLength * 0.9f;
    Mesh all = shapes::cone(thickness, length - headLength * 0.9f, 6, thickness)
                   .rotate({90, 0, 0})
                   .move({0, 0, -length / 2})
                   .paint(shaftColour);
    if (kind == "cane") {
        all.edit([&](Vertex& vertex) {
            // Adding `length` keeps the value positive, since the shaft starts at -length / 2;
            // fmod() would return negative remainders otherwise. This has to run before the head
            // is appended, because it recolours whatever the mesh holds by then.
            if (std::fmod(vertex.position.z + length, headLength * 0.5f) < headLength * 0.25f)
                vertex.colour = bandColour;
        });
    }
    all.append(harpoonHead(line, kind, headLength * (kind == "cane" ? 1.4f : 1.2f), thickness, headColour)
                   .move({0, 0, shaftEnd}));
    for (int barb = 0; barb < level; ++barb) {
        const float z = shaftEnd - headLength * (0.15f + 0.4f * float(barb));
        const float b = headLength * 0.45f;
        for (const float side : {-1.0f, 1.0f}) {
            all.append(shapes::extrude({{0, 0}, {side * b * 0.7f, b}, {side * b * 0.2f, b * 0.2f}}, thickness)
                           .rotate({-90, 0, 90.0f * float(barb % 2)})
                           .move({0, 0, z})
                           .paint(headColour));
        }
    }
    for (int band = 0; band < level; ++band) {
        all.append(shapes::torus(thickness * 1.2f, thickness * 0.45f, 6, 3)
                       .rotate({90, 0, 0})
                       .move({0, 0, -length * (0.05f + 0.08f * float(band))})
                       .paint(bandColour));
    }
    if (level >= 2) {
        for (const float roll : {0.0f, 90.0f}) {
            all.append(shapes::extrude({{0, 0},
                                        {headLength * 0.3f, -headLength * 0.1f},
                                        {headLength * 0.3f, headLength * 0.45f},
                                        {0, headLength * 0.5f}},
                                       thickness * 0.8f)
                           .move({-headLength * 0.15f, 0, 0})
                           .rotate({-90, 0, roll})
                           .move({0, 0, -length / 2 + headLength * 0.5f})
                           .paint(level == 3 ? bandColour : headColour));
        }
    }
    return all;
}

/// A band with points round its rim and a stone at the front, standing on the origin.
Mesh crown(const RecipeLine& line) {
    const float radius = positive(line, "radius", 0.4f);
    const float height = positive(line, "height", radius * 0.6f);
    const int points = line.whole("points", 5, 3, 12);
    const glm::vec4 jewel = line.colour("jewel", rgb(0xe0405a));
    const glm::vec4 gold = line.colour("gold", rgb(0xffd23f));
    // The profile goes up the outside, over the rim and down the inside, which gives the band a
    // real thickness. Three sides for each point keep the facets in step with the points.
    Mesh all = shapes::lathe({{radius * 0.9f, 0},
                              {radius, 0},
                              {radius * 1.05f, height * 0.5f},
                              {radius * 0.95f, height * 0.5f},
                              {radius * 0.85f, 0.01f}},
                             points * 3, 40)
                   .paint(gold);
    for (int i = 0; i < points; ++i) {
        const float angle = tau * float(i) / float(points);
        // The first point is at the front, +z, above the stone. Points are rooted at 0.4 of the
        // height, inside the band that ends at 0.5, and their tips reach 1.1, where a small ball
        // caps each one.
        const glm::vec3 at{std::sin(angle) * radius, height * 0.4f, std::cos(angle) * radius};
        all.append(shapes::cone(radius * 0.22f, height * 0.7f, 4).move(at).paint(gold));
        all.append(
            shapes::ellipsoid(glm::vec3(radius * 0.09f), 5, 3).move(at + glm::vec3(0, height * 0.72f, 0)).paint(gold));
    }
    all.append(shapes::ellipsoid(glm::vec3(radius * 0.16f), 6, 3)
                   .scale({1, 1.3f, 0.6f})
                   .move({0, height * 0.28f, radius * 1.04f})
                   .paint(jewel));
    return all;
}

/// A flame licking upwards, its tip bent a little to one side.
std::vector<glm::vec2> flameOutline(float size) {
    std::vector<glm::vec2> outline;
    constexpr int steps = 12;
    for (int i = 0; i < steps; ++i) {
        const float t = tau * float(i) / float(steps);
        const float round = std::sin(t / 2);
        const float y = std::cos(t) * size;
        // The squared term shifts by up to 0.15 of `size` towards +x, most at the top and bottom
        // and not at all at mid-height, which bends the flame.
        outline.emplace_back(std::sin(t) * round * size * 0.6f + (y / size) * (y / size) * size * 0.15f, y);
    }
    return outline;
}

/// An eighth note: a round head low on the left, a stem up its right side and a flag off the stem's top.
std::vector<glm::vec2> noteOutline(float size) {
    const std::vector<glm::vec2> unit{{0.12f, -0.62f}, {0.12f, 0.42f},  {0.5f, 0.18f}, {0.52f, 0.52f},
                                      {0.14f, 1.0f},   {0.0f, 1.0f},    {0.0f, -0.5f}, {-0.28f, -0.44f},
                                      {-0.5f, -0.62f}, {-0.4f, -0.86f}, {-0.1f, -0.9f}};
    std::vector<glm::vec2> outline;
    outline.reserve(unit.size());
    for (const glm::vec2& point : unit) outline.push_back(point * size);
    return outline;
}

/// A bolt of lightning, zigzagging down.
std::vector<glm::vec2> boltOutline(float size) {
    const std::vector<glm::vec2> unit{{0.1f, 1.0f},   {-0.45f, -0.05f}, {-0.05f, -0.05f}, {-0.2f, -1.0f},
                                      {0.45f, 0.15f}, {0.05f, 0.15f},   {0.35f, 1.0f}};
    std::vector<glm::vec2> outline;
    outline.reserve(unit.size());
    for (const glm::vec2& point : unit) outline.push_back(point * size);
    return outline;
}

// Builds one link of the trail around the origin. Flat shapes face along z, the pose that the tilt
// in trail() expects. "ribbon" never gets here, since trail() handles it first.
Mesh trailShape(const RecipeLine& line, const std::string& shape, float size) {
    if (shape == "bubble") return shapes::ellipsoid(glm::vec3(size), 8, 4);
    if (shape == "star") return shapes::pillow(starOutline(5, size, size * 0.45f), {0, 0}, size * 0.5f);
    if (shape == "spark") return shapes::pillow(starOutline(4, size, size * 0.3f), {0, 0}, size * 0.4f);
    if (shape == "heart") return shapes::pillow(heartOutline(size), {0, 0}, size * 0.6f);
    if (shape == "drop") return shapes::pillow(dropOutline(size), {0, 0}, size * 0.6f);
    if (shape == "diamond") return shapes::lathe({{0, -size}, {size * 0.7f, 0}, {0, size}}, 4, 0).smooth(0);
    if (shape == "ring") return shapes::torus(size * 0.8f, size * 0.25f, 8, 3).rotate({90, 0, 0});
    if (shape == "petal") return shapes::ellipsoid({size * 0.45f, size, size * 0.15f}, 6, 3).rotate({0, 0, 35});
    // The centre is lowered towards the wide lower part of the flame, away from its narrow tip.
    if (shape == "flame") return shapes::pillow(flameOutline(size), {0, -size * 0.3f}, size * 0.5f);
    if (shape == "snowflake") return shapes::pillow(starOutline(6, size, size * 0.2f), {0, 0}, size * 0.25f);
    if (shape == "note") return shapes::extrude(noteOutline(size), size * 0.3f).smooth(0);
    if (shape == "bolt") return shapes::extrude(boltOutline(size), size * 0.3f).smooth(0);
    if (shape == "coin")
        return shapes::cone(size * 0.8f, size * 0.25f, 10, size * 0.8f).move({0, -size * 0.12f, 0}).rotate({90, 0, 0});
    line.fail(fmt::format("a trail is of {}, not '{}'", trailShapes, shape));
}

/// Bands of colour side by side, one a colour, flowing back along the trail's wave: a rainbow streaming behind.
Mesh ribbon(const std::vector<glm::vec4>& colours, float length, float size, float wave) {
    constexpr int rows = 7;
    const float band = size * 0.5f;
    Mesh all;
    for (size_t stripe = 0; stripe < colours.size(); ++stripe) {
        // Centres the bands on x = 0: three colours lie at -1, 0 and 1 band widths. With no
        // colours the loop does not run, so the unsigned subtraction is never reached.
        const float across = (float(stripe) - float(colours.size() - 1) / 2) * band;
        std::vector<std::vector<glm::vec3>> profile;
        for (int i = 0; i < rows; ++i) {
            const float along = float(i) / float(rows - 1);
            // Each band rises towards its middle so the ribbon arches a little, as a rainbow does.
            const glm::vec3 centre{std::sin(along * tau) * wave + across,
                                   std::sin(along * glm::pi<float>()) * size * 0.6f - std::abs(across) * 0.3f,
                                   -along * length};
            const float half = band * 0.5f * (1 - 0.3f * along);
            // Each cross-section is a flat V: two edges and a lower middle. Its width shrinks to
            // 70% at the far end.
            profile.push_back({centre + glm::vec3(half, 0, 0), centre + glm::vec3(0, -band * 0.4f, 0),
                               centre + glm::vec3(-half, 0, 0)});
        }
        all.append(shapes::loft(profile).paint(colours[stripe]));
    }
    return all;
}
/// Shapes strung out behind the origin along -z, shrinking and swaying, in turn of the colours given. Flat ones face
/// up and back, so that they read from above as from behind.
Mesh trail(const RecipeLine& line) {
    const std::string shape = line.text("shape", "bubble");
    const int count = line.whole("count", 6, 1, 16);
    const float length = positive(line, "length", 2.5f);
    const float size = positive(line, "size", 0.25f);
    const float wave = line.number("wave", 0.2f);
    std::vector<glm::vec4> colours;
    // A loop of one pass: the braced list lives as long as the loop, and so does the text in it,
    // which `text` only views. A plain view of the call's result would dangle if text() returns a
    // string by value.
    for (const std::string_view text : {line.text("colours", "#ffffff")}) {
        for (size_t start = 0; start <= text.size();) {
            // Without another comma, find() gives the largest value and min() turns it into the
            // end of the text. For "#fff,#000" the pieces are 0 to 4 and 5 to 9, then start
            // becomes 10 and the loop ends. Since `start` may equal the size, a trailing comma or
            // an empty text passes an empty piece to toColour(), and the list holds at least one
            // colour.
            const size_t end = std::min(text.find(',', start), text.size());
            colours.push_back(line.toColour(text.substr(start, end - start)));
            start = end + 1;
        }
    }
    // A ribbon is one continuous piece, so `count` has no effect on it.
    if (shape == "ribbon") return ribbon(colours, length, size, wave);
    Mesh all;
    for (int i = 0; i < count; ++i) {
        // A single shape stays at the start; the test avoids dividing 0 by 0. Shapes shrink to
        // 0.45 of their size at the end, so six of size 0.25 finish at 0.1125.
        const float along = count == 1 ? 0 : float(i) / float(count - 1);
        const float scale = 1 - 0.55f * along;
        all.append(
            trailShape(line, shape, size * scale)
                .rotate({0, 0, 25.0f * float(i)})
                .rotate({-60, 0, 0})
                .move({std::sin(along * tau) * wave, std::cos(along * tau * 0.5f) * wave * 0.5f, -along * length})
                .paint(colours[size_t(i) % colours.size()]));
    }
    return all;
}

// The table is built on the first call and shared from then on, and a new part becomes known by
// adding it here. The transparent std::less<> allows a lookup by string_view without making a
// string.
const std::map<std::string, std::function<Mesh(const RecipeLine&)>, std::less<>>& builders() {
    static const std::map<std::string, std::function<Mesh(const RecipeLine&)>, std::less<>> all{
        {"ball", ball},   {"cone", cone},   {"box", box},   {"ring", ring},       {"tube", tube},
        {"slab", slab},   {"star", star},   {"gem", gem},   {"spikes", spikes},   {"rock", rock},
        {"coral", coral}, {"shell", shell}, {"wall", wall}, {"ripples", ripples}, {"harpoon", harpoon},
        {"crown", crown}, {"trail", trail},
    };
    return all;
}

}  // namespace

// Uses the same table as build(), so a word accepted here has a builder there.
bool isPart(std::string_view word) {
    return builders().contains(word);
}

Mesh build(const RecipeLine& line) {
    const auto builder = builders().find(line.word());
    // The next line follows the iterator without another test, so an unknown word must not get
    // past fail().
    if (builder == builders().end()) line.fail(fmt::format("unknown part '{}'", line.word()));
    return builder->second(line);
}

}  // namespace bake::props
