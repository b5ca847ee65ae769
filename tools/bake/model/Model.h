#pragma once

#include <functional>
#include <string>
#include <vector>

#include "bake/model/Bitmap.h"
#include "bake/model/Mesh.h"

namespace bake {

struct Material {
    /// Multiplies the vertex colours; may be empty.
    Bitmap texture;
    bool unlit = false;
    bool blended = false;
    bool doubleSided = false;
    /// The renderer's special shader, if any: "floor", "kelp" or "glow".
    std::string look;
};

struct Primitive {
    Mesh mesh;
    Material material;
};

/// At rest a joint is unturned and stands at `position` in model space.
struct Joint {
    std::string name;
    /// An earlier joint, or -1 for the first one.
    int parent = -1;
    glm::vec3 position{0};
};

/// How far a joint is from its rest.
struct JointPose {
    glm::vec3 offset{0};
    glm::vec3 degrees{0};
    glm::vec3 scale{1};
};

struct Clip {
    std::string name;
    float seconds = 1;
    /// The clip is stored as this many straight stretches.
    int steps = 12;
    /// The pose of a joint at a phase from 0 to 1.
    std::function<JointPose(int joint, float phase)> pose;
    /// The value of the `finishAction` event raised at the end; 0 for none.
    int finishAction = 0;
    /// A clip that does not loop plays once and holds its last pose.
    bool loops = true;
};

/// Everything one model file holds. Without joints it is rigid.
struct Model {
    static constexpr size_t mostJoints = 16;

    std::vector<Primitive> primitives;
    std::vector<Joint> joints;
    std::vector<Clip> clips;

    /// Returns the new joint's number.
    int addJoint(std::string name, int parent, glm::vec3 position);

    /// A rigid copy, frozen at a phase of the named clip.
    Model posed(std::string_view clip, float phase) const;

    /// Where a joint stands in its parent's space at rest.
    glm::vec3 restOffset(size_t joint) const;

    Bounds bounds() const;
    size_t triangleCount() const;
};

}  // namespace bake
