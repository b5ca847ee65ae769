/*
 * Turns a Model into the bytes of a binary glTF file and hands them to the job under the model's
 * name. One writer object fills a single glTF document: geometry and materials first, then the
 * skin, the clips and last the node that shows the mesh. All binary data, from vertices to PNG
 * images, is appended to one shared buffer and reached through views and accessors, which refer to
 * each other by index. Joints have to become nodes before anything else does, because skin and
 * clips use a joint's number as its node's number. A model that cannot be encoded ends in an
 * exception, before anything is written.
 */
#include "bake/model/GlbWriter.h"

#include <tiny_gltf.h>

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>
#include <numeric>
#include <sstream>

namespace bake {
namespace {

using tinygltf::Value;

constexpr int floats = TINYGLTF_COMPONENT_TYPE_FLOAT;
constexpr int vertexData = TINYGLTF_TARGET_ARRAY_BUFFER;

// Gathers one value per item into a tightly packed array. `pick` may be a lambda or a member
// pointer, since std::invoke takes both; a member pointer yields a const reference, which is
// stripped to get a type the vector can hold.
template <class Item, class Pick>
auto column(const std::vector<Item>& items, Pick pick) {
    std::vector<std::remove_cvref_t<std::invoke_result_t<Pick, const Item&>>> values;
    values.reserve(items.size());
    for (const Item& item : items) values.push_back(std::invoke(pick, item));
    return values;
}

/// glTF wants each joint named once, and joint 0 wherever the weight is 0.
Binding tidied(Binding binding) {
    // The whole weight is on the second joint, so it moves to the first place and the blend falls
    // back to its default.
    if (binding.blend >= 1) return {binding.second};
    if (binding.blend <= 0 || binding.first == binding.second) return {binding.first};
    return binding;
}

// Keeps a reference to the model, which must outlive it. Encoding appends to the document, so each
// object serves for one call of encode().
class GlbWriter {
public:
    explicit GlbWriter(const Model& model) : model_(model) {
        file_.asset.generator = "gulpmaw-bake";
        file_.buffers.emplace_back();
        file_.scenes.emplace_back();
        file_.defaultScene = 0;
        file_.meshes.emplace_back();
    }

    std::string encode() {
        // Primitives without triangles are left out, so no empty accessors arise; if none remain,
        // the model is refused.
        for (const Primitive& primitive : model_.primitives) {
            if (!primitive.mesh.triangles.empty()) addPrimitive(primitive);
        }
        if (file_.meshes[0].primitives.empty()) throw std::runtime_error("the model has no triangles");
        if (!model_.joints.empty()) addSkin();
        for (const Clip& clip : model_.clips) addClip(clip);

        // The index is taken before the node is added, so it is the new node's own. With 6 joints
        // as nodes 0 to 5, the mesh becomes node 6.
        file_.scenes[0].nodes.push_back(int(file_.nodes.size()));
        tinygltf::Node& node = file_.nodes.emplace_back();
        node.name = "Mesh";
        node.mesh = 0;
        node.skin = model_.joints.empty() ? -1 : 0;

        std::ostringstream bytes;
        tinygltf::TinyGLTF writer;
        // Images already lie in the buffer as PNG bytes, so no callback is needed to write them.
        writer.SetImageWriter(nullptr, nullptr);
        if (!writer.WriteGltfSceneToStream(&file_, bytes, false, true))
            throw std::runtime_error("cannot encode a model");
        return bytes.str();
    }

private:
    int addView(const void* data, size_t length, int target) {
        std::vector<unsigned char>& buffer = file_.buffers[0].data;
        tinygltf::BufferView& view = file_.bufferViews.emplace_back();
        view.buffer = 0;
        view.byteOffset = buffer.size();
        view.byteLength = length;
        view.target = target;
        const auto* bytes = static_cast<const unsigned char*>(data);
        buffer.insert(buffer.end(), bytes, bytes + length);
        // Pads with zeros to a multiple of four, so that the next view starts aligned as glTF
        // asks. After 10 bytes in an empty buffer the next offset is 12, while this view's length
        // stays 10.
        buffer.resize((buffer.size() + 3) / 4 * 4);
        return int(file_.bufferViews.size()) - 1;
    }

    // Item's memory layout must match `type` and `componentType`, as the bytes are copied as they
    // stand: 100 vec3 items make 1200 bytes and a count of 100.
    template <class Item>
    int addAccessor(const std::vector<Item>& items, int type, int componentType = floats, int target = 0) {
        tinygltf::Accessor& accessor = file_.accessors.emplace_back();
        accessor.bufferView = addView(items.data(), items.size() * sizeof(Item), target);
        accessor.count = items.size();
        accessor.type = type;
        accessor.componentType = componentType;
        return int(file_.accessors.size()) - 1;
    }

