/*
 * Builds a fish from FishRecipe and adds parts, skin marks and, if it has a role, seat joints and
 * clips. The constructor first settles which lines hold, swapping in those of the chosen skin,
 * then splits them between FishRecipe and this class and reads the measures that the other methods
 * share. build() keeps a fixed order: parts go into the fish's first mesh, bending must reach the
 * finished geometry and joints, and a role's clips replace the fish's own. Keys are checked last,
 * through read marks that copied lines share.
 */
#include "bake/model/RoleRecipe.h"

#include <fmt/format.h>

#include <algorithm>
#include <glm/gtc/constants.hpp>
#include <set>

#include "bake/model/Colour.h"
#include "bake/model/FishRecipe.h"
#include "bake/model/RoleShapes.h"
#include "bake/model/Shapes.h"

namespace bake {

using namespace roleshapes;

namespace {

/// The joints of a fish recipe, as fractions of the length from the middle, tail to head; they must agree with it.
constexpr std::array<std::pair<JointId, float>, 5> spine{
    {{Tail3, -0.42f}, {Tail2, -0.28f}, {Tail1, -0.12f}, {Root, 0}, {Head, 0.18f}}};

// Lines that start with one of these go to FishRecipe; the rest are handled in this class and end
// in addPart.
const std::set<std::string, std::less<>> fishWords{"body", "palette", "pattern", "tail", "fin",  "jaw",
                                                   "eyes", "outline", "swim",    "bite", "lure", "sword"};
/// A fish recipe paints its body on this share of the skin's width; the rest is white, for vertex colours.
constexpr float paintedShare = 15.0f / 16.0f;
/// A fish with this many teeth or more bares them in its pictures, its jaw open by this share of a bite.
constexpr int toothyTeeth = 3;
constexpr float grinShare = 0.6f;

/// Goes up to 1 by `peak` and back to 0 by `shut`.
float snap(float phase, float peak, float shut) {
    // With peak 0.4 and shut 0.8, phase 0.2 gives 0.5, 0.4 gives 1, 0.6 gives 0.5 and everything
    // from 0.8 on gives 0. `peak` must be above 0 and below `shut`, as smoothstep has no defined
    // result for equal edges.
    return phase < peak ? glm::smoothstep(0.0f, peak, phase) : 1 - glm::smoothstep(peak, shut, phase);
}

}  // namespace

// The floor keeps the radius above 0 where the profile tapers to nothing.
float RoleRecipe::Body::radiusAt(float along) const {
    return std::max(shapes::curveAt(profile, along), 0.02f);
}

// Gives the numbers in the order of the file, or none for a recipe without skins. Skin 1 has to be
// listed first, but later numbers may leave gaps: 1, 3 passes while 2, 1 fails.
std::vector<int> RoleRecipe::skins(const RecipeLine& recipe) {
    std::vector<int> numbers;
    for (const RecipeLine& line : recipe.children()) {
        if (line.word() != "skin") continue;
        const int number = int(line.toNumber(line.value(0)));
        // The number is read as a float and compared with its whole part, so `skin 2.5` fails
        // instead of passing for skin 2.
        if (number < 1 || float(number) != line.toNumber(line.value(0))) line.fail("a skin is numbered from 1");
        if (std::ranges::find(numbers, number) != numbers.end()) line.fail(fmt::format("skin {} comes twice", number));
        numbers.push_back(number);
    }
    if (!numbers.empty() && numbers.front() != 1) recipe.fail("the skins start at 1");
    return numbers;
}

RoleRecipe::RoleRecipe(const RecipeLine& recipe, int skin) : recipe_(recipe) {
    const RecipeLine* chosen = nullptr;
    for (const RecipeLine& line : recipe.children()) {
        if (line.word() == "skin" && int(line.toNumber(line.value(0))) == skin) chosen = &line;
    }
    // Skin 0 stands for the recipe without a skin; another number must be found among its lines.
    if (skin != 0 && !chosen) recipe.fail(fmt::format("there is no skin {}", skin));

    std::vector<RecipeLine> lines;
    for (const RecipeLine& line : recipe.children()) {
        if (line.word() == "skin") continue;
        // A line gives way when the skin has a line of the same word or names that word after
        // `drop`. This works by word, not line by line: over a base of body, fin, fin and crest, a
        // skin with one `fin` and `drop crest` leaves body and the skin's own fin.
        const bool replaced = chosen && std::ranges::any_of(chosen->children(), [&](const RecipeLine& change) {
                                  if (change.word() != "drop") return change.word() == line.word();
                                  for (size_t i = 0; i < change.valueCount(); ++i) {
                                      if (change.value(i) == line.word()) return true;
                                  }
                                  return false;
                              });
        if (!replaced) lines.push_back(line);
    }
    if (chosen) {
        // The skin's lines come after the kept ones, whatever place the replaced lines had.
        std::ranges::copy_if(chosen->children(), std::back_inserter(lines),
                             [](const RecipeLine& line) { return line.word() != "drop"; });
    }
    for (RecipeLine& line : lines) (fishWords.contains(line.word()) ? fishLines_ : ownLines_).push_back(line);
    // From here on the recipe holds only the settled lines, so the key check in build() passes
    // over skins that were not chosen. Its lines share their read marks with the copies in
    // `fishLines_` and `ownLines_`, so reading those counts here.
    recipe_ = recipe.withChildren(lines);

    // FishRecipe is given these lines as well and reads them for itself; the measures are kept
    // here because the seats, the eyes, the bend and the clips depend on them.
    for (const RecipeLine& line : fishLines_) {
        if (line.word() == "body") {
            body_.length = line.number("length", body_.length);
            body_.height = line.number("height", body_.height);
            body_.width = line.number("width", body_.width);
            if (line.has("profile")) body_.profile = line.toNumbers(line.text("profile"));
        } else if (line.word() == "palette") {
            fin_ = line.colour("fin", rgb(0xff5a5a));
            eye_ = line.colour("eye", rgb(0xffffff));
        } else if (line.word() == "outline") {
            outline_ = line.number("width", outline_);
        } else if (line.word() == "swim") {
            swimSeconds_ = line.number("seconds", swimSeconds_);
            sway_ = line.number("sway", sway_);
        } else if (line.word() == "jaw") {
            jawOpen_ = line.number("open", jawOpen_);
            teeth_ = int(line.number("teeth", 0));
        }
    }
    for (const RecipeLine& line : ownLines_) {
        if (line.word() == "role") {
            isRole_ = true;
            attackSeconds_ = line.number("attack", attackSeconds_);
            wrestleSeconds_ = line.number("wrestle", wrestleSeconds_);
            turnSeconds_ = line.number("turn", turnSeconds_);
            const std::string kick = line.text("kick", "side");
            if (kick != "side" && kick != "up") line.fail(fmt::format("a fish kicks side or up, not '{}'", kick));
            kicksUp_ = kick == "up";
            // Testing the shortest of the three is enough to cover them all.
            if (std::min({attackSeconds_, wrestleSeconds_, turnSeconds_}) <= 0)
                line.fail("clips must last longer than 0 seconds");
        } else if (line.word() == "card") {
            cardTurn_ = glm::vec2(line.number("yaw", 74), line.number("pitch", 26));
        } else if (line.word() == "wings") {
            flap_ = line.number("flap", flap_);
        }
    }
    // This needs a loop of its own, since a `wings` line may stand above the `role` line that
    // permits it.
    for (const RecipeLine& line : ownLines_) {
        if (line.word() == "wings" && !isRole_) line.fail("wings need a role, whose joints flap them");
    }
}

// Shares a point between the two spine joints it lies between, going by its z alone. At length 1,
// z=-0.2 lies halfway from Tail2 (-0.28) to Tail1 (-0.12), so the share is 0.08/0.16 = 0.5. Points
// beyond either end follow the end joint alone. The search relies on `spine` running from tail to
// head.
Binding RoleRecipe::bindingAt(float z) const {
    const float place = z / body_.length;
    if (place <= spine.front().second) return {spine.front().first};
    for (size_t i = 1; i < spine.size(); ++i) {
        const auto [lowJoint, low] = spine[i - 1];
        const auto [highJoint, high] = spine[i];
        if (place <= high) return {lowJoint, highJoint, (place - low) / (high - low)};
    }
    return {Head};
}

glm::vec3 RoleRecipe::eyeAt() const {
    float along = 0.78f, height = 0.15f;
    for (const RecipeLine& line : fishLines_) {
        if (line.word() != "eyes") continue;
        // The clamp keeps the eye on the front half of the body and short of the nose tip.
        along = std::clamp(line.number("at", along), 0.5f, 0.95f);
        height = line.number("height", height);
    }
    height *= body_.height;
    const glm::vec2 half = body_.halfAt(along);
    // Solves the ellipse of the body's cross-section for the x at this height: with half sizes 0.2
    // and 0.5 and height 0.3, x is 0.2 * sqrt(1 - 0.36) = 0.16. An eye set higher than the body is
    // there would give the root of a negative number, so the max puts it on the middle line
    // instead.
    const float onSurface = half.x * std::sqrt(std::max(0.0f, 1 - glm::pow(height / half.y, 2.0f)));
    // Nine tenths of the way out sinks the eye a little into the skin. The point is for the side
    // of positive x.
    return {onSurface * 0.9f, height, body_.zAt(along)};
}

float RoleRecipe::eyeSize() const {
    float size = 0.16f;
    for (const RecipeLine& line : fishLines_) {
        if (line.word() == "eyes") size = line.number("size", size);
    }
    return size * body_.height;
}

Model RoleRecipe::build() const {
    // The plain fish comes first, because the parts and marks below need its first primitive and
    // the seats hang from its joints.
    Model model = FishRecipe(recipe_.withChildren(fishLines_)).build();
    if (isRole_) addSeats(model);
    for (const RecipeLine& line : ownLines_) addPart(model, line);
    // Bending waits for a second pass so that parts listed below the `bend` line are curled along
    // with the body. The seats are in place by now and move too.
    for (const RecipeLine& line : ownLines_) {
        if (line.word() == "bend") bendBody(model, line);
    }
    if (isRole_) addClips(model);
    // Comes after the last step that reads a key; any earlier, and good keys would be reported as
    // unknown.
    recipe_.rejectUnreadKeys();
    return model;
}

// Works on a copy that has a single unmoving clip, and leaves the given model as it was. With the
// jaw opening 30 degrees and 5 teeth the picture shows it 18 degrees open; with 2 teeth it stays
// shut.
Model RoleRecipe::pictured(const Model& model) const {
    const float open = teeth_ >= toothyTeeth ? jawOpen_ * grinShare : 0;
    Model posing = model;
    posing.clips = {{.name = "Picture", .pose = [open](int joint, float) {
                         JointPose pose;
                         if (joint == Jaw) pose.degrees.x = open;
                         return pose;
                     }}};
    return posing.posed("Picture", 0);
}

// Places the joints in the space of the whole model, not relative to their parents, which is what
// lets bendBody move them by the same rule as the vertices. addClips knows FinL and FinR by joint
// number, so changing the order of these calls can set the wrong joints flapping.
void RoleRecipe::addSeats(Model& model) const {
    const float length = body_.length;
    const auto top = [&](float along) { return body_.halfAt(along).y; };
    model.addJoint("FinL", Root, {body_.halfAt(0.55f).x * 0.9f, 0, 0});
    model.addJoint("FinR", Root, {-body_.halfAt(0.55f).x * 0.9f, 0, 0});
    model.addJoint("HeadSeat", Head, {0, top(0.72f), body_.zAt(0.72f)});
    model.addJoint("PendantSeat", Head, {0, -top(0.66f), body_.zAt(0.66f)});
    model.addJoint("Harpoon1", Root, {0, top(0.55f), body_.zAt(0.55f)});
    model.addJoint("Harpoon2", Root, {body_.halfAt(0.45f).x, 0, body_.zAt(0.45f)});
    // Hangs from Tail1, unlike the two before it, so what it carries swings with the tail.
    model.addJoint("Harpoon3", Tail1, {0, top(0.3f), body_.zAt(0.3f)});
    model.addJoint("Mouth", Head, {0, -body_.height * 0.12f, length * 0.5f});
}

void RoleRecipe::addPart(Model& model, const RecipeLine& line) const {
    const std::string& word = line.word();
    // Parts are appended to the fish's first mesh, and marks are painted on that same primitive's
    // texture.
    Mesh& mesh = model.primitives.front().mesh;
    const auto add = [&](Mesh part) { mesh.append(part.outline(outline_)); };
    // These lines add no mesh: the constructor has read `role` and `card`, and build() handles
    // `bend` after the parts.
    if (word == "role" || word == "bend" || word == "card") return;
    if (word == "marks") return paintMarks(model.primitives.front().material.texture, line);
    if (word == "bill") return add(bill(line));
    if (word == "snout") return add(snout(line));
    if (word == "hammer") return add(hammer(line));
    if (word == "wings") return add(wings(line));
    if (word == "spikes") return add(spikes(line));
    if (word == "crest") return add(crest(line));
    if (word == "horns") return add(horns(line));
    if (word == "tentacles") return add(tentacles(line));
    // Thin parts take a thin line of ink, or the ink is all that shows of them.
    if (word == "whiskers") return mesh.append(whiskers(line).outline(outline_ * 0.35f)), void();
    if (word == "frills") return add(frills(line));
    if (word == "flukes") return add(flukes(line));
    if (word == "plates") return add(plates(line));
    if (word == "shell") return add(shell(line));
    if (word == "brows") return add(brows(line));
    if (word == "extra") return add(extra(line));
    // A misspelt fish word ends here too, since what is not in `fishWords` counts as a part. So
    // does a `drop` outside a skin.
    line.fail(fmt::format("unknown part '{}'", word));
}

// Chooses a test for the kind of mark and then runs it over the painted pixels. An unknown kind
// fails before a pixel is touched. The colour replaces what was there without blending, so later
// marks cover earlier ones.
void RoleRecipe::paintMarks(Bitmap& skin, const RecipeLine& line) const {
    const std::string& kind = line.value(0);
    const glm::vec4 colour = line.colour("colour", rgb(0xffffff));
    const int count = line.whole("count", 4, 1, 24);
    const float width = line.number("width", 0.05f);
    // On a skin 256 pixels wide this is 240; the 16 columns to the right stay white for parts
    // coloured by their vertices.
    const int columns = int(float(skin.size().x) * paintedShare);
    // around: 0 under the belly, 0.25 the right side, 0.5 the back; along: 0 the tail, 1 the nose.
    std::function<bool(float around, float along)> marked;
    if (kind == "band") {
        marked = [=](float around, float along) {
            // The distance to the nearer flank makes one test serve both sides. Width 0.05 marks
            // 0.2 to 0.3 and 0.7 to 0.8, so the band is twice as wide as the number.
            const float side = std::min(std::abs(around - 0.25f), std::abs(around - 0.75f));
            return side < width && along > 0.1f && along < 0.85f;
        };
    } else if (kind == "checks") {
        marked = [=](float around, float along) {
            const float cells = float(count) * 2;
            // Shifts every other row by half a cell: row 1 moves by 0.5, while row 2 moves by a
            // whole cell, which fract drops. Count 4 gives 8 rows of 16 cells.
            const glm::vec2 cell = glm::fract(glm::vec2(around * cells * 2, along * cells) +
                                              glm::vec2(0.5f * std::floor(along * cells), 0));
            // Keeps a thin ring about a point near the cell's edge; the cell cuts it to an arc,
            // and the shifted rows make the arcs overlap like scales.
            return glm::length(cell - glm::vec2(0.5f, 0.15f)) < 0.55f &&
                   glm::length(cell - glm::vec2(0.5f, 0.15f)) > 0.4f;
        };
    } else if (kind == "cracks") {
        marked = [=](float around, float along) {
            for (int i = 0; i < count; ++i) {
                const float centre = (float(i) + 0.5f) / float(count);
                // A triangle wave between 0 and 0.06 with six teeth along the body. The 0.37 per
                // crack shifts each one, so that neighbours do not zigzag in step.
                const float zig = std::abs(fraction(along * 6 + float(i) * 0.37f) * 2 - 1) * 0.06f;
                if (std::abs(around - centre - zig) < width * 0.5f && along > 0.12f && along < 0.9f) return true;
            }
            return false;
        };
    } else if (kind == "stars") {
        marked = [=](float around, float along) {
            for (int i = 0; i < count * 3; ++i) {
                // Stepping by irrational-looking fractions and keeping only the part after the
                // point scatters the centres without a random generator, so each bake gives the
                // same stars. They stay between 0.15 and 0.85 along the body.
                const glm::vec2 centre{fraction(float(i) * 0.618f + 0.1f), 0.15f + 0.7f * fraction(float(i) * 0.4142f)};
                const glm::vec2 off = (glm::vec2(around, along) - centre) * glm::vec2(2.2f, 1);
                // The sum of the two distances draws a diamond. At width 0.05 it reaches 0.025
                // along the body but, after the factor 2.2, only about 0.011 around it.
                if (std::abs(off.x) + std::abs(off.y) < width * 0.5f || glm::length(off) < width * 0.25f) return true;
            }
            return false;
        };
    } else if (kind == "ribs") {
        marked = [=](float around, float along) {
            // Ribs begin a little off the back and end short of the belly, on both flanks at once.
            // The `spine` below is the stripe down the back and hides the joint table of that
            // name.
            const bool onSide = std::abs(around - 0.5f) > 0.12f && std::abs(around - 0.5f) < 0.4f;
            const bool spine = std::abs(around - 0.5f) < width * 0.6f && along > 0.12f && along < 0.8f;
            bool rib = false;
            // Count 4 puts the ribs at 0.3, 0.4, 0.5 and 0.6 along the body; 0.7 is never reached.
            for (int i = 0; i < count; ++i)
                rib |= std::abs(along - (0.3f + 0.4f * float(i) / float(count))) < width * 0.4f;
            return spine || (onSide && rib);
        };
    } else if (kind == "saddles") {
        marked = [=](float around, float along) {
            for (int i = 0; i < count; ++i) {
                const float centre = 0.22f + 0.6f * (float(i) + 0.5f) / float(count);
                // Scales the distance so that the saddle's edge lies at length 1. It is an ellipse
                // across the back, from 0.22 to 0.78 around, and at width 0.05 it reaches 0.06 to
                // either side along the body.
                const glm::vec2 off{(around - 0.5f) / 0.28f, (along - centre) / (width * 1.2f)};
                if (glm::length(off) < 1) return true;
            }
            return false;
        };
    } else if (kind == "swirl") {
        // The factor for `around` must stay a whole number: it makes 0 and 1 give the same
        // fraction, so the stripes meet where the skin closes under the belly. The 0.35 is the
        // share of the skin that is coloured.
        marked = [=](float around, float along) { return fraction(around * 2 + along * float(count)) < 0.35f; };
    } else {
        line.fail(fmt::format("marks are band, checks, cracks, stars, ribs, saddles or swirl, not '{}'", kind));
    }
    for (int y = 0; y < skin.size().y; ++y) {
        for (int x = 0; x < columns; ++x) {
            // Dividing by one less than the size makes the first and last pixels exactly 0 and 1,
            // so the marks span the whole body.
            if (marked(float(x) / float(columns - 1), float(y) / float(skin.size().y - 1))) skin.at(x, y) = colour;
        }
    }
}

void RoleRecipe::bendBody(Model& model, const RecipeLine& line) const {
    const float tail = glm::radians(line.number("tail", 30));
    const float nose = glm::radians(line.number("nose", 0));
    const float half = body_.length / 2;
    // The spine curls along an arc whose slope grows towards each end, to `tail` and `nose` degrees (down, or up
    // when negative); past the ends (a snout, a tail fin) it runs on straight. Each slice of the body turns with
    // the spine, so a strong curl keeps its thickness, as a seahorse's tail.
    const auto slope = [&](float z) {
        const float place = std::clamp(z / half, -1.0f, 1.0f);
        // Squaring keeps the middle nearly straight: with tail=30, halfway to the tail the slope
        // is only 7.5 degrees. Both ends give 0 at the middle, so the two halves join without a
        // kink.
        return place < 0 ? tail * place * place : -nose * place * place;
    };
    // Walks from the middle to `z` in 24 short steps, each taking the slope at its own midpoint.
    // Steps are negative towards the tail, which is why a positive slope there leads down. At z=0
    // the point stays put.
    const auto spineAt = [&](float z) {
        constexpr int steps = 24;
        glm::vec2 point{0};  // (z, y)
        for (int i = 0; i < steps; ++i) {
            const float angle = slope(z * (float(i) + 0.5f) / float(steps));
            point += glm::vec2(std::cos(angle), std::sin(angle)) * (z / float(steps));
        }
        return point;
    };
    // Standing tips the curled fish nose up about its middle, as a seahorse holds itself or a jelly's bell rises.
    const glm::quat stand = glm::angleAxis(glm::radians(-line.number("stand", 0)), glm::vec3(1, 0, 0));
    const auto turnAt = [&](float z) { return stand * glm::angleAxis(-slope(z), glm::vec3(1, 0, 0)); };
    const auto place = [&](glm::vec3 at) {
        const glm::vec2 spine = spineAt(at.z);
        const float angle = slope(at.z);
        // Sets the height off at right angles to the spine, which is the same turn that turnAt
        // gives the normals; change one and the shading no longer fits the shape.
        return stand * glm::vec3(at.x, spine.y + at.y * std::cos(angle), spine.x - at.y * std::sin(angle));
    };
    for (Primitive& primitive : model.primitives) {
        primitive.mesh.edit([&](Vertex& vertex) {
            // Taken before the position is overwritten, since the slope depends on the unbent z.
            const glm::quat turn = turnAt(vertex.position.z);
            vertex.position = place(vertex.position);
            vertex.normal = turn * vertex.normal;
            vertex.ink = turn * vertex.ink;
        });
    }
    // The joints follow the same curve, or the bent body would turn about points outside itself.
    for (Joint& joint : model.joints) joint.position = place(joint.position);
}

void RoleRecipe::addClips(Model& model) const {
    // The clips' functions capture these local copies, so they do not reach back into this object
    // after the model is built.
    const float sway = sway_, flap = flap_, open = jawOpen_, lunge = body_.length * 0.1f;
    const bool up = kicksUp_;
    // Swings the body up and down about x instead of from side to side about y. Only the swimming
    // motion goes through this.
    const auto turn = [up](float degrees) { return up ? glm::vec3(-degrees, 0, 0) : glm::vec3(0, degrees, 0); };
    // Each tail joint lags 0.9 radians behind the one before and swings wider, so a wave runs down
    // to the tail tip. With sway=20, Tail3 swings 18 degrees in Swim and 6.3 in Idle. The sines
    // return to their start after one phase, so the loop has no seam.
    const auto swim = [=](float amount) {
        return [=](int joint, float phase) {
            const auto wave = [&](float lag) { return std::sin(tau * phase - lag); };
            JointPose pose;
            switch (joint) {
                case Root: pose.degrees = turn(sway * amount * 0.12f * wave(-0.6f)); break;
                case Head: pose.degrees = turn(-sway * amount * 0.1f * wave(0)); break;
                case Tail1: pose.degrees = turn(sway * amount * 0.35f * wave(0.9f)); break;
                case Tail2: pose.degrees = turn(sway * amount * 0.6f * wave(1.8f)); break;
                case Tail3: pose.degrees = turn(sway * amount * 0.9f * wave(2.7f)); break;
                case FinL: pose.degrees.z = flap * amount * wave(0.3f); break;
                // The opposite sign mirrors the other fin, so both rise and fall together.
                case FinR: pose.degrees.z = -flap * amount * wave(0.3f); break;
                default: break;
            }
            return pose;
        };
    };
    // Drops the clips that FishRecipe made, so that the ones below are the model's only clips.
    model.clips.clear();
    model.clips.push_back({.name = "Swim", .seconds = swimSeconds_, .steps = 16, .pose = swim(1)});
    model.clips.push_back({.name = "Idle", .seconds = swimSeconds_ * 2, .steps = 16, .pose = swim(0.35f)});

    // Eating is one wide gulp with a lunge. The match camera looks straight down, so the bite must read from above
    // as well as side on: the tail cocks and snaps the body forward, the head swells wide, and the jaw drops, spreads
    // and juts out. The mouth is shut again well before the end.
    model.clips.push_back({.name = "Attack",
                           .seconds = attackSeconds_,
                           .steps = 12,
                           .pose =
                               [=](int joint, float phase) {
                                   // The wind-up peaks at 0.2 and the gulp at 0.4, which makes the
                                   // tail whip across: Tail3 stands at about -34 + 11 = -23
                                   // degrees at the first and about -3.5 + 22 = 18.5 at the
                                   // second. Both are back at 0 by 0.8, so the clip ends in the
                                   // rest pose.
                                   const float gulp = snap(phase, 0.4f, 0.8f);
                                   const float cock = snap(phase, 0.2f, 0.45f);
                                   JointPose pose;
                                   switch (joint) {
                                       case Jaw:
                                           // Opens wider than the recipe's `open`: 30 becomes 39
                                           // degrees at the peak.
                                           pose.degrees.x = open * 1.3f * gulp;
                                           pose.scale = {1 + 0.45f * gulp, 1, 1 + 0.25f * gulp};
                                           pose.offset.z = lunge * 0.3f * gulp;
                                           break;
                                       case Head:
                                           pose.scale = {1 + 0.3f * gulp, 1 + 0.1f * gulp, 1 + 0.12f * gulp};
                                           break;
                                       case Root:
                                           // `lunge` is a tenth of the body's length, so the fish
                                           // darts forward by 0.16 of its length.
                                           pose.offset.z = lunge * 1.6f * gulp;
                                           pose.degrees.y = 10 * cock;
                                           break;
                                       case Tail1: pose.degrees.y = -22 * cock + 10 * gulp; break;
                                       case Tail2: pose.degrees.y = -30 * cock + 16 * gulp; break;
                                       case Tail3: pose.degrees.y = -34 * cock + 22 * gulp; break;
                                       default: break;
                                   }
                                   return pose;
                               },
                           .finishAction = eatAction,
                           .loops = false});
    // Biting darts in, grips with the jaw spread wide and shakes the head from side to side.
    model.clips.push_back({.name = "Wrestle",
                           .seconds = wrestleSeconds_,
                           .steps = 16,
                           .pose =
                               [=](int joint, float phase) {
                                   const float grip = snap(phase, 0.15f, 0.95f);
                                   const float dart = snap(phase, 0.12f, 0.5f);
                                   // Two full swings under a half sine, which makes the shaking
                                   // start and end at rest and grow strongest in the middle. The
                                   // extremes are about 0.38, -0.92, 0.92 and -0.38, so the head
                                   // turns some 26 degrees at most.
                                   const float shake = std::sin(tau * 2 * phase) * std::sin(glm::pi<float>() * phase);
                                   JointPose pose;
                                   switch (joint) {
                                       case Jaw:
                                           pose.degrees.x = open * grip;
                                           pose.scale = {1 + 0.35f * grip, 1, 1 + 0.2f * grip};
                                           break;
                                       case Head:
                                           pose.degrees = {0, 28 * shake, 0};
                                           pose.scale = {1 + 0.22f * grip, 1, 1 + 0.08f * grip};
                                           break;
                                       case Root:
                                           // The root turns against the head, so the shake reads
                                           // as a struggle of the whole body and not a swing of
                                           // the fish.
                                           pose.degrees = {0, -10 * shake, 10 * shake};
                                           pose.offset.z = lunge * dart;
                                           break;
                                       case Tail1: pose.degrees = {0, 14 * shake, 0}; break;
                                       case Tail2: pose.degrees = {0, 20 * shake, 0}; break;
                                       case Tail3: pose.degrees = {0, 26 * shake, 0}; break;
                                       default: break;
                                   }
                                   return pose;
                               },
                           .finishAction = biteAction,
                           .loops = false});
    // A quick turn curls the body and flicks the tail out and back.
    model.clips.push_back({.name = "Turn",
                           .seconds = turnSeconds_,
                           .steps = 12,
                           .pose =
                               [=](int joint, float phase) {
                                   // Rises from 0 to 1 at mid clip and falls back, so the body is
                                   // straight at both ends.
                                   const float curl = std::sin(glm::pi<float>() * phase);
                                   JointPose pose;
                                   switch (joint) {
                                       case Root: pose.degrees.y = 8 * curl; break;
                                       case Head: pose.degrees.y = -12 * curl; break;
                                       case Tail1: pose.degrees.y = 15 * curl; break;
                                       case Tail2: pose.degrees.y = 22 * curl; break;
                                       case Tail3: pose.degrees.y = 28 * curl; break;
                                       case FinL: pose.degrees.z = flap * curl; break;
                                       case FinR: pose.degrees.z = -flap * curl; break;
                                       default: break;
                                   }
                                   return pose;
                               },
                           .loops = false});
}

}  // namespace bake
