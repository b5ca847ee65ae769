#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/render/Listed.h"
#include "engine/render/Picture.h"
#include "engine/scene/Component.h"

class RenderTarget;
class Texture;

/// Draws the models below its node, through the first Camera at or below its node, into a picture that a canvas Image
/// shows: the lobby's showcase and the handbook's fish. Those models and cameras draw nowhere else. The picture is
/// drawn with every frame while this runs, on a clear ground unless the camera has a clear colour.
///
///     <Node name="Stage" component="ModelPicture" pixels="512,512" at="0,-100,0">
///       <Node component="Camera" at="0,0,-6" fieldOfView="30"/>
///       <Node component="Model" model="Sample/Fish"><Add component="Animator"/></Node>
///     </Node>
class ModelPicture : public Component, public Listed<ModelPicture> {
public:
    void fields(Fields& fields) override;

    /// In pixels, which are also the picture's native size in canvas units. The field is `pixels`.
    glm::ivec2 size() const { return glm::ivec2(size_); }
    void setSize(glm::ivec2 size);

    /// Good for as long as this component; blank until the first frame is drawn. Needs no GL context.
    const Picture& picture();
    /// The pixels last drawn: RGBA rows from the bottom up, with premultiplied alpha.
    std::vector<std::uint8_t> read() const;

    /// Off for a portrait that does not move, which then costs nothing after its first frame.
    bool live() const { return live_; }
    void setLive(bool live) { live_ = live; }
    /// Has a still picture drawn again with the next frame.
    void redraw() { stale_ = true; }

    /// Draws the picture if it is due; the renderer calls this before each frame.
    void render();

protected:
    void onEnable() override { joinList(); }
    void onDisable() override { leaveList(); }
    void onDestroy() override;

private:
    void makeTexture();

    Vec2 size_{512, 512};
    bool live_ = true;
    bool stale_ = true;
    std::unique_ptr<Texture> texture_;
    std::unique_ptr<RenderTarget> target_;
    Picture picture_;
};
