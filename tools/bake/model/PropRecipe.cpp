/*
 * Turns a prop recipe into a model in two passes. The constructor takes in the settings that hold
 * for the whole prop (ink width, motion, seats) and fails on unknown words; build() then makes the
 * parts, so an outline or motion line may stand below the parts it affects. Unread keys are
 * rejected at the very end, once both passes have marked what they read. The recipe is held by
 * reference and must outlive the object.
 */
#include "bake/model/PropRecipe.h"

#include <fmt/format.h>

#include <glm/gtc/constants.hpp>

#include "bake/model/PropParts.h"

namespace bake {
namespace {

// These are joint numbers, so they must keep step with addMotion, which adds Root first and Tail
// second.
enum JointId { Root, Tail };

}  // namespace

bool PropRecipe::describes(const RecipeLine& recipe) {
    return !recipe.children().empty() && props::isPart(recipe.children().front().word());
}

PropRecipe::PropRecipe(const RecipeLine& recipe) : recipe_(recipe) {
    for (const RecipeLine& line : recipe.children()) {
        if (line.word() == "outline") {
            ink_ = line.number("width", ink_);
            if (ink_ < 0) line.fail("an outline's width must not be below 0");
        } else if (line.word() == "motion") {
            if (motionLine_) line.fail("a prop moves in one way only");
            motionLine_ = &line;
            motion_ = {line.text("name", "Swim"), line.number("seconds", 1), line.number("sway", 0),
                       line.number("bob", 0),     line.number("pulse", 0),   line.number("wag", 0),
                       line.number("spin", 0)};
            if (motion_.seconds <= 0) line.fail("a motion must last longer than 0 seconds");
        } else if (line.word() == "seats") {
            if (seatsLine_) line.fail("a prop has one row of seats");
            seatsLine_ = &line;
            // Two joints are held back for Root and Tail, whether or not the prop has a motion.
            const int count = line.whole("count", 1, 1, int(Model::mostJoints) - 2);
            const glm::vec3 from = line.vec3("from", glm::vec3(0));
            const glm::vec3 to = line.vec3("to", from);
            const std::string name = line.text("name");
            if (name.empty()) line.fail("seats need a 'name'");
            for (int i = 0; i < count; ++i) {
                // A lone seat stands at `from`, which also avoids dividing by 0. Five seats from
                // z=-1 to z=0.5 lie 0.375 apart: -1, -0.625, -0.25, 0.125 and 0.5.
                const float along = count == 1 ? 0 : float(i) / float(count - 1);
                seats_.push_back({fmt::format("{}{}", name, i + 1), glm::mix(from, to, along)});
            }
        } else if (!props::isPart(line.word())) {
            line.fail(fmt::format("unknown part '{}'", line.word()));
        }
    }
}

Mesh PropRecipe::part(const RecipeLine& line) const {
    Mesh mesh = props::build(line);
    // The order matters: the part is sized and turned about its own origin before it is placed, so
    // `at` is neither stretched nor swung round.
    mesh.scale(line.vec3("scale", glm::vec3(1)))
        .rotate(line.vec3("turn", glm::vec3(0)))
        .move(line.vec3("at", glm::vec3(0)));
    if (line.text("facets", "false") == "true") mesh.smooth(0);
    if (line.has("colour")) mesh.paint(line.colour("colour", glm::vec4(1)));
    const bool wags = line.text("wag", "false") == "true";
    if (wags && !motionLine_) line.fail("only a prop with a motion can wag");
    mesh.bind(wags ? Tail : Root);
    const float ink = line.number("ink", ink_);
    if (ink < 0) line.fail("'ink' must not be below 0");
    if (ink > 0 && line.text("glow", "false") != "true") mesh.outline(ink);
    return mesh;
}

Model PropRecipe::build() const {
    Mesh solid, glowing;
    for (const RecipeLine& line : recipe_.children()) {
        if (!props::isPart(line.word())) continue;
        (line.text("glow", "false") == "true" ? glowing : solid).append(part(line));
    }
    Model model;
    model.primitives.push_back({std::move(solid), {}});
    if (!glowing.triangles.empty()) model.primitives.push_back({std::move(glowing), {.unlit = true, .look = "glow"}});
    if (motionLine_) addMotion(model);
    if (!seats_.empty() && model.joints.empty()) model.addJoint("Root", -1, {0, 0, 0});
    for (const auto& [name, at] : seats_) model.addJoint(name, Root, at);
    recipe_.rejectUnreadKeys();
    return model;
}

void PropRecipe::addMotion(Model& model) const {
    model.addJoint("Root", -1, {0, 0, 0});
    model.addJoint("Tail", Root, {0, 0, 0});
    // The clip's function keeps its own copy of the numbers, so the model does not depend on this
    // object staying alive.
    const Motion motion = motion_;
    model.clips.push_back(
        {.name = motion.name, .seconds = motion.seconds, .steps = 16, .pose = [motion](int joint, float phase) {
             const float wave = std::sin(glm::two_pi<float>() * phase);
             JointPose pose;
             if (joint == Root) {
                 // `spin` grows with the phase instead of swinging back, so the loop closes
                 // without a jump only at multiples of 360 degrees.
                 pose.degrees.y = motion.sway * wave + motion.spin * phase;
                 pose.offset.y = motion.bob * std::cos(glm::two_pi<float>() * phase);
                 // Height shrinks as the width grows: with pulse=0.05, a quarter of the way
                 // through, the scale is 1.05 across and 0.95 in height.
                 pose.scale = glm::vec3(1 + motion.pulse * wave, 1 - motion.pulse * wave, 1 + motion.pulse * wave);
             } else {
                 pose.degrees.y = motion.wag * std::sin(glm::two_pi<float>() * phase - 1.2f);
             }
             return pose;
         }});
}

}  // namespace bake
