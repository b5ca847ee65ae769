#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/core/Device.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"

namespace {

/// What a battle frame can spare for the floor and its furniture, ink included, beside ten fish and the prey.
constexpr int mostSceneryTriangles = 5500;
/// The match camera's height at level 1, looking straight down.
constexpr float cameraHeight = 32;

TEST(Scenery, EachArenaCostsNoMoreThanItsShareOfAFrameWhereverTheCameraIs) {
    Device::current().screenSize = {270, 480};
    Template::parse(
        fmt::format(R"(<Node component="Camera" at="0,{},0" rotation="90,0,0" clear="#000000"/>)", cameraHeight))
        .instantiate();
    for (const char* map : {"Scenery/Ocean", "Scenery/Volcano", "Scenery/Survival", "Scenery/Party"}) {
        Node& scenery = Template::require(map).instantiate();
        // The middle, an edge where the walls come into sight and a corner where two rows of them meet.
        for (const Vec3 over : {Vec3(0, 0, 0), Vec3(20, 0, -30), Vec3(0, 0, 64), Vec3(-64, 0, 10), Vec3(67, 0, 64)}) {
            SCOPED_TRACE(fmt::format("{} seen from above {},{}", map, over.x, over.z));
            scenery.setPosition(-over);
            Renderer::capture();
            EXPECT_LE(Renderer::stats().triangles, mostSceneryTriangles);
            EXPECT_GT(Renderer::stats().triangles, 1000) << "the floor and some of its furniture show";
        }
        scenery.setActive(false);
    }
}

}  // namespace
