// The parts of a role recipe that give each kind of fish its own silhouette: bills, wings, spikes, crests, horns,
// tentacles and the rest. The body they sit on is built in RoleRecipe.cpp.

#include <fmt/format.h>

#include <algorithm>

#include "bake/model/Colour.h"
#include "bake/model/RoleRecipe.h"
#include "bake/model/RoleShapes.h"

namespace bake {

using namespace roleshapes;

// Lengths follow the body's length and thicknesses its height, so one recipe line suits fish of
// different sizes. The bill starts at 0.94 of the way to the nose, which buries its base in the
// head.
Mesh RoleRecipe::bill(const RecipeLine& line) const {
    const float length = line.number("length", 1) * body_.length;
    const float radius = line.number("width", 0.08f) * body_.height;
    const float lift = line.number("lift", 0) * body_.height;
    const float flat = line.number("flat", 1);
    const int saw = line.whole("saw", 0, 0, 12);
    const glm::vec4 colour = line.colour("colour", fin_);
    if (length <= 0 || radius <= 0 || flat <= 0) line.fail("a bill needs a positive length, width and flatness");
    const glm::vec3 root{0, lift, body_.zAt(0.94f)};
    // The cone is built upright, laid forward along +z, flattened in x about its own axis and only
    // then moved to the nose. With saw teeth it keeps a blunt end of 0.8 of its radius, so the
    // last teeth still have something to stand on.
    Mesh mesh = plain(shapes::cone(radius, length, 6, saw > 0 ? radius * 0.8f : 0).rotate({90, 0, 0}), colour)
                    .scale({flat, 1, 1})
                    .move(root);
    for (int i = 0; i < saw; ++i) {
        // The offset of 0.7 keeps teeth clear of the face and still short of the tip: four teeth a
        // side stand at 0.175, 0.425, 0.675 and 0.925 of the length.
        const float along = (float(i) + 0.7f) / float(saw);
        for (const float side : {-1.0f, 1.0f}) {
            // The side offset takes in `flat` as well as the radius, so the teeth stay on the
            // edges of a widened or narrowed bill.
            const glm::vec3 base = root + glm::vec3(side * radius * flat * 0.85f, 0, length * along);
            mesh.append(plain(spike(radius * 0.35f, radius * 1.2f, base, {side, 0, 0.35f}, 3), eye_));
        }
    }
    return mesh.bind(Head);
}

Mesh RoleRecipe::snout(const RecipeLine& line) const {
    const float length = line.number("length", 0.3f) * body_.length;
    const float width = line.number("width", 0.2f) * body_.height;
    const float lift = line.number("lift", -0.05f) * body_.height;
    const glm::vec4 colour = line.colour("colour", rgb(0xffffff));
    // The ellipsoid reaches 0.6 of the length either way from a centre 0.35 ahead of its anchor,
    // so it runs from 0.25 behind the anchor to 0.95 in front. The part behind is what joins it to
    // the face.
    return plain(shapes::ellipsoid({width * 0.55f, width * 0.5f, length * 0.6f}, 8, 4), colour)
        .move({0, lift, body_.zAt(0.96f) + length * 0.35f})
        .bind(Head);
}

// Crest and eyes are built around the origin and moved to the head together at the end, so the eye
// positions need only the crest's half width.
Mesh RoleRecipe::hammer(const RecipeLine& line) const {
    const float half = line.number("width", 1.6f) * body_.height / 2;
    const glm::vec4 colour = line.colour("colour", fin_);
    const float z = body_.zAt(0.86f), y = body_.height * 0.05f;
    Mesh mesh = plain(shapes::ellipsoid({half, body_.height * 0.14f, body_.length * 0.11f}, 10, 3), colour);
    const float eye = body_.height * 0.1f;
    for (const float side : {-1.0f, 1.0f}) {
        const glm::vec3 centre{side * half * 0.95f, 0, 0};
        mesh.append(plain(shapes::ellipsoid(glm::vec3(eye), 6, 3), eye_).move(centre));
        // The pupil has 0.55 of the eye's radius and is pushed out by 0.55 too, so it reaches 1.1
        // radii and shows through the surface. The small forward shift turns the gaze towards the
        // nose.
        mesh.append(plain(shapes::ellipsoid(glm::vec3(eye * 0.55f), 5, 2), inkColour)
                        .move(centre + glm::vec3(side * eye * 0.55f, 0, eye * 0.2f)));
    }
    return mesh.move({0, y, z}).bind(Head);
}

Mesh RoleRecipe::wings(const RecipeLine& line) const {
    const float along = line.number("at", 0.55f);
    // The span is measured from tip to tip in body lengths, so half of it is one tip's distance
    // from the centre line. A span of 2 on a body 2 long puts the tips at x = 2 and -2.
    const float tip = line.number("span", 2) * body_.length / 2;
    const float chord = line.number("size", 0.6f) * body_.length;
    const glm::vec4 colour = line.colour("colour", fin_);
    // Starting at 0.9 of the half width hides the wing's root in the flank. A body 0.7 wide, where
    // its radius is 1, gives 0.35 * 0.9 = 0.315.
    const float root = body_.halfAt(along).x * 0.9f;
    // The outline is tip - root wide, so a smaller span would collapse it or turn it inside out.
    if (tip <= root) line.fail("wings must reach beyond the body");
    const float z = body_.zAt(along);
    // Drawn flat: x runs out from the body and y along it; then laid in the water's plane.
    const std::vector<glm::vec2> outline{
        {0, chord * 0.5f}, {tip - root, -chord * 0.05f}, {(tip - root) * 0.9f, -chord * 0.3f}, {0, -chord * 0.5f}};
    // The floor keeps the wings of a thin fish from becoming paper: it takes over once the body's
    // height is below 0.5.
    const float thickness = std::max(body_.height * 0.06f, 0.03f);
    Mesh mesh;
    for (const float side : {1.0f, -1.0f}) {
        // The wing moves out to its root before the mirroring, so the copy lands at -root.
        // Mirroring first would put both roots on the same side.
        Mesh wing = shapes::extrude(outline, thickness).rotate({-90, 0, 0}).move({root, 0, 0});
        if (side < 0) wing.scale({-1, 1, 1});
        // The wing on +x goes to FinL and its mirror to FinR, so the two can be turned separately.
        // Each is bound before it joins the mesh, as one bind at the end would give both the same
        // joint.
        mesh.append(plain(wing.move({0, 0, z}), colour).bind(side > 0 ? FinL : FinR));
    }
    return mesh;
}

Mesh RoleRecipe::spikes(const RecipeLine& line) const {
    const int count = line.whole("count", 12, 1, 30);
    const float length = line.number("length", 0.2f) * body_.height;
    const float from = line.number("from", 0.2f), to = line.number("to", 0.8f);
    const float spread = std::clamp(line.number("spread", 1), 0.05f, 1.0f);
    const glm::vec4 colour = line.colour("colour", fin_);
    Mesh mesh;
    for (int i = 0; i < count; ++i) {
        // Spikes stand in the middle of equal steps, so none falls exactly on `from` or `to`.
        // Twelve from 0.2 to 0.8 have steps of 0.05 and run from 0.225 to 0.775.
        const float along = from + (to - from) * (float(i) + 0.5f) / float(count);
        // An angle of 0 is the belly and pi the top of the back. A full spread winds round the
        // body by the golden turn, which avoids visible rows. A smaller one scatters about pi: at
        // 0.2 the angles stay between 0.8 pi and 1.2 pi, the first spike at 0.8 pi and the second
        // near 1.05 pi.
        const float angle = spread >= 1 ? float(i) * goldenTurn
                                        : glm::pi<float>() * (1 + spread * (2 * fraction(float(i) * 0.618f) - 1));
        const glm::vec2 half = body_.halfAt(along);
        const glm::vec3 point{std::sin(angle) * half.x, -std::cos(angle) * half.y, body_.zAt(along)};
        // On an oval the outward direction is not the line from the centre, so each part is
        // divided by its own half size. The final factor only scales the vector before it is
        // normalized and does not turn it.
        const glm::vec3 normal =
            glm::normalize(glm::vec3(std::sin(angle) / half.x, -std::cos(angle) / half.y, 0) * half.y);
        // The base sinks 0.15 of the length below the skin to leave no gap on the curved body, and
        // the subtracted z leans the spike towards the tail.
        Mesh one = plain(
            spike(length * 0.28f, length, point - normal * length * 0.15f, normal - glm::vec3(0, 0, 0.45f), 3), colour);
        // The whole spike takes the binding of its foot. Binding each vertex by its own z, as the
        // crest does, could bend the spike as the body sways.
        mesh.append(one.edit([&](Vertex& vertex) { vertex.binding = bindingAt(point.z); }));
    }
    return mesh;
}

// The crest is one closed outline, not separate blades. It goes along the foot from nose end to
// tail end, then back over tips and dips, clockwise like the wing, fluke and leaf outlines; new
// points have to keep that order or the outline crosses itself.
Mesh RoleRecipe::crest(const RecipeLine& line) const {
    const int count = line.whole("count", 5, 1, 16);
    const float size = line.number("size", 0.3f) * body_.height;
    const float from = line.number("from", 0.3f), to = line.number("to", 0.8f);
    const glm::vec4 colour = line.colour("colour", fin_);
    // Its outline runs along the back in (z, y), blade tips between dips, and is stood upright.
    std::vector<glm::vec2> outline;
    // At 0.8 of the half height the foot of the crest lies inside the back, which hides the seam.
    const auto backAt = [&](float along) { return glm::vec2(body_.zAt(along), body_.halfAt(along).y * 0.8f); };
    outline.push_back(backAt(to));
    outline.push_back(backAt(from));
    for (int i = 0; i < count; ++i) {
        const float start = from + (to - from) * float(i) / float(count);
        const float step = (to - from) / float(count);
        const glm::vec2 base = backAt(start + step * 0.25f);
        // The tip starts a quarter of a step in and is drawn back by 0.15, so it stands at a tenth
        // of its step and the blade sweeps tailwards. With five blades from 0.3 to 0.8 the first
        // tip is at 0.31 and its dip at 0.4. Its height follows the body's thickness relative to
        // the middle, so blades shrink where the fish tapers.
        outline.push_back(base +
                          glm::vec2(-step * body_.length * 0.15f, size * body_.halfAt(start).y / body_.halfAt(0.5f).y));
        outline.push_back(backAt(start + step) + glm::vec2(0, size * 0.15f));
    }
    // The last dip lies directly above the first point, at `to`. Without it the final blade slopes
    // straight down to the foot. Five blades leave 11 points.
    outline.pop_back();
    Mesh mesh = plain(shapes::extrude(outline, 0.04f).rotate({0, -90, 0}), colour);
    // Binding by each vertex's own z lets the long crest bend with the back beneath it.
    return mesh.edit([&](Vertex& vertex) { vertex.binding = bindingAt(vertex.position.z); });
}

Mesh RoleRecipe::horns(const RecipeLine& line) const {
    const int count = line.whole("count", 2, 1, 4);
    const float length = line.number("length", 0.4f) * body_.height;
    const glm::vec4 colour = line.colour("colour", rgb(0xf4ead0));
    const float along = line.number("at", 0.8f);
    const glm::vec2 half = body_.halfAt(along);
    Mesh mesh;
    for (int i = 0; i < count; ++i) {
        // Horns spread evenly from -1 to 1, three of them at -1, 0 and 1. A single horn is set to
        // the middle, which also avoids dividing by zero. The same number leans the outer horns
        // outwards.
        const float across = count == 1 ? 0 : float(i) / float(count - 1) * 2 - 1;
        const glm::vec3 base{across * half.x * 0.45f, half.y * 0.8f, body_.zAt(along)};
        mesh.append(plain(spike(length * 0.2f, length, base, {across * 0.45f, 0.75f, -0.6f}, 5), colour));
    }
    return mesh.bind(Head);
}

Mesh RoleRecipe::tentacles(const RecipeLine& line) const {
    const int count = line.whole("count", 8, 1, 10);
    const float length = line.number("length", 1.5f) * body_.length;
    const float width = line.number("width", 0.1f) * body_.height;
    const float along = line.number("at", 0.12f);
    const glm::vec4 colour = line.colour("colour", fin_);
    const glm::vec2 half = body_.halfAt(along);
    Mesh mesh;
    for (int i = 0; i < count; ++i) {
        // The half step makes the roots mirror each other left and right, and with an even count
        // none hangs exactly at the bottom: eight start at 22.5 degrees and go on by 45.
        const float angle = tau * (float(i) + 0.5f) / float(count);
        const glm::vec2 out{std::sin(angle), -std::cos(angle)};
        std::vector<glm::vec4> path;
        for (int step = 0; step <= 4; ++step) {
            // The ring of tentacles starts inside the body, at 0.75 of its half size, and opens by
            // 2.5 widths towards the ends. The sine moves each one sideways along the ring, with
            // `i` as its phase, so that neighbours do not wave alike.
            const float t = float(step) / 4;
            const glm::vec2 across = out * (half * 0.75f + glm::vec2(width * 2.5f * t)) +
                                     glm::vec2(out.y, -out.x) * width * std::sin(t * 5 + float(i));
            // The fourth number is the tube's thickness, falling from the full width to 0.3 of it.
            path.emplace_back(across, body_.zAt(along) - length * t, width * (1 - 0.7f * t));
        }
        mesh.append(plain(shapes::tube(path, 3), colour));
    }
    // With the default length and place the tips lie at z = -1.88 body lengths, far behind the
    // body's end at -0.5, so `bindingAt` is asked about places beyond the tail as well.
    return mesh.edit([&](Vertex& vertex) { vertex.binding = bindingAt(vertex.position.z); });
}

// The count is for one side, so the default of 2 makes four whiskers. Lower pairs start further
// down the lip, at 0.1, 0.45 and 0.8 of the half height, and reach less far out, at 0.45, 0.35 and
// 0.25 of the length.
Mesh RoleRecipe::whiskers(const RecipeLine& line) const {
    const int count = line.whole("count", 2, 1, 3);
    const float length = line.number("length", 0.6f) * body_.length;
    const glm::vec4 colour = line.colour("colour", fin_);
    const glm::vec2 half = body_.halfAt(0.9f);
    const float thin = body_.height * 0.04f;
    Mesh mesh;
    // Barbels curve out from the lip and droop, thinning to a point, so they read as whiskers and not as rods.
    for (int i = 0; i < count; ++i) {
        for (const float side : {-1.0f, 1.0f}) {
            const glm::vec3 root{side * half.x * 0.7f, -half.y * (0.1f + 0.35f * float(i)), body_.zAt(0.93f)};
            // Out to the side and a little forward first, then down and back as they droop.
            const glm::vec3 out{side * length * (0.45f - 0.1f * float(i)), 0, length * 0.15f};
            // The knots rise slightly, then fall by 0.3 and 0.75 of the length. In z they go 0.075
            // forward, back to 0.05, and end 0.185 behind the root, which gives the droop its
            // backward hook.
            const std::vector<glm::vec3> knots{root, root + out * 0.5f + glm::vec3(0, length * 0.04f, 0),
                                               root + out - glm::vec3(0, length * 0.3f, length * 0.1f),
                                               root + out * 1.1f - glm::vec3(0, length * 0.75f, length * 0.35f)};
            std::vector<glm::vec4> path;
            const std::vector<glm::vec3> points = shapes::curve(knots, 6);
            // Thickness goes by the point's share of the curve, from `thin` down to 0.3 of it at
            // the last point, however many points the curve returns. It needs at least two, as the
            // count less one is the divisor.
            for (size_t k = 0; k < points.size(); ++k)
                path.emplace_back(points[k], thin * (1 - 0.7f * float(k) / float(points.size() - 1)));
            mesh.append(plain(shapes::tube(path, 3), colour));
        }
    }
    return mesh.bind(Head);
}

Mesh RoleRecipe::frills(const RecipeLine& line) const {
    const int count = line.whole("count", 3, 1, 4);
    const float size = line.number("size", 0.3f) * body_.height;
    const glm::vec4 colour = line.colour("colour", fin_);
    const glm::vec2 half = body_.halfAt(0.68f);
    Mesh mesh;
    for (int i = 0; i < count; ++i) {
        // The divisor is at least 1, so a single frill gets a rise of 0. Three get 0, 0.5 and 1,
        // which sets their roots at -0.1, 0.15 and 0.4 of the half height and tilts the higher
        // ones further up.
        const float rise = float(i) / float(std::max(count - 1, 1));
        for (const float side : {-1.0f, 1.0f}) {
            const glm::vec3 root{side * half.x * 0.85f, half.y * (0.5f * rise - 0.1f), body_.zAt(0.68f)};
            const glm::vec3 out = glm::normalize(glm::vec3(side * 0.8f, 0.5f * rise, -0.6f));
            // The centre lies 0.45 of the size out and the blob is half a size long each way, so
            // its inner end reaches just behind the root and stays attached.
            mesh.append(
                plain(blob({size * 0.22f, size * 0.5f, size * 0.12f}, root + out * size * 0.45f, out, 5, 3), colour));
        }
    }
    return mesh.bind(Head);
}

Mesh RoleRecipe::flukes(const RecipeLine& line) const {
    const float size = line.number("size", 0.8f) * body_.height;
    const glm::vec4 colour = line.colour("colour", fin_);
    // Drawn as a fish tail is, x running back from the root, then laid flat.
    const std::vector<glm::vec2> outline{{-0.05f * size, 0.1f * size},
                                         {0.55f * size, 0.8f * size},
                                         {0.5f * size, 0},
                                         {0.55f * size, -0.8f * size},
                                         {-0.05f * size, -0.1f * size}};
    // The outline begins slightly ahead of its root, at -0.05 of the size, to overlap the tail.
    // The thickness is a fixed 0.06 and does not grow with the fish.
    Mesh mesh = plain(shapes::extrude(outline, 0.06f).rotate({-90, 0, 90}), colour).move({0, 0, body_.zAt(0.04f)});
    return mesh.bind(Tail3);
}

Mesh RoleRecipe::plates(const RecipeLine& line) const {
    const glm::vec4 colour = line.colour("colour", rgb(0x7d8a96));
    const glm::vec2 half = body_.halfAt(0.8f);
    // The shell is a little larger than the head, 1.12 times in width and 1.08 in height, so that
    // it covers the skin instead of cutting through it.
    Mesh mesh = plain(shapes::ellipsoid({half.x * 1.12f, half.y * 1.08f, body_.length * 0.2f}, 6, 3), colour)
                    .smooth(0)
                    .move({0, half.y * 0.12f, body_.zAt(0.8f)});
    // The cut-away lower half leaves room for the jaw to drop.
    mesh.edit([&](Vertex& vertex) { vertex.position.y = std::max(vertex.position.y, -half.y * 0.1f); });
    return mesh.bind(Head);
}

Mesh RoleRecipe::shell(const RecipeLine& line) const {
    const float size = line.number("size", 1);
    const glm::vec4 colour = line.colour("colour", rgb(0x5f8a3a));
    const glm::vec4 rim = line.colour("rim", rgb(0xd8c07a));
    const glm::vec2 half = body_.halfAt(0.5f);
    const glm::vec3 radii{half.x * 1.3f * size, half.y * 0.95f * size, body_.length * 0.3f * size};
    Mesh mesh = plain(shapes::ellipsoid(radii, 7, 4), colour).smooth(0).move({0, half.y * 0.3f, body_.zAt(0.48f)});
    // The dome is flattened below before the rim is added; the other way round, the rim's lower
    // half would be pressed flat too.
    mesh.edit([&](Vertex& vertex) { vertex.position.y = std::max(vertex.position.y, half.y * 0.1f); });
    // A ring of radius 1 is stretched to the dome's oval outline. Its y scale stays 1, so the rim
    // keeps its height whatever the size of the fish.
    mesh.append(plain(shapes::torus(1, 0.08f, 10, 4), rim)
                    .scale({radii.x, 1, radii.z})
                    .move({0, half.y * 0.12f, body_.zAt(0.48f)}));
    // Halving z looks up a place nearer the middle of the body, so the stiff shell follows less of
    // the bending than the skin below it. On a body 2 long the dome's rear end, at z = -0.64, is
    // bound as if at -0.32.
    return mesh.edit([&](Vertex& vertex) { vertex.binding = bindingAt(vertex.position.z * 0.5f); });
}

Mesh RoleRecipe::brows(const RecipeLine& line) const {
    const float tilt = line.number("tilt", 20);
    const glm::vec4 colour = line.colour("colour", inkColour);
    const glm::vec3 eye = eyeAt();
    const float size = eyeSize();
    Mesh mesh;
    for (const float side : {-1.0f, 1.0f}) {
        // The brow turns about its own centre before it moves to the eye. The turn is about the x
        // axis, so one tilt serves both sides, and a positive one lowers the end nearer the nose.
        mesh.append(plain(shapes::ellipsoid({size * 0.3f, size * 0.2f, size * 0.95f}, 5, 2), colour)
                        .rotate({tilt, 0, 0})
                        .move({side * (eye.x + size * 0.2f), eye.y + size * 0.9f, eye.z}));
    }
    return mesh.bind(Head);
}

// The kinds share the anchors worked out first. `crown` lies just under the top of the head, so
// what stands on it has its foot hidden. The kinds that run along the back return early with a
// binding for each vertex; the others reach the single bind at the end.
Mesh RoleRecipe::extra(const RecipeLine& line) const {
    const std::string& kind = line.value(0);
    const float height = body_.height;
    const glm::vec2 head = body_.halfAt(0.72f);
    const glm::vec3 crown{0, head.y * 0.95f, body_.zAt(0.72f)};
    const glm::vec3 eye = eyeAt();
    const float eyeRadius = eyeSize();
    // The recipe's colour replaces only the main colour of a kind. Accents such as the crown's
    // jewel or the hat's white trim are fixed.
    const auto colour = [&](uint32_t fallback) { return line.colour("colour", rgb(fallback)); };
    Mesh mesh;
    if (kind == "crown") {
        const glm::vec4 gold = colour(0xffd23f);
        mesh.append(plain(shapes::cone(height * 0.16f, height * 0.12f, 7, height * 0.2f), gold).move(crown));
        for (int i = 0; i < 5; ++i) {
            const float angle = tau * float(i) / 5;
            // The points start at 0.1 of the height, below the band's top at 0.12, so their feet
            // are hidden. The first one, at angle 0, faces the nose above the jewel.
            const glm::vec3 base =
                crown + glm::vec3(std::sin(angle) * height * 0.17f, height * 0.1f, std::cos(angle) * height * 0.17f);
            mesh.append(plain(spike(height * 0.05f, height * 0.12f, base, {0, 1, 0}, 3), gold));
        }
        mesh.append(plain(shapes::ellipsoid(glm::vec3(height * 0.045f), 5, 2), rgb(0xff3d6e))
                        .move(crown + glm::vec3(0, height * 0.06f, height * 0.19f)));
    } else if (kind == "hat") {
        const glm::vec4 red = colour(0xe8393f);
        mesh.append(plain(spike(height * 0.2f, height * 0.5f, crown, {0, 1, -0.7f}, 6), red));
        mesh.append(plain(shapes::torus(height * 0.19f, height * 0.05f, 8, 4), rgb(0xffffff)).move(crown));
        // The ball sits on the hat's tip only while it uses the same direction and the same 0.5
        // length as the spike above; change them together.
        mesh.append(plain(shapes::ellipsoid(glm::vec3(height * 0.07f), 5, 2), rgb(0xffffff))
                        .move(crown + glm::normalize(glm::vec3(0, 1, -0.7f)) * height * 0.5f));
    } else if (kind == "patch" || kind == "bandana") {
        // A strap or a scarf round the brow, tipped back over the head.
        const bool patch = kind == "patch";
        const glm::vec4 cloth = colour(patch ? 0x1c1c24 : 0xd9323a);
        // This undoes `zAt` to find how far along the body the eye lies, so the strap passes over
        // it. An eye at z = 0.6 on a body 2 long gives 0.8.
        const float along = patch ? (eye.z / body_.length + 0.5f) : 0.8f;
        const glm::vec2 round = body_.halfAt(along) * 1.04f;
        // The order matters: the ring is stood upright, stretched to the body's cross-section with
        // 4% to spare, tipped back, and only then moved. Tipping before the stretch would skew it.
        mesh.append(plain(shapes::torus(1, patch ? 0.05f : 0.14f, 10, 3), cloth)
                        .rotate({90, 0, 0})
                        .scale({round.x, round.y, 1})
                        .rotate({patch ? -20.0f : -30.0f, 0, 0})
                        .move({0, patch ? 0 : round.y * 0.1f, body_.zAt(along)}));
        if (patch) {
            mesh.append(plain(shapes::ellipsoid({eyeRadius * 0.35f, eyeRadius * 1.15f, eyeRadius * 1.15f}, 7, 3), cloth)
                            .move(eye + glm::vec3(eyeRadius * 0.45f, 0, 0)));
        } else {
            // The knot follows the scarf's tilt: tipped back by 30 degrees, the top of the ring
            // lies sin 30 = 0.5 of its half height behind its centre.
            const glm::vec3 knot{0, round.y * 0.9f, body_.zAt(along) - round.y * 0.5f};
            mesh.append(plain(spike(height * 0.06f, height * 0.25f, knot, {0.3f, 0.3f, -1}, 3), cloth));
            mesh.append(plain(spike(height * 0.06f, height * 0.22f, knot, {-0.3f, 0.5f, -1}, 3), cloth));
        }
    } else if (kind == "tricorne") {
        // A pirate's hat: a wide black brim turned up, a low crown and a white skull at the front.
        const glm::vec4 felt = colour(0x1c1c24);
        const glm::vec3 base = crown + glm::vec3(0, -height * 0.02f, -height * 0.04f);
        mesh.append(plain(shapes::cone(height * 0.55f, height * 0.12f, 3, height * 0.45f), felt)
                        .rotate({0, 180, 0})
                        .move(base));
        mesh.append(plain(shapes::cone(height * 0.28f, height * 0.3f, 6, height * 0.2f), felt).move(base));
        // At this height the hat's crown is about 0.235 of the body's height in radius, so a ball
        // centred at 0.25 is partly sunk in the felt and bulges out at the front.
        mesh.append(plain(shapes::ellipsoid(glm::vec3(height * 0.07f), 5, 2), rgb(0xf4efe0))
                        .move(base + glm::vec3(0, height * 0.17f, height * 0.25f)));
    } else if (kind == "flower") {
        const glm::vec3 centre = crown + glm::vec3(head.x * 0.4f, 0, -height * 0.05f);
        for (int i = 0; i < 5; ++i) {
            const float angle = tau * float(i) / 5;
            const glm::vec3 out{std::cos(angle), 0.15f, std::sin(angle)};
            mesh.append(
                plain(blob({height * 0.06f, height * 0.09f, height * 0.025f}, centre + out * height * 0.08f, out, 5, 2),
                      colour(0xff8fc8)));
        }
        mesh.append(plain(shapes::ellipsoid(glm::vec3(height * 0.045f), 5, 2), rgb(0xffe14d))
                        .move(centre + glm::vec3(0, height * 0.02f, 0)));
    } else if (kind == "bow") {
        const glm::vec4 pink = colour(0xff5fa2);
        const glm::vec3 knot = crown + glm::vec3(0, height * 0.04f, -height * 0.05f);
        for (const float side : {-1.0f, 1.0f}) {
            // The loops are spikes pointing inwards. They start 0.16 out and are 0.16 long, so
            // their tips meet inside the knot.
            mesh.append(plain(
                spike(height * 0.09f, height * 0.16f, knot + glm::vec3(side * height * 0.16f, 0, 0), {-side, 0, 0}, 4),
                pink));
        }
        mesh.append(plain(shapes::ellipsoid(glm::vec3(height * 0.05f), 5, 2), pink).move(knot));
    } else if (kind == "key") {
        const glm::vec4 brass = colour(0xd9b45a);
        const glm::vec3 base{0, body_.halfAt(0.45f).y * 0.9f, body_.zAt(0.45f)};
        mesh.append(plain(shapes::cone(height * 0.035f, height * 0.22f, 5, height * 0.035f), brass).move(base));
        for (const float side : {-1.0f, 1.0f}) {
            // The two rings stand upright along the body, each set off by its own radius of 0.09,
            // so they meet on the centre line as the key's handle.
            mesh.append(plain(shapes::torus(height * 0.09f, height * 0.03f, 8, 3), brass)
                            .rotate({0, 0, 90})
                            .move(base + glm::vec3(0, height * 0.3f, side * height * 0.09f)));
        }
    } else if (kind == "bolts") {
        const glm::vec4 steel = colour(0xb8c0c8);
        for (int i = 0; i < 4; ++i) {
            const float along = 0.3f + 0.13f * float(i);
            const glm::vec2 half = body_.halfAt(along);
            for (const float side : {-1.0f, 1.0f}) {
                mesh.append(plain(shapes::ellipsoid({height * 0.02f, height * 0.05f, height * 0.05f}, 5, 2), steel)
                                .move({side * half.x, half.y * 0.1f, body_.zAt(along)}));
            }
        }
    } else if (kind == "crystals") {
        const glm::vec4 ice = colour(0xbdf1ff);
        for (int i = 0; i < 5; ++i) {
            const float along = 0.3f + 0.1f * float(i);
            const glm::vec3 base{0, body_.halfAt(along).y * 0.8f, body_.zAt(along)};
            // Sizes alternate between 0.16 and 0.22 of the height, while the sideways lean goes
            // -0.4, 0, 0.4 and round again, so the five do not look like copies.
            const float size = height * (0.16f + 0.06f * float(i % 2));
            mesh.append(plain(spike(size * 0.35f, size, base, {float(i % 3 - 1) * 0.4f, 1, -0.4f}, 5), ice).smooth(0));
        }
        return mesh.edit([&](Vertex& vertex) { vertex.binding = bindingAt(vertex.position.z); });
    } else if (kind == "gem") {
        const glm::vec4 shine = colour(0xff4fa3);
        const glm::vec3 centre = crown + glm::vec3(0, -head.y * 0.1f, height * 0.18f);
        const float size = height * 0.08f;
        // The gem is two spikes base to base, a longer one to the front and a shallow one behind.
        // Both need the same centre, radius and number of sides for their edges to meet.
        mesh.append(plain(spike(size, size * 1.2f, centre, {0, 0, 1}, 5), shine).smooth(0));
        mesh.append(plain(spike(size, size * 0.5f, centre, {0, 0, -1}, 5), shine).smooth(0));
    } else if (kind == "leaves") {
        const glm::vec4 green = colour(0x4fbf4a);
        const std::vector<glm::vec2> leaf{{0, 0}, {0.12f, 0.08f}, {0.3f, 0}, {0.12f, -0.08f}};
        for (int i = 0; i < 3; ++i) {
            const float along = 0.4f + 0.15f * float(i);
            Mesh one = shapes::extrude(leaf, 0.02f).scale(glm::vec3(height * 1.4f));
            // Each leaf is tipped up by 70 degrees first and then turned about the upright axis by
            // -50, 0 or 50, which fans the three out. The move comes last, so the turns pivot on
            // the leaf's foot.
            one.rotate({0, 0, 70})
                .rotate({0, float(i) * 50 - 50, 0})
                .move({0, body_.halfAt(along).y * 0.85f, body_.zAt(along)});
            mesh.append(plain(one, green));
        }
        return mesh.edit([&](Vertex& vertex) { vertex.binding = bindingAt(vertex.position.z); });
    } else {
        line.fail(
            fmt::format("an extra is crown, hat, tricorne, patch, bandana, flower, bow, key, bolts, crystals, gem or "
                        "leaves, not '{}'",
                        kind));
    }
    // The key and the bolts sit on the trunk and so stay with Root. A new kind ends up on Head
    // unless it is named here or returns earlier with its own binding.
    return mesh.bind(kind == "key" || kind == "bolts" ? Root : Head);
}

}  // namespace bake