    void addPrimitive(const Primitive& source) {
        const std::vector<Vertex>& vertices = source.mesh.vertices;
        // Indices are 16 bits wide, and glTF reserves 65535 as the primitive restart value. The
        // largest primitive let through has 65534 vertices.
        if (vertices.size() >= 0xffff) throw std::runtime_error("a primitive has too many vertices");
        tinygltf::Primitive& primitive = file_.meshes[0].primitives.emplace_back();
        primitive.mode = TINYGLTF_MODE_TRIANGLES;
        primitive.material = addMaterial(source.material);
        const auto attribute = [&](const char* name, auto pick, int type, int componentType = floats) {
            primitive.attributes[name] = addAccessor(column(vertices, pick), type, componentType, vertexData);
        };

        attribute("POSITION", &Vertex::position, TINYGLTF_TYPE_VEC3);
        // glTF requires bounds on positions. They go to the accessor added last, so this must stay
        // ahead of the next attribute.
        const auto [low, high] = source.mesh.bounds();
        file_.accessors.back().minValues = {low.x, low.y, low.z};
        file_.accessors.back().maxValues = {high.x, high.y, high.z};
        attribute("NORMAL", &Vertex::normal, TINYGLTF_TYPE_VEC3);
        const auto colour = [](const Vertex& vertex) { return glm::clamp(vertex.colour, 0.0f, 1.0f); };
        attribute("COLOR_0", colour, TINYGLTF_TYPE_VEC4);
        if (!source.material.texture.empty()) attribute("TEXCOORD_0", &Vertex::uv, TINYGLTF_TYPE_VEC2);
        // The attribute is written only if some vertex has ink. Its leading underscore is glTF's
        // mark for application-specific attributes.
        if (std::ranges::any_of(vertices, [](const Vertex& vertex) { return vertex.ink != glm::vec3(0); })) {
            attribute("_OUTLINE", &Vertex::ink, TINYGLTF_TYPE_VEC3);
        }
        if (!model_.joints.empty()) {
            // Joints and weights both go through tidied(), so their slots agree. A blend of 0.25
            // gives weights 0.75 and 0.25, which always add up to 1. Joint numbers are stored in a
            // byte and must stay below 256.
            const auto joints = [](const Vertex& vertex) {
                const Binding binding = tidied(vertex.binding);
                return glm::u8vec4(binding.first, binding.second, 0, 0);
            };
            const auto weights = [](const Vertex& vertex) {
                const float blend = tidied(vertex.binding).blend;
                return glm::vec4(1 - blend, blend, 0, 0);
            };
            attribute("JOINTS_0", joints, TINYGLTF_TYPE_VEC4, TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE);
            attribute("WEIGHTS_0", weights, TINYGLTF_TYPE_VEC4);
        }

        std::vector<uint16_t> indices;
        for (const glm::u16vec3 triangle : source.mesh.triangles) {
            indices.insert(indices.end(), {triangle.x, triangle.y, triangle.z});
        }
        primitive.indices = addAccessor(indices, TINYGLTF_TYPE_SCALAR, TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT,
                                        TINYGLTF_TARGET_ELEMENT_ARRAY_BUFFER);
    }

    int addMaterial(const Material& source) {
        tinygltf::Material& material = file_.materials.emplace_back();
        // glTF takes a missing metallic factor as 1, full metal, so 0 has to be set.
        material.pbrMetallicRoughness.metallicFactor = 0;
        material.doubleSided = source.doubleSided;
        if (source.blended) material.alphaMode = "BLEND";
        if (!source.look.empty()) material.extras = Value(Value::Object{{"look", Value(source.look)}});
        if (source.unlit) {
            material.extensions["KHR_materials_unlit"] = Value(Value::Object{});
            // Assigned rather than appended, so several unlit materials still list the extension
            // once.
            file_.extensionsUsed = {"KHR_materials_unlit"};
        }
        if (!source.texture.empty()) {
            const std::string png = source.texture.png();
            // Both sizes are read before their entry is added, and so give its index. The chain
            // runs from material to texture to image to buffer view.
            material.pbrMetallicRoughness.baseColorTexture.index = int(file_.textures.size());
            file_.textures.emplace_back().source = int(file_.images.size());
            tinygltf::Image& image = file_.images.emplace_back();
            image.mimeType = "image/png";
            image.bufferView = addView(png.data(), png.size(), 0);
        }
        return int(file_.materials.size()) - 1;
    }

