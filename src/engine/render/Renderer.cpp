/*
 * Draws a frame in a fixed order: model pictures first, then, camera by camera, solid models,
 * see-through things and overlays. The window, a given target and a capture share this one path
 * and differ in the framebuffer that is bound. The passes hand GL state to one another, so each
 * sets the depth state it relies on. Textures that have lain idle are let go at the end of the
 * frame.
 */
#include "engine/render/Renderer.h"

#include <GLES3/gl3.h>
#include <stb_image_write.h>

#include "engine/core/Device.h"
#include "engine/platform/GameWindow.h"
#include "engine/render/Camera.h"
#include "engine/render/Model.h"
#include "engine/render/ModelPass.h"
#include "engine/render/ModelPicture.h"
#include "engine/render/Overlay.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/SpriteBatch.h"
#include "engine/render/WorldDrawable.h"

namespace {

constexpr Color emptyScreen = Color::rgb(0x0b2a4a);

void clear(Color color) {
    glClearColor(color.r, color.g, color.b, 1);
    glClear(GL_COLOR_BUFFER_BIT);
}

/// After the solid world, far to near, so that see-through things cover what lies behind them.
void drawSeeThrough(const Camera& camera) {
    static SpriteBatch batch;
    std::vector<WorldDrawable*> drawables = WorldDrawable::listed();
    // The fourth column of the placement is the camera's position. The sort is stable, so
    // drawables at equal distances keep their listed order.
    const Vec3 eye = camera.placement()[3];
    std::ranges::stable_sort(drawables, std::greater{},
                             [&](const WorldDrawable* drawable) { return sqrDistance(drawable->drawnCenter(), eye); });
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    batch.begin(camera.viewProjection());
    for (WorldDrawable* drawable : drawables) guarded([&] { drawable->drawInWorld(batch, camera); });
    batch.flush();
}

void drawOverlays(const Camera& camera) {
    static SpriteBatch batch;
    // With the z row at 0, a point's clip depth is 0 whatever its distance, so the near and far
    // planes cut nothing in front of the camera.
    Mat4 flattened = camera.viewProjection();
    for (int column = 0; column < 4; ++column) flattened[column].z = 0;
    glDisable(GL_DEPTH_TEST);
    batch.begin(flattened);
    for (Overlay* overlay : Overlay::listed()) {
        if (overlay->overlayCamera() != &camera) continue;
        // The batch is shared, so a clip left by one overlay would cut the next.
        batch.setClip(std::nullopt);
        guarded([&] { overlay->drawOverlay(batch); });
    }
    batch.flush();
}

/// Models below a ModelPicture are its alone.
void drawWorld(const Camera& camera) {
    static std::vector<Model*> models;
    models.clear();
    for (Model* model : Model::listed()) {
        if (!model->picture()) models.push_back(model);
    }
    // `glClear` obeys the depth mask, and SpriteBatch::flush leaves it off; without this the old
    // depths would stay.
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
    guarded([&] { ModelPass::draw(camera, models); });
}

void drawPictures() {
    // Loops over a copy, so a change to the list during a render does not upset the loop.
    for (ModelPicture* picture : std::vector(ModelPicture::listed())) guarded([&] { picture->render(); });
}

void drawFrame(const RenderTarget* target) {
    // The counts fall back to 0 and only the frame number carries on.
    RenderStats::current() = {.frame = RenderStats::current().frame + 1};
    drawPictures();
    if (target) {
        target->bind();
    } else {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glViewport(0, 0, Device::current().screenSize.x, Device::current().screenSize.y);
    }
    std::vector<Camera*> cameras = Camera::listed();
    std::erase_if(cameras, [](const Camera* camera) { return camera->node().findAbove<ModelPicture>() != nullptr; });
    // Stable, so cameras of equal order keep their listed order.
    std::ranges::stable_sort(cameras, {}, &Camera::order);
    ModelPass::warmUp();
    clear(emptyScreen);
    for (const Camera* camera : cameras) {
        if (camera->clearColor()) clear(*camera->clearColor());
        if (camera->drawsWorld()) {
            drawWorld(*camera);
            drawSeeThrough(*camera);
        }
        drawOverlays(*camera);
    }
    Texture::unloadIdle();
}

}  // namespace

Color Snapshot::at(glm::ivec2 point) const {
    // Rows run from the top, points from the bottom: in a 4 x 3 picture the point (1, 0) is pixel
    // (3 - 1 - 0) * 4 + 1 = 9, at byte 27.
    const std::uint8_t* pixel = &pixels.at(((size.y - 1 - point.y) * size.x + point.x) * 3);
    return Color::rgb(pixel[0] << 16 | pixel[1] << 8 | pixel[2]);
}

void Renderer::draw() {
    drawFrame(nullptr);
}

void Renderer::drawInto(const RenderTarget& target) {
    drawFrame(&target);
}

Snapshot Renderer::capture() {
    GameWindow::requireContext();
    // One sample a pixel, so the drawing lands in the texture and `read` needs no `resolve` before
    // it.
    const RenderTarget target(Device::current().screenSize);
    drawInto(target);
    const std::vector<std::uint8_t> rgba = target.read();
    Snapshot snapshot{target.size()};
    // `read` gives the bottom row first, so the rows are taken from the last to the first, and the
    // alpha byte of each pixel is dropped.
    for (int y = snapshot.size.y; y-- > 0;) {
        for (int x = 0; x < snapshot.size.x; ++x) {
            const auto pixel = rgba.begin() + (y * snapshot.size.x + x) * 4;
            snapshot.pixels.insert(snapshot.pixels.end(), pixel, pixel + 3);
        }
    }
    return snapshot;
}

void Renderer::screenshot(const std::filesystem::path& file) {
    const Snapshot snapshot = capture();
    if (!stbi_write_png(file.c_str(), snapshot.size.x, snapshot.size.y, 3, snapshot.pixels.data(), 0))
        fail("cannot write {}", file.string());
}
