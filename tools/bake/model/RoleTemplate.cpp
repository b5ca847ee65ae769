#include "bake/model/RoleTemplate.h"

#include <fmt/format.h>

namespace bake {

std::string roleTemplate(const std::string& look, int fishId, const Model& model) {
    std::string skeletons;
    std::string joints;
    std::string tail = "0,0,-1";
    for (const Joint& joint : model.joints) {
        const std::string at = fmt::format("{:g},{:g},{:g}", joint.position.x, joint.position.y, joint.position.z);
        if (joint.name == "Tail3") tail = at;
        skeletons += (skeletons.empty() ? "" : " ") + ("Body/" + joint.name);
        joints += fmt::format("<Node name=\"{}\" at=\"{}\"/>\n", joint.name, at);
    }
    const bool hasMouth = std::ranges::any_of(model.joints, [](const Joint& joint) { return joint.name == "Mouth"; });
    return fmt::format(
        "<Node name=\"Role_{0}\">\n"
        "<Add component=\"RoleBase\" curRoleId=\"{1}\" curUseHeadId=\"{1}\" roleModel=\"Body\" shaderFlash=\"Body\" "
        "animators=\"Body\" actionEvents=\"Body\"{2} myDefaultTrailing=\"Trailing\" myTrailingBase=\"TrailingBase\" "
        "skeletons=\"{3}\"/>\n"
        "<Node name=\"Body\">\n"
        "<Add component=\"Model\" model=\"Fish/{0}\" shadow=\"1\"/>\n"
        "<Add component=\"Animator\" state=\"Swim\"/>\n"
        "<Add component=\"ActionEvent\"/>\n"
        "{4}</Node>\n"
        "<Node name=\"TrailingBase\" at=\"{5}\"/>\n"
        "<Node name=\"Trailing\" at=\"{5}\" active=\"false\">\n"
        "<Add component=\"Trail\" time=\"0.35\" width=\"0.35\" color=\"#e8fbffa0\"/>\n"
        "</Node>\n"
        "</Node>\n",
        look, fishId, hasMouth ? " mouth=\"Body/Mouth\"" : "", skeletons, joints, tail);
}

}  // namespace bake
