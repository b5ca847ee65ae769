#pragma once

#include <span>

#include "engine/core/Math.h"

class Camera;
class Model;
class ModelAsset;

/// Draws models through one camera: those outside its view are skipped, each model's copies share their draw calls,
/// and every part costs one call for its surface and one for its ink. The floor comes first, then the soft shadows
/// on it, then the other opaque parts and last what blends or glows. Needs a GL context; leaves depth testing off.
class ModelPass {
public:
    /// Where the light comes from and where shadows fall, for every camera.
    struct Light {
        Vec3 towardsLight = normalized(Vec3(-0.3f, 1, 0.45f));
        /// The height of the sea floor that shadows lie on.
        float floorHeight = -1.5f;
        Color shadowColor = Color::rgb(0x0b2a4a).withAlpha(0.32f);
    };

    static Light& light();

    /// Into the framebuffer and viewport that are bound.
    static void draw(const Camera& camera, std::span<Model* const> models, bool shadows = true);

    /// Compiles the shaders the model's parts are drawn with, ink included, and uploads its parts, so that its first
    /// draw in a match meets nothing new. Its pictures are read when drawn and let go when idle. Needs a GL context.
    static void prepare(const ModelAsset& asset);
    /// The software rasteriser compiles each way of drawing anew the first time it draws it, which would land in the
    /// first frame to show such a part (a window's, a match's). So each new way that `prepare` met is drawn once here,
    /// into one pixel of the frame's target before the frame clears it. The renderer calls it at the start of a frame.
    static void warmUp();

    /// Whether a sphere is at least partly inside the view of this transform.
    static bool isVisible(const Mat4& viewProjection, Vec3 center, float radius);
};
