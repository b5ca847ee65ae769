/*
 * Makes new clips for a finished model out of the clips it has. The recipe text is first split
 * into clip lines and the rest, so that each half can be parsed on its own; addTo then copies the
 * named source clip for each line, changes its timing and wraps its pose function in one that adds
 * shake and bend.
 */
#include "bake/model/ExtraClips.h"

#include <fmt/format.h>

#include <algorithm>
#include <glm/gtc/constants.hpp>
#include <sstream>

namespace bake {
namespace {

constexpr int leastFinish = 11;
constexpr int mostFinish = 13;

bool startsWithClip(const std::string& row) {
    // The comment is cut off first, so a clip line behind `//` doesn't count as one.
    std::istringstream words(row.substr(0, row.find("//")));
    std::string word;
    return (words >> word) && word == "clip";
}

}  // namespace

std::pair<std::string, std::string> ExtraClips::split(std::string_view text) {
    std::pair<std::string, std::string> parts;
    std::istringstream rows{std::string(text)};
    for (std::string row; std::getline(rows, row);) {
        const bool isClip = startsWithClip(row);
        // Each row leaves an empty one in the other half, which is what keeps the line numbers in
        // step.
        parts.first += (isClip ? "" : row) + "\n";
        parts.second += (isClip ? row : "") + "\n";
    }
    return parts;
}

ExtraClips::ExtraClips(const RecipeLine& clips) : clips_(clips) {}

void ExtraClips::addTo(Model& model) const {
    // A clip joins the model before the next line is read, so a later line may start from it.
    for (const RecipeLine& line : clips_.children()) {
        const Clip clip = made(line, model);
        if (std::ranges::find(model.clips, clip.name, &Clip::name) != model.clips.end()) {
            line.fail(fmt::format("the model has a clip '{}' already", clip.name));
        }
        model.clips.push_back(clip);
    }
    clips_.rejectUnreadKeys();
}

Clip ExtraClips::made(const RecipeLine& line, const Model& model) const {
    const std::string& name = line.value(0);
    const std::string from = line.text("from");
    const auto source = std::ranges::find(model.clips, from, &Clip::name);
    if (source == model.clips.end()) line.fail(fmt::format("the model has no clip '{}' to start from", from));
    Clip clip = *source;
    clip.name = name;
    clip.seconds = line.number("seconds", clip.seconds);
    if (clip.seconds <= 0) line.fail("a clip must last longer than 0 seconds");
    clip.loops = line.text("loops", clip.loops ? "true" : "false") == "true";
    // The action isn't taken over from the source clip: left out it becomes 0, so an Attack or
    // Wrestle line has to give one.
    clip.finishAction = line.whole("action", 0, 0, mostFinish);
    if ((name == "Attack" || name == "Wrestle") && clip.finishAction < leastFinish) {
        line.fail(fmt::format("an eat or bite clip must end with the action {} to {}", leastFinish, mostFinish));
    }

    const float shake = line.number("shake", 0);
    const float bend = line.number("bend", 0);
    std::vector<float> bendShare(model.joints.size(), 0);
    for (size_t joint = 0; joint < model.joints.size(); ++joint) {
        const std::string& joint_name = model.joints[joint].name;
        // Turns add up down a chain of joints: with bend=40 each of three tail joints turns 14
        // degrees, 42 in all at the last, while the head turns 10 the other way.
        if (joint_name.starts_with("Tail")) bendShare[joint] = 0.35f;
        if (joint_name == "Head") bendShare[joint] = -0.25f;
    }
    // The new function replaces the clip's pose and still calls the old one, so it needs its own
    // copy.
    const auto base = clip.pose;
    clip.pose = [base, shake, bend, bendShare](int joint, float phase) {
        JointPose pose = base(joint, phase);
        // Zero at phase 0 and 1, so the clip starts and ends in the source clip's poses.
        const float hump = std::sin(glm::pi<float>() * phase);
        // With shake=14, phase 0.25 gives -1 for the swing and 0.71 for the hump, so the root
        // turns about -9.9 degrees.
        if (joint == 0) pose.degrees.y += shake * std::sin(glm::two_pi<float>() * 3 * phase) * hump;
        pose.degrees.y += bend * bendShare[size_t(joint)] * hump;
        return pose;
    };
    return clip;
}

}  // namespace bake
