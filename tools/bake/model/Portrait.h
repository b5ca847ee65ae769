#pragma once

#include "bake/model/Model.h"

namespace bake {

/// How a model is framed for its picture. The view has no perspective.
struct Portrait {
    glm::ivec2 size{256, 256};

    /// Degrees the model is turned. At yaw 0 it faces the viewer and at 90 the right; pitch tips its top towards the
    /// viewer; roll turns the picture counter-clockwise.
    float yaw = 0;
    float pitch = 0;
    float roll = 0;

    /// With a span, the picture is that many units high about the focus. Without, the model fills it to the margin.
    float span = 0;
    glm::vec3 focus{0};
    float margin = 4;

    /// Multiplies the width of the model's ink hull.
    float inkScale = 1;
    /// Pixels of further ink round the whole silhouette.
    float border = 0;
    /// Samples along each side of a pixel.
    int samples = 3;

    /// Toon-shaded and outlined, on a transparent ground. For several models at once, gather their primitives in one.
    Bitmap paint(const Model& model) const;
};

}  // namespace bake
