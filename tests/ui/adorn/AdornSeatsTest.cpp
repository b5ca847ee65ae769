#include <gmock/gmock.h>

#include <cstdlib>
#include <filesystem>

#include <fmt/format.h>

#include "battle/roles/RoleBase.h"
#include "engine/core/Device.h"
#include "engine/core/Settings.h"
#include "engine/platform/GameWindow.h"
#include "engine/render/Model.h"
#include "engine/render/ModelAsset.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "framework/data/DataManage.h"
#include "framework/data/rows/DRole.h"
#include "game/record/UserAdorn.h"
#include "game/record/UserData.h"
#include "support/TempFolder.h"
#include "ui/showcase/FishModel.h"

namespace {

/// Where a worn adornment may sit: within the reach of its fish's model, a headdress not sunk far below its middle.
constexpr float reach = 1.15f;
constexpr float hatDepth = 0.25f;
/// Special fish run from 0 down to this.
constexpr int lastSpecialFish = -19;
/// The camera frames each fish from a little above, its whole reach in view.
constexpr float framing = 4.2f;

/// Every fish of the shipped roster in the showcase, wearing the first headdress and the first pendant. With
/// GULPMAW_SHOTS set it also leaves a picture of each, for the contact sheet of scripts/adorn-sheet.
class AdornSeatsTest : public testing::Test {
protected:
    AdornSeatsTest() {
        Settings::open(profile.path());
        GameWindow::requireContext();
        DataManage::Instance().loadShippedTables();
        user.Init();
        UserAdorn::Manage().Init();
        UserAdorn::Manage().setCurUseHeaddressAdornId(1);
        UserAdorn::Manage().setCurUsePendantAdornId(1);
    }
    ~AdornSeatsTest() override { Settings::close(); }

    static void shoot(int fish) {
        const char* folder = std::getenv("GULPMAW_SHOTS");
        if (!folder) return;
        Renderer::screenshot(std::filesystem::path(folder) / fmt::format("adorn-seat-{}.png", fish));
    }

    TempFolder profile;
    UserData& user = UserData::Manage();
};

TEST_F(AdornSeatsTest, EveryFishWearsAHeaddressAndAPendantOnItsOwnBody) {
    Device::current().screenSize = {320, 320};
    Node& camera = Template::parse(R"(<Node component="Camera" rotation="8,0,0" fieldOfView="30" clear="#2f86c8"/>)")
                       .instantiate();
    FishModel& showcase = Node::create("Showcase").add<FishModel>();
    std::vector<int> fishes;
    for (int fish = 1; fish <= DataManage::count<DRole>(); ++fish) fishes.push_back(fish);
    for (int special = 0; special >= lastSpecialFish; --special) fishes.push_back(special);
    for (int fish : fishes) {
        user.setCurrentRoleId(fish);
        showcase.Show(fish);
        RoleBase* actor = showcase.curActor();
        ASSERT_NE(actor, nullptr) << fish;
        ASSERT_TRUE(actor->curUseHeaddress && actor->curUseHeaddress->active()) << "fish " << fish << " has no hat";
        ASSERT_TRUE(actor->curUsePendant && actor->curUsePendant->active()) << "fish " << fish << " has no pendant";
        const Model* body = actor->node().findBelow<Model>();
        ASSERT_TRUE(body && body->asset()) << fish;
        const Vec3 centre = Vec3(body->node().worldMatrix() * Vec4(body->asset()->center(), 1));
        const float radius = body->asset()->radius() * body->node().worldScale().x;
        const Vec3 hat = actor->curUseHeaddress->position();
        const Vec3 pendant = actor->curUsePendant->position();
        EXPECT_LE(glm::length(hat - centre), radius * reach) << "fish " << fish << "'s hat floats";
        EXPECT_GE(hat.y, centre.y - radius * hatDepth) << "fish " << fish << "'s hat sinks into it";
        EXPECT_LE(glm::length(pendant - centre), radius * reach) << "fish " << fish << "'s pendant floats";
        camera.setPosition(centre + Vec3(0, radius * framing * 0.14f, -radius * framing));
        Scene::runFor(0.05);
        shoot(fish);
    }
}

}  // namespace