    /// The joints become the first nodes, so a joint's number is also its node's.
    void addSkin() {
        tinygltf::Skin& skin = file_.skins.emplace_back();
        for (size_t i = 0; i < model_.joints.size(); ++i) {
            const Joint& joint = model_.joints[i];
            const glm::vec3 offset = model_.restOffset(i);
            tinygltf::Node& node = file_.nodes.emplace_back();
            node.name = joint.name;
            // A node's translation is relative to its parent. The parent must come earlier in the
            // joint list, because its node is looked up here to receive the child.
            node.translation = {offset.x, offset.y, offset.z};
            (joint.parent < 0 ? file_.scenes[0].nodes : file_.nodes[size_t(joint.parent)].children).push_back(int(i));
            skin.joints.push_back(int(i));
        }
        // Joints rest without rotation or scale, so undoing the rest pose is just a shift back: a
        // joint at (0, 0, 1) gets a translation of (0, 0, -1).
        const auto inverseRest = [](const Joint& joint) { return glm::translate(glm::mat4(1), -joint.position); };
        skin.inverseBindMatrices = addAccessor(column(model_.joints, inverseRest), TINYGLTF_TYPE_MAT4);
    }

    void addClip(const Clip& clip) {
        tinygltf::Animation& animation = file_.animations.emplace_back();
        animation.name = clip.name;
        Value::Object extras;
        if (clip.finishAction != 0) {
            const Value event(
                Value::Object{{"name", Value(std::string("finishAction"))}, {"value", Value(clip.finishAction)}});
            extras["events"] = Value(Value::Array{event});
        }
        // Only a clip that plays once carries the key.
        if (!clip.loops) extras["loop"] = Value(false);
        if (!extras.empty()) animation.extras = Value(std::move(extras));

        std::vector<float> phases;
        // Both ends are included, giving steps + 1 keys; steps must be at least 1, being the
        // divisor. With 4 steps and 0.8 seconds the keys fall at 0, 0.2, 0.4, 0.6 and 0.8.
        for (int step = 0; step <= clip.steps; ++step) phases.push_back(float(step) / float(clip.steps));
        const int times =
            addAccessor(column(phases, [&](float phase) { return phase * clip.seconds; }), TINYGLTF_TYPE_SCALAR);
        // glTF requires the time range on key times; the time accessor is still the last one here.
        file_.accessors.back().minValues = {0};
        file_.accessors.back().maxValues = {clip.seconds};

        for (size_t joint = 0; joint < model_.joints.size(); ++joint) {
            const auto poses = column(phases, [&](float phase) { return clip.pose(int(joint), phase); });
            const auto channel = [&](const char* path, glm::vec3 JointPose::*part, int type, auto toValue) {
                // A part that keeps its default value at every key gets no channel, and the
                // joint's node holds its rest value.
                if (std::ranges::all_of(poses,
                                        [&](const JointPose& pose) { return pose.*part == JointPose{}.*part; })) {
                    return;
                }
                tinygltf::AnimationChannel& added = animation.channels.emplace_back();
                added.sampler = int(animation.samplers.size());
                added.target_node = int(joint);
                added.target_path = path;
                tinygltf::AnimationSampler& sampler = animation.samplers.emplace_back();
                // All channels of the clip share one time accessor.
                sampler.input = times;
                sampler.output = addAccessor(column(column(poses, part), toValue), type);
            };
            // An animated translation replaces the node's own, so the rest offset is added back:
            // rest (0, 0, 1) with offset (0, 0.2, 0) is written as (0, 0.2, 1).
            channel("translation", &JointPose::offset, TINYGLTF_TYPE_VEC3,
                    [&](glm::vec3 offset) { return model_.restOffset(joint) + offset; });
            channel("rotation", &JointPose::degrees, TINYGLTF_TYPE_VEC4, [](glm::vec3 degrees) {
                const glm::quat turn = eulerTurn(degrees);
                // glTF stores quaternions as x, y, z, w, so the parts are placed by name.
                return glm::vec4(turn.x, turn.y, turn.z, turn.w);
            });
            channel("scale", &JointPose::scale, TINYGLTF_TYPE_VEC3, [](glm::vec3 scale) { return scale; });
        }
        if (animation.channels.empty()) throw std::runtime_error("the clip " + clip.name + " moves nothing");
    }

    const Model& model_;
    tinygltf::Model file_;
};

}  // namespace

std::string encodeGlb(const Model& model) {
    return GlbWriter(model).encode();
}

// The model is encoded before the job is called, so a failure neither writes the file nor provides
// the name.
void writeModel(Job& job, const std::string& name, const Model& model) {
    job.write("Models/" + name + ".glb", encodeGlb(model));
    job.provide(Kind::Model, name);
}

}  // namespace bake
