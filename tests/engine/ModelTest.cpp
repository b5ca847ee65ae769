/*
 * Draws models in a small scene and judges them by pixels read back, draw calls and triangles
 * counted, and shaders compiled. The fixture's camera looks down on a black ground, so a point in
 * the world can be turned into a pixel and tested for being empty. Renderer::capture() draws a
 * frame, and the statistics read after it belong to that frame. The asset tests further down need
 * no camera: they load folders, refuse damaged bytes and parse a tiny model put together in
 * memory.
 */
#include <gmock/gmock.h>
#include <tiny_gltf.h>

#include <sstream>

#include "engine/core/Device.h"
#include "engine/core/Resources.h"
#include "engine/platform/GameWindow.h"
#include "engine/render/Camera.h"
#include "engine/render/Model.h"
#include "engine/render/ModelAsset.h"
#include "engine/render/ModelPass.h"
#include "engine/render/ModelPicture.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"

namespace {

const std::string sampleFish = "Sample/Fish";

Node& make(const std::string& xml) {
    return Template::parse(xml).instantiate();
}

bool isWater(Color color) {
    // The fixture clears to black, so nearly no light in all three channels together means nothing
    // was drawn there. Alpha is not looked at.
    return color.r + color.g + color.b < 0.02f;
}

/// Looks straight down on the play plane from 12 units up, so a fish two units long spans about a sixth of the width.
class ModelTest : public testing::Test {
protected:
    ModelTest() {
        // The size is set before the camera is made and fixes which pixel a world point falls on.
        Device::current().screenSize = {270, 480};
        camera = &make(R"(<Node component="Camera" at="0,12,0" rotation="90,0,0" clear="#000000"/>)").get<Camera>();
    }

    Node& fish(Vec3 at, const std::string& extra = "") {
        Node& node = make(R"(<Node component="Model" model="Sample/Fish" )" + extra + "/>");
        // Placed after instantiation; `extra` is pasted into the tag as it is, so it must be whole
        // attributes.
        node.setPosition(at);
        return node;
    }

    // The conversion to integers drops the fraction, giving the pixel that contains the point.
    glm::ivec2 pixelOf(Vec3 point) const { return glm::ivec2(Vec2(camera->worldToScreen(point))); }

    Camera* camera;
};

TEST_F(ModelTest, DrawsWhereItsNodeIsAndNothingOutsideTheViewOrWhileOff) {
    const ModelAsset& asset = *ModelAsset::load(sampleFish);
    Node& node = fish({2, 0, 3});
    Snapshot shot = Renderer::capture();
    EXPECT_FALSE(isWater(shot.at(pixelOf({2, 0, 3}))));
    // The point opposite is checked too, so a picture mirrored or turned about would fail.
    EXPECT_TRUE(isWater(shot.at(pixelOf({-2, 0, -3}))));
    EXPECT_TRUE(node.get<Model>().drawn());
    EXPECT_EQ(Renderer::stats().triangles, asset.triangleCount() * 2) << "a surface and its ink";

    // One place off to the side, one off along the other axis of the view, and one at height 30,
    // behind a camera that hangs at 12.
    for (const Vec3 away : {Vec3(40, 0, 0), Vec3(0, 0, -40), Vec3(0, 30, 0)}) {
        node.setPosition(away);
        shot = Renderer::capture();
        EXPECT_EQ(Renderer::stats().drawCalls, 0);
        EXPECT_FALSE(node.get<Model>().drawn());
    }

    node.setPosition({-2, 0, -3});
    node.setActive(false);
    Renderer::capture();
    EXPECT_EQ(Renderer::stats().drawCalls, 0);
    node.setActive(true);
    EXPECT_FALSE(isWater(Renderer::capture().at(pixelOf({-2, 0, -3}))));
}

TEST_F(ModelTest, CopiesShareTheirDrawCallsAndKeepTheirOwnTints) {
    for (int i = 0; i < 24; ++i) {
        const int column = i % 6, row = i / 6;
        // Six columns and four rows centred on the origin: x runs from -3 to 3 and z from -3.75 to
        // 3.75, which leaves z = 5.5 free for the red fish.
        fish({(static_cast<float>(column) - 2.5f) * 1.2f, 0, (static_cast<float>(row) - 1.5f) * 2.5f},
             R"(tint="#00ff00")");
    }
    Node& red = fish({0, 0, 5.5f}, R"(tint="#ff0000")");
    const Snapshot shot = Renderer::capture();
    // 25 fish, two calls: one for all the surfaces and one for all the ink. A tint must therefore
    // travel with each copy and not split the batch.
    EXPECT_EQ(Renderer::stats().drawCalls, 2);
    // Ahead of the fin, on the back.
    const Vec3 back{0, 0, 0.5f};
    const Color redFish = shot.at(pixelOf(red.position() + back));
    // The green fish in column 2, row 1: (2 - 2.5) * 1.2 = -0.6 and (1 - 1.5) * 2.5 = -1.25.
    const Color greenFish = shot.at(pixelOf(Vec3(-0.6f, 0, -1.25f) + back));
    EXPECT_GT(redFish.r, 0.3f);
    EXPECT_LT(redFish.g, 0.05f);
    EXPECT_GT(greenFish.g, 0.3f);
    EXPECT_LT(greenFish.r, 0.05f);
}

TEST_F(ModelTest, HazeSwallowsWhatLiesBeyondItsRange) {
    const Color green = Color::rgb(0x00ff00);
    fish({0, 0, 0});
    // The camera is about 12 away, short of where this haze begins at 20, so this is the fish's
    // plain colour.
    camera->setHaze({green, {20, 30}});
    const Vec4 clear = Renderer::capture().at(pixelOf({0, 0, 0.5f})).vec();
    // The fish is far past the end at 2, so the haze is at its full strength, which its alpha
    // limits to a half.
    camera->setHaze({green.withAlpha(0.5f), {1, 2}});
    const Vec4 halfway = Renderer::capture().at(pixelOf({0, 0, 0.5f})).vec();
    EXPECT_LT(glm::distance(halfway, glm::mix(clear, green.vec(), 0.5f)), 0.02f);
    // Guards the check above: if the fish were already near green, any mixture would pass.
    EXPECT_GT(glm::distance(clear, green.vec()), 0.5f);
    camera->setHaze({green, {1, 2}});
    const Snapshot shot = Renderer::capture();
    for (const Vec3 point : {Vec3(0, 0, 0.5f), Vec3(0, 0, -1)}) EXPECT_EQ(shot.at(pixelOf(point)), green);
}

// A gallery's far exhibits come out in the haze's colour whatever their pictures, so none is read for them.
TEST_F(ModelTest, AModelWhollyLostInTheHazeIsDrawnInItsColourWithoutReadingItsPicture) {
    const Color green = Color::rgb(0x00ff00);
    // Loaded assets are kept and shared, so this is the very texture the fish below would draw
    // with.
    const Texture& picture = *ModelAsset::load(sampleFish)->parts().at(0).texture;
    fish({0, 0, 0});
    camera->setHaze({green, {1, 2}});
    const Snapshot lost = Renderer::capture();
    for (const Vec3 point : {Vec3(0, 0, 0.5f), Vec3(0, 0, -1)}) EXPECT_EQ(lost.at(pixelOf(point)), green);
    // Haze colours the model's pixels only; the empty ground stays black.
    EXPECT_TRUE(isWater(lost.at(pixelOf({0, 0, 3}))));
    EXPECT_FALSE(picture.isUploaded());
    // Half a haze still shows the picture through it.
    camera->setHaze({green.withAlpha(0.99f), {1, 2}});
    Renderer::capture();
    EXPECT_TRUE(picture.isUploaded());
}

TEST_F(ModelTest, ShadowsFallAwayFromTheLightOntoTheFloorAndCostOneCall) {
    // Light from 45 degrees up on the +x side: a shadow moves towards -x by as much as it drops.
    ModelPass::light().towardsLight = normalized(Vec3(1, 1, 0));
    const float floor = ModelPass::light().floorHeight;
    fish({2, 0, 0}, R"(shadow="1")");
    fish({-2, 0, 4}, R"(shadow="1")");
    const Snapshot shot = Renderer::capture();
    // Surface, ink, and one call for the shadows of both fish together.
    EXPECT_EQ(Renderer::stats().drawCalls, 3);
    // From height 0 down to `floor`, x shifts by `floor` itself; with a floor at -4 the shadow of
    // the fish at 2 would lie at x = -2. The next two points lie farther along the same way and to
    // the side, where no shadow may reach.
    EXPECT_FALSE(isWater(shot.at(pixelOf({2 + floor, floor, 0}))));
    EXPECT_TRUE(isWater(shot.at(pixelOf({2 + floor * 2.5f, floor, 0}))));
    EXPECT_TRUE(isWater(shot.at(pixelOf({2 + floor, floor, -2}))));
}

TEST_F(ModelTest, APictureHoldsItsModelsPixelsAndTheScreenDoesNot) {
    Node& stage = make(R"(
        <Node component="ModelPicture" pixels="64,48" at="0,0,0">
          <Node component="Camera" at="0,0,-5" fieldOfView="40"/>
          <Node component="Model" model="Sample/Fish" rotation="0,90,0"/>
        </Node>)");
    ModelPicture& picture = stage.get<ModelPicture>();
    // What the canvas will show is there before anything is drawn.
    const Picture& shown = picture.picture();
    EXPECT_EQ(shown.size, Vec2(64, 48));
    const Snapshot screen = Renderer::capture();
    EXPECT_TRUE(isWater(screen.at(pixelOf({0, 0, 0}))));
    // The object must be the same one after drawing, so whoever took a reference earlier goes on
    // seeing the current picture.
    EXPECT_EQ(&picture.picture(), &shown);
    const std::vector<std::uint8_t> pixels = picture.read();
    ASSERT_EQ(pixels.size(), 64u * 48 * 4);
    // Rows of 64 pixels, four bytes each with alpha last: the middle, (32, 24), has its alpha at
    // (24 * 64 + 32) * 4 + 3 = 6275.
    const auto alphaAt = [&](int x, int y) { return pixels[(y * 64 + x) * 4 + 3]; };
    EXPECT_EQ(alphaAt(32, 24), 255);
    // Near the corners alpha is 0, so the picture is see-through around the fish and has no
    // backdrop.
    EXPECT_EQ(alphaAt(1, 1), 0);
    EXPECT_EQ(alphaAt(62, 46), 0);
    EXPECT_GT(pixels[(24 * 64 + 32) * 4], 100) << "the orange of the fish";
    EXPECT_GT(Renderer::stats().drawCalls, 0);

    picture.setLive(false);
    Renderer::capture();
    EXPECT_EQ(Renderer::stats().drawCalls, 0) << "a still picture keeps what it has";
    EXPECT_EQ(picture.read(), pixels);
    // One redraw is granted even though the picture is still not live.
    picture.redraw();
    Renderer::capture();
    EXPECT_GT(Renderer::stats().drawCalls, 0);
}

TEST_F(ModelTest, AMissingModelDrawsNothingAndSaysSo) {
    std::vector<std::string> missing;
    Resources::onMissing.subscribe(&Object::forever(), [&](const std::string& what) { missing.push_back(what); });
    make(R"(<Node component="Model" model="Sample/Nothing"/>)");
    Renderer::capture();
    // A second frame, to show that the loss is reported once and not again with every draw.
    Renderer::capture();
    EXPECT_EQ(Renderer::stats().drawCalls, 0);
    EXPECT_THAT(missing, testing::ElementsAre("model Sample/Nothing"));
}

// The loading screen makes every model a match can show ready this way, so that no match compiles a shader of its own.
TEST_F(ModelTest, AModelMadeReadyMeetsNoNewShaderWhenDrawn) {
    // A first frame compiles whatever the renderer itself needs, so the counts below differ only
    // by what prepare() adds.
    Renderer::capture();
    const std::vector<const ModelAsset*> samples = ModelAsset::loadFolder("Sample");
    const int before = Shader::compiledCount();
    for (const ModelAsset* asset : samples) ModelPass::prepare(*asset);
    const int ready = Shader::compiledCount();
    EXPECT_GT(ready, before) << "the surfaces, the ink, the floor and the kelp each have a program";

    for (const ModelAsset* asset : samples) make(R"(<Node component="Model" model=")" + asset->name() + R"("/>)");
    Renderer::capture();
    // More calls than models, since the fish needs a second one for its ink. It also proves that
    // the models were drawn, without which an unchanged shader count would mean nothing.
    EXPECT_GT(Renderer::stats().drawCalls, static_cast<int>(samples.size()));
    EXPECT_EQ(Shader::compiledCount(), ready);
}

// The software rasteriser compiles each way of drawing at its first draw; a model made ready has it drawn once, into
// one pixel of the next frame, so that the first frame to show such a part does not wait on it.
TEST_F(ModelTest, EachNewWayOfDrawingAPreparedModelIsDrawnOnceInTheNextFrameOnly) {
    // Gets the renderer's own first-frame work out of the way before the calls are counted.
    Renderer::capture();
    const ModelAsset& sample = *ModelAsset::load(sampleFish);
    ModelPass::prepare(sample);
    const Snapshot first = Renderer::capture();
    const int ways = Renderer::stats().drawCalls;
    // No model node exists in this scene, so all the calls come from prepare().
    EXPECT_EQ(ways, 3) << "its surface, its plain far look and its ink";
    EXPECT_TRUE(isWater(first.at({0, 0}))) << "the frame covers the pixel again";
    Renderer::capture();
    EXPECT_EQ(Renderer::stats().drawCalls, 0);
    // What has been drawn is remembered beyond the frame, so preparing the same model again queues
    // nothing.
    ModelPass::prepare(sample);
    Renderer::capture();
    EXPECT_EQ(Renderer::stats().drawCalls, 0) << "a way already drawn is not drawn again";
}

TEST(ModelAsset, AFolderLoadsEachOfItsModelsOnceAndAMissingOneNone) {
    const std::vector<const ModelAsset*> samples = ModelAsset::loadFolder("Sample");
    std::vector<std::string> names;
    names.reserve(samples.size());
    for (const ModelAsset* asset : samples) names.push_back(asset->name());
    // ElementsAre checks order as well, so the folder has to come back sorted by name.
    EXPECT_THAT(names, testing::ElementsAre("Sample/Fish", "Sample/Floor", "Sample/Kelp"));
    // Compares addresses: the folder and the single load must give the same object.
    EXPECT_EQ(samples.front(), ModelAsset::load(sampleFish)) << "kept, not read again";
    EXPECT_TRUE(ModelAsset::loadFolder("Nowhere").empty());
}

TEST(ModelAsset, ADamagedFileIsAFault) {
    // The text opens with the mark of a binary glTF file, so the reader has to fail on what
    // follows it.
    EXPECT_THROW(ModelAsset::parse("glTF but not really", "Broken"), Fault);
    const ModelAsset& fish = *ModelAsset::load(sampleFish);
    EXPECT_THAT(fish.clips(), testing::Contains(testing::Field(&ModelAsset::Clip::name, "Bite")));
}

}  // namespace

namespace {

/// One triangle whose material has the given look.
std::string triangleWithLook(const std::string& look) {
    tinygltf::Model file;
    const float corners[] = {0, 0, 0, 1, 0, 0, 0, 1, 0};
    // The fourth index is padding that brings the buffer to 36 + 8 = 44 bytes, a multiple of four.
    // The view below covers 6 bytes and the accessor counts 3, so it is not read.
    const std::uint16_t indices[] = {0, 1, 2, 0};
    tinygltf::Buffer& buffer = file.buffers.emplace_back();
    buffer.data.resize(sizeof corners + sizeof indices);
    std::memcpy(buffer.data.data(), corners, sizeof corners);
    std::memcpy(buffer.data.data() + sizeof corners, indices, sizeof indices);
    // The first view holds the 36 bytes of corners, the second the three indices after them.
    // Accessors refer to these views by position, so their order matters.
    for (const auto& [offset, length] : {std::pair<size_t, size_t>{0, sizeof corners}, {sizeof corners, 6}}) {
        tinygltf::BufferView& view = file.bufferViews.emplace_back();
        view.buffer = 0;
        view.byteOffset = offset;
        view.byteLength = length;
    }
    tinygltf::Accessor& positions = file.accessors.emplace_back();
    positions.bufferView = 0;
    positions.count = 3;
    positions.type = TINYGLTF_TYPE_VEC3;
    positions.componentType = TINYGLTF_COMPONENT_TYPE_FLOAT;
    // Adding an accessor may move the earlier ones in memory and leave `positions` dangling, so
    // that one is filled in completely first.
    tinygltf::Accessor& triangle = file.accessors.emplace_back();
    triangle.bufferView = 1;
    triangle.count = 3;
    triangle.type = TINYGLTF_TYPE_SCALAR;
    triangle.componentType = TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT;
    tinygltf::Material& material = file.materials.emplace_back();
    // The look travels in the material's extras, the place glTF leaves for an application's own
    // data.
    material.extras = tinygltf::Value(tinygltf::Value::Object{{"look", tinygltf::Value(look)}});
    tinygltf::Primitive& part = file.meshes.emplace_back().primitives.emplace_back();
    // 0 and 1 are the accessors' places in the list above: corners first, then indices.
    part.attributes["POSITION"] = 0;
    part.indices = 1;
    part.material = 0;
    part.mode = TINYGLTF_MODE_TRIANGLES;
    std::ostringstream bytes;
    // The two flags turn pretty printing off and the binary form on, so buffer and description
    // come out as one stream.
    tinygltf::TinyGLTF().WriteGltfSceneToStream(&file, bytes, false, true);
    return bytes.str();
}

TEST(ModelAsset, ReadsTheLooksTheBakeNamesAndRefusesOthers) {
    // Shader::get compiles below and needs a graphics context, which this test has no fixture to
    // provide.
    GameWindow::requireContext();
    using Look = ModelAsset::Look;
    // Each row ties a name in the file to the look it must parse as and the switch its shader is
    // built with.
    for (const auto& [name, look, switches] :
         {std::tuple{"floor", Look::Floor, "FLOOR"}, {"kelp", Look::Kelp, "KELP"}, {"glow", Look::Glow, "GLOW"}}) {
        const auto asset = ModelAsset::parse(triangleWithLook(name), name);
        ASSERT_EQ(asset->parts().size(), 1u);
        EXPECT_EQ(asset->parts()[0].look, look);
        EXPECT_EQ(asset->triangleCount(), 1);
        EXPECT_NO_THROW(Shader::get("model", switches));
    }
    // Further switch combinations, beyond the single ones above, that the same shader source must
    // also compile with.
    for (const char* switches : {"UNLIT", "OUTLINE KELP", "TEXTURED FLOOR"})
        EXPECT_NO_THROW(Shader::get("model", switches));
    // An unknown name is refused at load, so a misspelt look cannot pass as some other one.
    EXPECT_THROW(ModelAsset::parse(triangleWithLook("sparkle"), "Sparkle"), Fault);
}

}  // namespace
