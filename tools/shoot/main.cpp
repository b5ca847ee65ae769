// Takes a picture of baked models, for the contact sheets that the artist looks over:
//
//     gulpmaw-shoot RESOURCES model OUT.png MODEL [YAW [PITCH]]   one model, from a little above and to its side
//     gulpmaw-shoot RESOURCES top OUT.png TEMPLATE HEIGHT   an object template from straight above, +z at the top,
//                                                         and from over a corner of the arena into OUT-corner.png
//     gulpmaw-shoot RESOURCES front OUT.png TEMPLATE        an object template from the front, as the lobby shows it
//
// Draws offscreen through the game's own renderer, so what it shows is what a match shows.
#include <fmt/format.h>

#include <cmath>
#include <exception>
#include <filesystem>
#include <string>

#include "engine/core/Device.h"
#include "engine/core/Resources.h"
#include "engine/platform/GameWindow.h"
#include "engine/render/ModelAsset.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"

namespace {

constexpr const char* water = "#2f86c8";
constexpr float fieldOfView = 30;
constexpr float defaultPitch = 22;

void shootModel(const std::string& out, const std::string& path, float yaw, float modelPitch) {
    Device::current().screenSize = {256, 256};
    const ModelAsset* asset = ModelAsset::load(path);
    if (!asset) throw std::runtime_error("there is no model " + path);
    const float distance = asset->radius() / std::sin(glm::radians(fieldOfView / 2)) * 1.05f;
    const float pitch = glm::radians(modelPitch);
    const Vec3 centre = asset->center();
    Template::parse(
        fmt::format(R"(<Node component="Camera" at="0,{},{}" rotation="{},0,0" fieldOfView="{}" clear="{}"/>)",
                    distance * std::sin(pitch), -distance * std::cos(pitch), modelPitch, fieldOfView, water))
        .instantiate();
    Node& holder = Template::parse(fmt::format(R"(<Node rotation="0,{},0"/>)", yaw)).instantiate();
    Node& model = Template::parse(fmt::format(R"(<Node component="Model" model="{}"/>)", path)).instantiate(&holder);
    model.setLocalPosition(-centre);
    Renderer::screenshot(out);
}

void shootFromAbove(const std::string& out, const std::string& path, float height) {
    Device::current().screenSize = {540, 960};
    Template::parse(
        fmt::format(
            R"(<Node component="Camera" at="0,{},0" rotation="90,0,0" clear="{}" haze="{}a0" hazeRange="12,80"/>)",
            height, water, water))
        .instantiate();
    Node& scene = Template::require(path).instantiate();
    Renderer::screenshot(out);
    fmt::print("{}: {} triangles in {} draw calls\n", path, Renderer::stats().triangles, Renderer::stats().drawCalls);
    // The same view from over an edge and a corner of the arena, where the walls come into sight.
    // The corner's picture is saved beside the first, as OUT-corner.png.
    const Vec3 corner(-67, 0, -64);
    for (const Vec3 at : {Vec3(0, 0, -62), Vec3(-62, 0, 0), corner}) {
        scene.setPosition(at);
        if (at.z == corner.z) {
            Renderer::screenshot(std::filesystem::path(out).replace_extension().string() + "-corner.png");
        } else {
            Renderer::capture();
        }
        fmt::print("  seen from {},{}: {} triangles in {} draw calls\n", -at.x, -at.z, Renderer::stats().triangles,
                   Renderer::stats().drawCalls);
    }
}

void shootFromTheFront(const std::string& out, const std::string& path) {
    Device::current().screenSize = {540, 960};
    Template::parse(fmt::format(R"(<Node component="Camera" at="0,2.5,-10" rotation="12,0,0" clear="{}" haze="{}80"/>)",
                                water, water))
        .instantiate();
    Template::require(path).instantiate();
    Renderer::screenshot(out);
}

}  // namespace

int main(int count, char** words) {
    try {
        if (count < 5)
            throw std::runtime_error(
                "usage: gulpmaw-shoot RESOURCES model|top|front OUT.png PATH [YAW [PITCH]|HEIGHT]");
        Resources::setRoot(words[1]);
        GameWindow::requireContext();
        const std::string mode = words[2];
        const float extra = count > 5 ? std::stof(words[5]) : 0;
        if (mode == "model") {
            shootModel(words[3], words[4], extra, count > 6 ? std::stof(words[6]) : defaultPitch);
        } else if (mode == "front") {
            shootFromTheFront(words[3], words[4]);
        } else if (mode == "top") {
            shootFromAbove(words[3], words[4], count > 5 ? extra : 32);
        } else {
            throw std::runtime_error("the mode is model, top or front, not " + mode);
        }
    } catch (const std::exception& fault) {
        fmt::print(stderr, "gulpmaw-shoot: {}\n", fault.what());
        return 1;
    }
}
