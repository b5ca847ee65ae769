/*
 * Builds a jointed, painted and animated fish model from a recipe. The constructor takes in the
 * body's measures, the palette and the clip settings; build then goes through the same lines again
 * to make the parts, so a part may stand above the body or palette line it depends on. Parts are
 * placed in one shared space, with x to the side, y up and z towards the head, where `along` runs
 * from 0 at the tail to 1 at the nose. They end up in one mesh with one skin, apart from the
 * lure's bulb, which glows. Parts that choose no joint get theirs from their place along the
 * spine.
 */
#include "bake/model/FishRecipe.h"

#include <fmt/format.h>

#include <glm/gtc/constants.hpp>

#include "bake/model/Colour.h"
#include "bake/model/Shapes.h"

namespace bake {
namespace {

// The values serve as joint indices in bindings, parents and poses, so they must follow the order
// of the addJoint calls in build.
enum JointId { Root, Head, Jaw, Tail1, Tail2, Tail3 };

/// Where the joints stand along the fish, as fractions of its length from the middle; the chain runs tail to head.
constexpr std::array<std::pair<JointId, float>, 5> spine{
    {{Tail3, -0.42f}, {Tail2, -0.28f}, {Tail1, -0.12f}, {Root, 0}, {Head, 0.18f}}};

// x goes round the body from belly to belly and y along it from tail to head.
constexpr glm::ivec2 skinSize{128, 256};
/// The columns past this one are plain white, for the parts that take their colour from their vertices alone.
constexpr int skinColumns = 120;
// 0.98 of 128 columns is about column 125, well inside the white strip, so blending with
// neighbours picks up no body colour.
const glm::vec2 plainSkin{0.98f, 0.5f};
// A fixed measure, not a share of the body: fins on a small fish are thicker in proportion.
constexpr float finThickness = 0.05f;
constexpr float tau = glm::two_pi<float>();
/// How thick a body is on the whole, as a share of its thickest.
constexpr float typicalThickness = 0.75f;

// Pointing the vertices at the white strip leaves the painted colour as the only one that shows. A
// part that skipped this would pick up the body's gradient and pattern.
Mesh plain(Mesh mesh, glm::vec4 colour) {
    return mesh.paint(colour).edit([](Vertex& vertex) { vertex.uv = plainSkin; });
}

/// 0 under the belly, 1 along the back.
float backness(float around) {
    // `around` is 0 at the belly and 0.5 on the back, as body() lays out its rings. At the flank,
    // 0.25, the cosine is 0 and the result about 0.38, so the belly colour reaches a little above
    // the middle.
    return glm::smoothstep(-0.25f, 0.35f, -std::cos(around * tau));
}

}  // namespace

// Reads what the whole fish depends on and turns away unknown words. The other parts are only
// recognised here; their keys are read when build makes them, so a wrong value in a fin line shows
// up there and not on construction.
FishRecipe::FishRecipe(const RecipeLine& recipe) : recipe_(recipe) {
    palette_ = {rgb(0xff8a3d), rgb(0xffe2b0), rgb(0xff5a5a), rgb(0xffffff), inkColour, rgb(0x7a1f3d)};
    bool hasBody = false;
    for (const RecipeLine& line : recipe.children()) {
        const std::string& word = line.word();
        if (word == "body") {
            readBody(line);
            hasBody = true;
        } else if (word == "palette") {
            // Each key falls back to the present colour, so a palette line may name just a few,
            // and a second one builds on the first.
            palette_ = {line.colour("back", palette_.back),   line.colour("belly", palette_.belly),
                        line.colour("fin", palette_.fin),     line.colour("eye", palette_.eye),
                        line.colour("pupil", palette_.pupil), line.colour("mouth", palette_.mouth)};
        } else if (word == "outline") {
            outline_ = line.number("width", outline_);
        } else if (word == "swim") {
            swimSeconds_ = line.number("seconds", swimSeconds_);
            sway_ = line.number("sway", sway_);
        } else if (word == "bite") {
            biteSeconds_ = line.number("seconds", biteSeconds_);
        } else if (word == "jaw") {
            jawOpen_ = line.number("open", jawOpen_);
        } else if (word != "pattern" && word != "tail" && word != "fin" && word != "eyes" && word != "sword" &&
                   word != "lure") {
            // Every word that build handles must be let through above, or its lines fail here.
            line.fail(fmt::format("unknown part '{}'", word));
        }
    }
    if (!hasBody) recipe.fail("the recipe has no body");
    if (swimSeconds_ <= 0 || biteSeconds_ <= 0) recipe.fail("clips must last longer than 0 seconds");
}

// A key left out keeps the member's present value, except for the profile, which falls back to the
// one written here.
void FishRecipe::readBody(const RecipeLine& line) {
    length_ = line.number("length", length_);
    height_ = line.number("height", height_);
    width_ = line.number("width", width_);
    profile_ = line.toNumbers(line.text("profile", "0.1,0.7,1,0.9,0.5"));
    sides_ = line.whole("sides", sides_, 5, 24);
    rings_ = line.whole("rings", rings_, 3, 24);
    // bindingAt and paintPattern divide by the length, and eyes() by a radius made from the
    // height, so none may be zero.
    if (length_ <= 0 || height_ <= 0 || width_ <= 0) line.fail("a body needs a positive length, height and width");
    if (profile_.size() < 2) line.fail("a profile needs at least two numbers");
}

float FishRecipe::radiusAt(float along) const {
    // The floor keeps a profile with a zero in it from pinching a ring to a point, and keeps the
    // half height that eyes() divides by above zero.
    return std::max(shapes::curveAt(profile_, along), 0.02f);
}

// Blends a vertex between the two spine joints it lies between, so the body bends smoothly. At
// -0.2 of the length it sits between Tail2 at -0.28 and Tail1 at -0.12, and (0.08 / 0.16) gives
// half to each. Behind Tail3 or ahead of Head a single joint carries it.
Binding FishRecipe::bindingAt(float z) const {
    const float place = z / length_;
    if (place <= spine.front().second) return {spine.front().first};
    for (size_t i = 1; i < spine.size(); ++i) {
        const auto [lowJoint, low] = spine[i - 1];
        const auto [highJoint, high] = spine[i];
        if (place <= high) return {lowJoint, highJoint, (place - low) / (high - low)};
    }
    return {Head};
}

// Lofts a skin over rings that shrink to a point at the tail and at the nose. Each row has the
// same number of points, which is why both tips repeat one point `sides_` times.
Mesh FishRecipe::body() const {
    std::vector<std::vector<glm::vec3>> rows;
    rows.emplace_back(size_t(sides_), glm::vec3(0, 0, zAt(0)));
    for (int ring = 1; ring <= rings_; ++ring) {
        // Dividing by one more than the ring count keeps the rings clear of the tips: 3 rings
        // stand at 0.25, 0.5 and 0.75.
        const float along = float(ring) / float(rings_ + 1);
        const glm::vec2 half = glm::vec2(width_, height_) * radiusAt(along) / 2.0f;
        auto& row = rows.emplace_back();
        for (int side = 0; side < sides_; ++side) {
            const float angle = tau * float(side) / float(sides_);
            // Side 0 is at the belly, since -cos(0) is -1, and the order goes round from there.
            // backness() relies on this start.
            row.emplace_back(std::sin(angle) * half.x, -std::cos(angle) * half.y, zAt(along));
        }
    }
    rows.emplace_back(size_t(sides_), glm::vec3(0, 0, zAt(1)));
    Mesh mesh = shapes::loft(rows);
    // Squeezes the skin's u to at most 120/128, so that the body never reaches the white columns.
    return mesh.edit([&](Vertex& vertex) { vertex.uv.x *= float(skinColumns) / float(skinSize.x); });
}

Mesh FishRecipe::tail(const RecipeLine& line) const {
    const float size = line.number("size", 0.7f) * height_;
    // The notch lies at 0.9 - 0.6 * fork of the size: 0.6 for the default fork of 0.5, and 0.36 at
    // the limit of 0.9, which keeps it well behind the root.
    const float fork = std::clamp(line.number("fork", 0.5f), 0.0f, 0.9f);
    // Drawn with x running backwards from the root, then turned to lie along the fish.
    const std::vector<glm::vec2> outline{{-0.05f * size, 0.12f * size},
                                         {0.8f * size, 0.75f * size},
                                         {(0.9f - fork * 0.6f) * size, 0},
                                         {0.8f * size, -0.75f * size},
                                         {-0.05f * size, -0.12f * size}};
    const Mesh one = shapes::extrude(outline, finThickness).rotate({0, 90, 0});
    // A twin tail, as a fancy goldfish's, is two fans splayed apart: a fan side on and a V from above.
    if (line.text("twin", "false") != "true") return plain(Mesh(one).move({0, 0, zAt(0.04f)}), palette_.fin);
    Mesh pair;
    // Each fan is turned from its own copy, as rotate changes the mesh it is called on.
    for (const float side : {-1.0f, 1.0f}) pair.append(Mesh(one).rotate({0, side * 28, side * 12}));
    return plain(pair.move({0, 0, zAt(0.04f)}), palette_.fin);
}

// Makes a pair of paddles for `side`, or one flat fin standing on the back or under the belly. The
// size is a share of the body's height, and the place is kept off the tips, where the body is too
// thin to carry a fin.
Mesh FishRecipe::fin(const RecipeLine& line) const {
    const std::string& where = line.value(0);
    const float along = std::clamp(line.number("at", 0.5f), 0.1f, 0.9f);
    const float size = line.number("size", 0.4f) * height_;
    const glm::vec2 half = glm::vec2(width_, height_) * radiusAt(along) / 2.0f;
    if (where == "side") {
        Mesh pair;
        for (const float side : {-1.0f, 1.0f}) {
            // Set at 95% of the half width and a little below the middle, so the root sinks into
            // the flank and leaves no gap.
            pair.append(shapes::ellipsoid({finThickness, size * 0.3f, size * 0.6f}, 6, 3)
                            .rotate({0, side * 30, side * 15})
                            .move({side * half.x * 0.95f, -half.y * 0.3f, zAt(along) - size * 0.4f}));
        }
        return plain(pair, palette_.fin);
    }
    if (where != "top" && where != "bottom") line.fail(fmt::format("a fin is top, bottom or side, not '{}'", where));
    const float up = where == "top" ? 1.0f : -1.0f;
    const std::string shape = line.text("shape", "round");
    if (shape != "round" && shape != "blade" && shape != "veil")
        line.fail(fmt::format("a fin is round, blade or veil, not '{}'", shape));
    // x runs back towards the tail. A round fin is a chunky paddle for small fry; a blade sweeps back to a point
    // over a hollow trailing edge, as a shark's or an orca's.
    // A veil streams back past the tail in a long flowing sheet, as a betta's cloak.
    const std::vector<glm::vec2> veil{{-size * 0.4f, -size * 0.3f}, {size * 0.1f, size * 0.7f},
                                      {size * 0.8f, size * 1.0f},   {size * 1.5f, size * 0.85f},
                                      {size * 1.75f, size * 0.35f}, {size * 1.2f, size * 0.05f},
                                      {size * 0.9f, -size * 0.3f}};
    const std::vector<glm::vec2> outline =
        shape == "veil"    ? veil
        : shape == "round" ? std::vector<glm::vec2>{{-size * 0.5f, -size * 0.3f},
                                                    {size * 0.1f, size},
                                                    {size * 0.75f, size * 0.75f},
                                                    {size * 0.6f, -size * 0.3f}}
                           : std::vector<glm::vec2>{{-size * 0.45f, -size * 0.3f}, {size * 0.05f, size * 0.55f},
                                                    {size * 0.6f, size * 1.05f},   {size * 0.38f, size * 0.5f},
                                                    {size * 0.42f, size * 0.1f},   {size * 0.55f, -size * 0.3f}};
    Mesh mesh = shapes::extrude(outline, finThickness).rotate({0, 90, 0});
    // A bottom fin is the top one mirrored and cut to 60% of its height.
    if (up < 0) mesh.scale({1, -0.6f, 1});
    // Placed at 85% of the half height, and with the outline starting below zero, the base stays
    // buried in the body.
    return plain(mesh.move({0, up * half.y * 0.85f, zAt(along)}), palette_.fin);
}

Mesh FishRecipe::jaw(const RecipeLine& line) const {
    const float size = line.number("size", 0.3f);
    // The same point as the Jaw joint in build. If the two drift apart, the chin no longer turns
    // about its own hinge.
    const glm::vec3 hinge{0, -height_ * 0.12f, length_ * 0.28f};
    Mesh chin = shapes::ellipsoid(glm::vec3(width_ * 0.3f, height_ * 0.11f, length_ * size * 0.55f), 8, 4)
                    .move(hinge + glm::vec3(0, -height_ * 0.04f, length_ * size * 0.3f));
    Mesh mesh = plain(chin, palette_.belly).bind(Jaw).outline(outline_);
    // Teeth hang in a row down each side of the upper lip, just below the skin, and rise from the chin: the shut
    // jaw hides them and an open one bares them, side on and from above alike.
    const int teeth = line.whole("teeth", 0, 0, 8);
    // Sized by the body's height, not by the jaw's `size`, so a longer jaw keeps the same teeth.
    const float tooth = height_ * 0.17f;
    const glm::vec4 enamel = line.colour("tooth", rgb(0xfffbea));
    for (int i = 0; i < teeth; ++i) {
        const float side = i % 2 ? -1.0f : 1.0f;
        const int pair = i / 2;  // the teeth come in pairs, one each side
        // Pairs step back from the nose: with teeth=4 the first two stand at 0.93 and the next two
        // at 0.89.
        const float along = 0.93f - 0.04f * float(pair);
        const glm::vec2 half = glm::vec2(width_, height_) * radiusAt(along) / 2.0f;
        const glm::vec3 root{side * half.x * 0.62f, -half.y * 0.35f, zAt(along)};
        // A cone points up, so turning it by 180 degrees makes the tooth hang. Bound to the head,
        // it stays in place while the jaw drops.
        mesh.append(plain(shapes::cone(tooth * 0.32f, tooth, 3).rotate({180, 0, side * 12}).move(root), enamel)
                        .bind(Head)
                        .outline(outline_ * 0.5f));
    }
    // The chin gets a third as many, rounded down: 8 above give 2 below, and fewer than 3 give
    // none. These are bound to the jaw and move with it.
    for (int i = 0; i < teeth / 3; ++i) {
        const float side = i % 2 ? -1.0f : 1.0f;
        const int pair = i / 2;
        const glm::vec3 root =
            hinge + glm::vec3(side * width_ * 0.16f, height_ * 0.02f, length_ * size * (0.6f - 0.12f * float(pair)));
        mesh.append(
            plain(shapes::cone(tooth * 0.3f, tooth * 0.8f, 3).move(root), enamel).bind(Jaw).outline(outline_ * 0.5f));
    }
    return mesh;
}

Mesh FishRecipe::eyes(const RecipeLine& line) const {
    const float along = std::clamp(line.number("at", 0.78f), 0.5f, 0.95f);
    const float height = line.number("height", 0.15f) * height_;
    const float size = line.number("size", 0.16f) * height_;
    const bool shine = line.text("shine", "true") == "true";
    const glm::vec2 half = glm::vec2(width_, height_) * radiusAt(along) / 2.0f;
    // Half the body's width at the eye's height, from the equation of an ellipse. With the height
    // at 0.6 of the half height it is sqrt(1 - 0.36), or 0.8 of the half width. An eye set higher
    // than the body gives 0 instead of the root of a negative number, and both eyes meet in the
    // middle.
    const float onSurface = half.x * std::sqrt(std::max(0.0f, 1 - glm::pow(height / half.y, 2.0f)));
    Mesh pair;
    for (const float side : {-1.0f, 1.0f}) {
        // 0.9 sinks the eye a little into the skin.
        const glm::vec3 centre{side * onSurface * 0.9f, height, zAt(along)};
        pair.append(plain(shapes::ellipsoid(glm::vec3(size * 0.7f, size, size), 8, 4), palette_.eye)
                        .move(centre)
                        .outline(outline_ * 0.7f));
        // Pushed outwards by half the eye's size and slightly forwards, so the pupil stands out of
        // the eyeball instead of being hidden in it. The shine goes further out again for the same
        // reason.
        pair.append(plain(shapes::ellipsoid(glm::vec3(size * 0.3f, size * 0.55f, size * 0.5f), 6, 3), palette_.pupil)
                        .move(centre + glm::vec3(side * size * 0.5f, size * 0.05f, size * 0.25f)));
        if (shine) {
            pair.append(plain(shapes::ellipsoid(glm::vec3(size * 0.1f, size * 0.15f, size * 0.13f), 5, 2), palette_.eye)
                            .move(centre + glm::vec3(side * size * 0.76f, size * 0.25f, size * 0.38f)));
        }
    }
    // The whole eye follows the head alone; blended by its place, it would be pulled out of shape
    // when the neck bends.
    return pair.bind(Head);
}

Mesh FishRecipe::sword(const RecipeLine& line) const {
    const float reach = line.number("length", 0.5f) * length_;
    const float thickness = line.number("thickness", 0.12f) * height_;
    const glm::vec4 colour = line.colour("colour", palette_.belly);
    // Turned from pointing up to pointing forwards, with its base one thickness behind the nose so
    // that it grows out of the head.
    return plain(shapes::cone(thickness, reach, 6).rotate({90, 0, 0}).move({0, 0, zAt(1) - thickness}), colour)
        .bind(Head)
        .outline(outline_ * 0.8f);
}

// Both the stalk and the bulb take their end from here, which keeps them joined whatever `length`
// says.
glm::vec3 FishRecipe::lureTip(const RecipeLine& line) const {
    const float reach = line.number("length", 0.6f) * height_;
    return {0, height_ * 0.5f * radiusAt(0.8f) + reach * 0.8f, zAt(1) + reach * 0.3f};
}

Mesh FishRecipe::lureStalk(const RecipeLine& line) const {
    const glm::vec3 root{0, height_ * 0.45f * radiusAt(0.8f), zAt(0.8f)};
    const glm::vec3 tip = lureTip(line);
    const float thickness = height_ * 0.025f;
    // The middle point is raised by 40% of the climb and drawn back by 20% of the run, so the
    // stalk arches up before it leans forwards.
    const glm::vec3 bend = (root + tip) / 2.0f + glm::vec3(0, (tip.y - root.y) * 0.4f, -(tip.z - root.z) * 0.2f);
    std::vector<glm::vec4> path;
    // The fourth component carries the tube's thickness at that point.
    for (const glm::vec3& point : shapes::curve(std::vector{root, bend, tip}, 5)) path.emplace_back(point, thickness);
    return plain(shapes::tube(path, 4), palette_.fin).bind(Head).outline(outline_ * 0.6f);
}

// Bound to the head like the stalk. It must bind itself, because build finds joints by place only
// for the main mesh, and the bulb goes into the glowing one.
Mesh FishRecipe::lureBulb(const RecipeLine& line) const {
    const float size = line.number("size", 0.12f) * height_;
    const glm::vec4 colour = line.colour("colour", rgb(0xfff27a));
    return plain(shapes::ellipsoid(glm::vec3(size), 8, 4), colour).move(lureTip(line)).bind(Head);
}

// Paints straight onto the skin, over what is there, so where two pattern lines overlap the later
// one wins. The white columns are left alone, since the other parts take their colour through
// them.
void FishRecipe::paintPattern(Bitmap& skin, const RecipeLine& line) const {
    const std::string& kind = line.value(0);
    const glm::vec4 colour = line.colour("colour", rgb(0xffffff));
    const int count = line.whole("count", 3, 1, 12);
    if (kind == "stripes") {
        const float width = line.number("width", 0.06f);
        for (int y = 0; y < skinSize.y; ++y) {
            const float along = float(y) / float(skinSize.y - 1);
            for (int stripe = 0; stripe < count; ++stripe) {
                // Stripes share the stretch from 0.3 to 0.75 evenly: with a count of 3 their
                // centres are 0.375, 0.525 and 0.675.
                const float centre = 0.3f + 0.45f * (float(stripe) + 0.5f) / float(count);
                // The width is a share of the body's length; the default 0.06 covers about 15 of
                // the 256 rows.
                if (std::abs(along - centre) >= width / 2) continue;
                for (int x = 0; x < skinColumns; ++x) skin.at(x, y) = colour;
            }
        }
    } else if (kind == "spots") {
        // A spot's size is a share of the body's height, and its radius here a share of the length.
        const float radius = line.number("size", 0.1f) * height_ / length_;
        // The skin is wrapped round the body and stretched along it: a round spot must undo both.
        const float aroundPerAlong = glm::pi<float>() * (width_ + height_) / 2 * typicalThickness / length_;
        // `count` means rows here, so 3 gives 6 spots.
        for (int spot = 0; spot < count * 2; ++spot) {
            const int row = spot / 2;  // two spots a row
            // The back is at 0.5, so 0.3 and 0.7 put one spot on each flank. The remainder by 3
            // shifts them by 0, 0.05 or 0.1, which keeps the rows from lining up.
            const glm::vec2 centre{0.3f + 0.4f * float(spot % 2) + 0.05f * float(spot % 3),
                                   0.25f + 0.5f * (float(row) + 0.5f) / float(count)};
            for (int y = 0; y < skinSize.y; ++y) {
                for (int x = 0; x < skinColumns; ++x) {
                    const glm::vec2 at{float(x) / float(skinColumns - 1), float(y) / float(skinSize.y - 1)};
                    // The distance is measured in shares of the length. For a body 2 long, 1 wide
                    // and 1 high, one turn round counts as about 1.18, so a radius of 0.05 covers
                    // only 0.042 of the way round.
                    if (glm::length((at - centre) * glm::vec2(aroundPerAlong, 1)) < radius) skin.at(x, y) = colour;
                }
            }
        }
    } else {
        line.fail(fmt::format("a pattern is stripes or spots, not '{}'", kind));
    }
}

// Sets up the joints, paints the skin and gathers the parts, then settles the joints of unbound
// vertices and adds the clips. The skin moves into the material after the loop, so patterns must
// be painted before that.
Model FishRecipe::build() const {
    Model model;
    // Joint places are measured from the middle of the fish, not from the parent, and the order
    // has to match JointId.
    model.addJoint("Root", -1, {0, 0, 0});
    model.addJoint("Head", Root, {0, 0, spine[4].second * length_});
    model.addJoint("Jaw", Head, {0, -height_ * 0.12f, length_ * 0.28f});
    model.addJoint("Tail1", Root, {0, 0, spine[2].second * length_});
    model.addJoint("Tail2", Tail1, {0, 0, spine[1].second * length_});
    model.addJoint("Tail3", Tail2, {0, 0, spine[0].second * length_});

    // Starting from white is what gives the columns past skinColumns their plain colour.
    Bitmap skin(skinSize, glm::vec4(1));
    for (int y = 0; y < skinSize.y; ++y) {
        for (int x = 0; x < skinColumns; ++x) {
            skin.at(x, y) = glm::mix(palette_.belly, palette_.back, backness(float(x) / float(skinColumns - 1)));
        }
    }

    // White vertices let the skin's own colours through untinted.
    Mesh parts = body().paint(glm::vec4(1)).outline(outline_);
    Mesh glowing;
    for (const RecipeLine& line : recipe_.children()) {
        const std::string& word = line.word();
        if (word == "pattern") {
            paintPattern(skin, line);
        } else if (word == "tail") {
            parts.append(tail(line).outline(outline_));
        } else if (word == "fin") {
            parts.append(fin(line).outline(outline_));
        } else if (word == "jaw") {
            parts.append(jaw(line));
            // The inside of the mouth sits ahead of the hinge and is bound to the head, so it
            // stays put and comes into view as the chin drops.
            const glm::vec3 mouthAt{0, -height_ * 0.14f, length_ * 0.41f};
            parts.append(plain(shapes::ellipsoid(glm::vec3(width_ * 0.24f, height_ * 0.12f, length_ * 0.1f), 6, 3),
                               palette_.mouth)
                             .move(mouthAt)
                             .bind(Head));
        } else if (word == "eyes") {
            parts.append(eyes(line));
        } else if (word == "sword") {
            parts.append(sword(line));
        } else if (word == "lure") {
            parts.append(lureStalk(line));
            glowing.append(lureBulb(line));
        }
    }
    // What no part bound itself takes its joints from where it lies along the fish.
    parts.edit([&](Vertex& vertex) {
        // Root without a blend stands for "not bound", so a part that should follow the root alone
        // can't say so by binding itself: it would be spread along the spine here.
        if (vertex.binding.first == Root && vertex.binding.blend == 0) vertex.binding = bindingAt(vertex.position.z);
    });

    Material material;
    material.texture = std::move(skin);
    model.primitives.push_back({std::move(parts), std::move(material)});
    // Without a lure there is no glowing mesh, and an empty primitive is not added.
    if (!glowing.triangles.empty()) model.primitives.push_back({std::move(glowing), {.unlit = true, .look = "glow"}});
    addClips(model);
    // Must stay behind the loop and the part builders, because they are what reads the keys of the
    // parts.
    recipe_.rejectUnreadKeys();
    return model;
}

// Adds Swim, Idle and Bite. Their pose functions hold copies of the numbers they use, so they
// don't depend on this recipe once the model is built.
void FishRecipe::addClips(Model& model) const {
    const float sway = sway_;
    const auto swimPose = [sway](float amount) {
        return [sway, amount](int joint, float phase) {
            // A larger lag makes a joint follow later, so the growing lags from root to Tail3 send
            // the swing down the body as a wave. A full turn of the sine per clip makes the end
            // meet the start.
            const auto wave = [&](float lag) { return std::sin(tau * phase - lag); };
            JointPose pose;
            switch (joint) {
                case Root: pose.degrees.y = sway * amount * 0.12f * wave(-0.6f); break;
                case Head: pose.degrees.y = -sway * amount * 0.1f * wave(0); break;
                case Tail1: pose.degrees.y = sway * amount * 0.35f * wave(0.9f); break;
                case Tail2: pose.degrees.y = sway * amount * 0.6f * wave(1.8f); break;
                // The swing is widest here. With sway 10 at phase 0.25, Tail3 turns about -8.1
                // degrees while the root turns about 1.
                case Tail3: pose.degrees.y = sway * amount * 0.9f * wave(2.7f); break;
                default: break;
            }
            return pose;
        };
    };
    model.clips.push_back({.name = "Swim", .seconds = swimSeconds_, .steps = 16, .pose = swimPose(1)});
    // The same wave at 35% of the swing and half the pace.
    model.clips.push_back({.name = "Idle", .seconds = swimSeconds_ * 2, .steps = 16, .pose = swimPose(0.35f)});

    const float open = jawOpen_, lunge = length_ * 0.08f;
    model.clips.push_back({.name = "Bite",
                           .seconds = biteSeconds_,
                           .steps = 10,
                           .pose =
                               [open, lunge](int joint, float phase) {
                                   // Rises from 0 to 1 at the middle and back, so the clip starts
                                   // and ends with the mouth shut. At phase 0.5 the jaw is fully
                                   // open, the head is 12% larger and a fish 2 long has moved 0.16
                                   // forwards.
                                   const float bump = std::sin(glm::pi<float>() * phase);
                                   JointPose pose;
                                   if (joint == Jaw) pose.degrees.x = open * bump;
                                   if (joint == Head) pose.scale = glm::vec3(1 + 0.12f * bump);
                                   if (joint == Root) pose.offset.z = lunge * bump;
                                   return pose;
                               },
                           .finishAction = 1,
                           .loops = false});
}

}  // namespace bake
