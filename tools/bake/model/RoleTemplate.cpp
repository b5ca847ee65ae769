#include "bake/model/RoleTemplate.h"

#include <fmt/format.h>

#include <algorithm>

namespace bake {
namespace {

/// Boss ids sit above every fish's, from 1000, as the roles expect of a look that is no fish of the collection.
constexpr int carnivalBossId = 1000;
constexpr int harpoonBossId = 1001;

const char* const harpoonSeat = "Harpoon1";

std::string jointAt(const Joint& joint) {
    return fmt::format("{:g},{:g},{:g}", joint.position.x, joint.position.y, joint.position.z);
}

/// The shared shape of every role: the model view on top, the body with its seats, the trail at the tail. `gear`
/// joins the body's children; `views` the model view's extra fields.
std::string role(const std::string& name, const std::string& modelPath, int roleId, const Model& model,
                 const std::string& views, const std::string& gear) {
    std::string skeletons;
    std::string joints;
    std::string tail = "0,0,-1";
    for (const Joint& joint : model.joints) {
        const std::string at = jointAt(joint);
        if (joint.name == "Tail3") tail = at;
        skeletons += (skeletons.empty() ? "" : " ") + ("Body/" + joint.name);
        joints += fmt::format("<Node name=\"{}\" at=\"{}\"/>\n", joint.name, at);
    }
    const bool hasMouth = std::ranges::any_of(model.joints, [](const Joint& joint) { return joint.name == "Mouth"; });
    return fmt::format(
        "<Node name=\"Role_{0}\">\n"
        "<Add component=\"RoleBase\" curRoleId=\"{1}\" curUseHeadId=\"{1}\" roleModel=\"Body\" shaderFlash=\"Body\" "
        "animators=\"Body\" actionEvents=\"Body\"{2} myDefaultTrailing=\"Trailing\" myTrailingBase=\"TrailingBase\" "
        "skeletons=\"{3}\"{7}/>\n"
        "<Node name=\"Body\">\n"
        "<Add component=\"Model\" model=\"{6}\" shadow=\"1\"/>\n"
        "<Add component=\"Animator\" state=\"Swim\"/>\n"
        "<Add component=\"ActionEvent\"/>\n"
        "{4}{8}</Node>\n"
        "<Node name=\"TrailingBase\" at=\"{5}\"/>\n"
        "<Node name=\"Trailing\" at=\"{5}\" active=\"false\">\n"
        "<Add component=\"Trail\" time=\"0.35\" width=\"0.35\" color=\"#e8fbffa0\"/>\n"
        "</Node>\n"
        "</Node>\n",
        name, roleId, hasMouth ? " mouth=\"Body/Mouth\"" : "", skeletons, joints, tail, modelPath, views, gear);
}

/// Where the harpoon lies on a fish: along its back at the harpoon seat, its point forward.
std::string seatOf(const Model& model) {
    const auto seat = std::ranges::find(model.joints, harpoonSeat, &Joint::name);
    return seat == model.joints.end() ? "0,0,0" : jointAt(*seat);
}

}  // namespace

std::string roleTemplate(const std::string& look, int fishId, const Model& model) {
    // The harpoon gear: a mount per harpoon level, all on the seat, and five trophies strung along the shaft.
    const std::string gear = fmt::format(
        "<Node name=\"HarpoonGear\" at=\"{0}\" component=\"HarpoonBase\" HarpoonFirst=\"First\" "
        "HarpoonSecond=\"Second\" HarpoonThird=\"Third\" FishHeadTs=\"FishHeads\" "
        "FishHeadPositions=\"0,0.05,-0.95 0,0.05,-0.55 0,0.05,-0.15 0,0.05,0.25 0,0.05,0.65\" active=\"false\">\n"
        "<Node name=\"First\"/>\n<Node name=\"Second\"/>\n<Node name=\"Third\"/>\n<Node name=\"FishHeads\"/>\n"
        "</Node>\n",
        seatOf(model));
    return role(look, "Fish/" + look, fishId, model, " myHarpoonBase=\"Body/HarpoonGear\"", gear);
}

std::optional<BossRole> bossRoleOf(const std::string& recipe) {
    if (recipe == "Creatures/CarnivalBoss") return BossRole{"Boss", carnivalBossId, {}};
    if (recipe == "Creatures/HarpoonBoss") return BossRole{"Horn_Boss", harpoonBossId, "Harpoons/Harpoon_1_1"};
    return {};
}

std::string bossRoleTemplate(const BossRole& boss, const std::string& modelPath, const Model& model) {
    if (!boss.harpoon) return role(boss.name, modelPath, boss.roleId, model, "", "");
    const std::string at = seatOf(model);
    // The boss's one harpoon is part of its template, the first child of its mount, with its hit trigger.
    const std::string gear = fmt::format(
        "<Node name=\"HarpoonFirst\" at=\"{0}\" component=\"HarpoonBase\" HarpoonFirst=\".\">\n"
        "<Node name=\"Harpoon\" tag=\"Harpoon\" component=\"Harpoons\">\n"
        "<Add component=\"CapsuleTrigger\" center=\"0,0,1\" radius=\"0.35\" height=\"2\"/>\n"
        "<Add component=\"Model\" model=\"{1}\" shadow=\"1\"/>\n</Node>\n"
        "<Node name=\"FireEffect\" at=\"0,0,1.2\" active=\"false\">\n"
        "<Add component=\"ParticleSystem\" picture=\"Particle/Flame\" rate=\"14\" bursts=\"0:6\" lifetime=\"0.3,0.5\" "
        "speed=\"1,2\" direction=\"0,0,1\" spread=\"25\" startSize=\"0.35,0.6\" colors=\"#ff9330 #ffc933 #fa5c55\" "
        "sizeOverLife=\"0:0.6 0.3:1 1:0.2\" colorOverLife=\"0:#ffffffff 1:#ffffff00\"/>\n"
        "</Node>\n"
        "</Node>\n",
        at, *boss.harpoon);
    return role(boss.name, modelPath, boss.roleId, model,
                " harpoonFireEffect=\"Body/HarpoonFirst/FireEffect\" myHarpoonBase=\"Body/HarpoonFirst\"", gear);
}

}  // namespace bake
