/*
 * Holds the joint tree together and can freeze a model in one pose of a clip. Joints are stored in
 * model space and turned into offsets from their parents where needed. Posing walks the joints in
 * order, so each parent has to be added before its children.
 */
#include "bake/model/Model.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>
#include <stdexcept>

namespace bake {

int Model::addJoint(std::string name, int parent, glm::vec3 position) {
    if (joints.size() == mostJoints) throw std::runtime_error("a model has at most 16 joints");
    joints.push_back({std::move(name), parent, position});
    return int(joints.size()) - 1;
}

glm::vec3 Model::restOffset(size_t joint) const {
    const int parent = joints[joint].parent;
    // Joints are unturned at rest, so a plain difference will do: a joint at height 3 under one at
    // height 2 gives 1.
    return joints[joint].position - (parent < 0 ? glm::vec3(0) : joints[size_t(parent)].position);
}

Model Model::posed(std::string_view clipName, float phase) const {
    const auto clip = std::ranges::find(clips, clipName, &Clip::name);
    if (clip == clips.end()) throw std::runtime_error("the model has no clip " + std::string(clipName));

    const glm::mat4 identity(1);
    std::vector<glm::mat4> placed, moves;
    for (size_t i = 0; i < joints.size(); ++i) {
        const JointPose pose = clip->pose(int(i), phase);
        const glm::mat4 local = glm::translate(identity, restOffset(i) + pose.offset) *
                                glm::mat4_cast(eulerTurn(pose.degrees)) * glm::scale(identity, pose.scale);
        placed.push_back(joints[i].parent < 0 ? local : placed[size_t(joints[i].parent)] * local);
        // The shift by the rest position takes a vertex into the joint's own space first. At rest
        // the two cancel out and the vertex stays put.
        moves.push_back(glm::translate(placed.back(), -joints[i].position));
    }

    // Joints and clips stay empty, since the pose goes into the vertices. Bindings must name
    // existing joints, as the lookup in moves is unchecked.
    Model result{primitives};
    for (Primitive& primitive : result.primitives) {
        primitive.mesh.edit([&](Vertex& vertex) {
            const auto [first, second, blend] = vertex.binding;
            const glm::mat4 move = moves[size_t(first)] * (1 - blend) + moves[size_t(second)] * blend;
            vertex.position = move * glm::vec4(vertex.position, 1);
            vertex.normal = glm::normalize(glm::mat3(move) * vertex.normal);
            // Unlike the normal, the ink is not brought back to a length, so it grows and shrinks
            // with the joint's scale.
            vertex.ink = glm::mat3(move) * vertex.ink;
        });
    }
    return result;
}

Bounds Model::bounds() const {
    Bounds result;
    for (const Primitive& primitive : primitives) {
        for (const Vertex& vertex : primitive.mesh.vertices) result.include(vertex.position);
    }
    return result;
}

size_t Model::triangleCount() const {
    size_t count = 0;
    for (const Primitive& primitive : primitives) count += primitive.mesh.triangles.size();
    return count;
}

}  // namespace bake
