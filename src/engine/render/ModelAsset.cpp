/*
 * Reads binary glTF models into parts, joints and clips, poses their joints and puts their
 * triangles on the GPU. load() keeps one asset per path and hands new bytes to parse(), where a
 * Reader takes the skin first, then the meshes and the clips, turning all of it into the
 * left-handed world on the way. For a pose, sample() fills local poses from a clip and skinning()
 * turns them into one matrix per joint. bind() uploads a part when it is first needed and then
 * drops its vertices from memory.
 */
#include "engine/render/ModelAsset.h"

#include <stb_image.h>
#include <tiny_gltf.h>

#include <glm/gtc/matrix_transform.hpp>
#include <unordered_map>

#include "engine/core/Fault.h"
#include "engine/core/Resources.h"
#include "engine/render/Texture.h"
#include "engine/render/VertexArray.h"

namespace {

using Gltf = tinygltf::Model;

/// The files are right-handed; the world is not. Mirroring x turns one into the other.
constexpr Vec3 mirror{-1, 1, 1};

Vec3 mirrored(Vec3 v) {
    return v * mirror;
}

// A mirror turns the rotation axis over in x and reverses the sense of the turn. Together these
// leave x and w as they are and negate y and z.
Quat mirrored(Quat q) {
    return {q.w, q.x, -q.y, -q.z};
}

// The flip is its own inverse, so flipping on both sides gives the matrix that does to mirrored
// points what `m` did to the originals. A shift by 2 along x becomes one by -2.
Mat4 mirrored(const Mat4& m) {
    const Mat4 flip = glm::scale(Mat4(1), mirror);
    return flip * m * flip;
}

/// Keeps the encoded picture: it is decoded here, so that tinygltf's own loader plays no part.
bool keepImageBytes(tinygltf::Image* image, int, std::string*, std::string*, int, int, const unsigned char* bytes,
                    int size, void*) {
    image->image.assign(bytes, bytes + size);
    image->as_is = true;
    return true;
}

/// An accessor's elements as floats, whatever their stored type; integers stay whole unless normalised.
std::vector<float> readFloats(const Gltf& file, int index, int& width) {
    const tinygltf::Accessor& accessor = file.accessors.at(index);
    const tinygltf::BufferView& view = file.bufferViews.at(accessor.bufferView);
    const std::vector<unsigned char>& buffer = file.buffers.at(view.buffer).data;
    width = tinygltf::GetNumComponentsInType(accessor.type);
    const int size = tinygltf::GetComponentSizeInBytes(accessor.componentType);
    if (width < 1 || size < 1) fail("a model has an accessor of an unknown type");
    // A stride of 0 means tightly packed elements: three floats then lie 12 bytes apart.
    const size_t stride = view.byteStride ? view.byteStride : size_t(width * size);
    const size_t start = view.byteOffset + accessor.byteOffset;
    // The last element needs only its own bytes, not a full stride. Three elements of 12 bytes at
    // a stride of 32 need 2 * 32 + 12 = 76 bytes after the start. An empty accessor is let through
    // first, since count - 1 would wrap round to a huge number.
    if (accessor.count > 0 && start + stride * (accessor.count - 1) + size_t(width * size) > buffer.size())
        fail("a model's accessor runs past its buffer");

    std::vector<float> values;
    values.reserve(accessor.count * width);
    for (size_t element = 0; element < accessor.count; ++element) {
        const unsigned char* at = buffer.data() + start + element * stride;
        for (int component = 0; component < width; ++component, at += size) {
            float value = 0;
            switch (accessor.componentType) {
                // Copied rather than read through a cast pointer, since nothing here ensures that
                // the bytes are aligned for a float.
                case TINYGLTF_COMPONENT_TYPE_FLOAT: std::memcpy(&value, at, 4); break;
                case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: value = *at / (accessor.normalized ? 255.f : 1.f); break;
                case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: {
                    std::uint16_t whole;
                    std::memcpy(&whole, at, 2);
                    value = whole / (accessor.normalized ? 65535.f : 1.f);
                    break;
                }
                case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: {
                    std::uint32_t whole;
                    std::memcpy(&whole, at, 4);
                    value = static_cast<float>(whole);
                    break;
                }
                default: fail("a model has an accessor of an unknown component type");
            }
            values.push_back(value);
        }
    }
    return values;
}

// One vector per vertex. An attribute the part lacks gives `count` copies of the fallback, while
// one with another number of entries fails. Components the file leaves out keep the fallback's
// value, so a colour stored as three numbers gets its alpha from there; surplus components are
// dropped.
template <class V>
std::vector<V> readVectors(const Gltf& file, const std::map<std::string, int>& attributes, const char* name,
                           size_t count, V fallback) {
    const auto found = attributes.find(name);
    if (found == attributes.end()) return std::vector<V>(count, fallback);
    int width = 0;
    const std::vector<float> floats = readFloats(file, found->second, width);
    if (floats.size() / width != count)
        fail("the attribute {} has {} entries, not {}", name, floats.size() / width, count);
    std::vector<V> vectors(count, fallback);
    for (size_t i = 0; i < count; ++i) {
        for (int c = 0; c < std::min<int>(width, V::length()); ++c) vectors[i][c] = floats[i * width + c];
    }
    return vectors;
}

// Null for a material without a picture. The encoded bytes are either those kept by
// keepImageBytes() or, when the image names a buffer view, that slice of the file's own buffer,
// which takes precedence.
std::shared_ptr<Texture> readTexture(const Gltf& file, int index) {
    if (index < 0) return nullptr;
    const tinygltf::Image& image = file.images.at(file.textures.at(index).source);
    std::string_view bytes(reinterpret_cast<const char*>(image.image.data()), image.image.size());
    if (image.bufferView >= 0) {
        const tinygltf::BufferView& view = file.bufferViews.at(image.bufferView);
        const auto& buffer = file.buffers.at(view.buffer).data;
        bytes = {reinterpret_cast<const char*>(buffer.data() + view.byteOffset), view.byteLength};
    }
    return Texture::fromPng(std::string(bytes), "a model's picture");
}

// A material that names no look is Plain, but a name not listed here fails, so a new look needs
// its line here before a model can use it.
ModelAsset::Look lookOf(const tinygltf::Material& material) {
    if (!material.extras.Has("look")) return ModelAsset::Look::Plain;
    const std::string look = material.extras.Get("look").Get<std::string>();
    if (look == "floor") return ModelAsset::Look::Floor;
    if (look == "kelp") return ModelAsset::Look::Kelp;
    if (look == "glow") return ModelAsset::Look::Glow;
    fail("a model has the unknown look \"{}\"", look);
}

glm::u8vec4 toBytes(Vec4 unit) {
    // The conversion to bytes cuts off the fraction, so adding a half rounds to the nearest: 0.5
    // becomes 127.5, then 128. Clamping first keeps the result within 0 to 255.
    return glm::u8vec4(glm::clamp(unit, 0.f, 1.f) * 255.f + 0.5f);
}

// Converts one parsed file piece by piece. readSkin() must run before readClip(), which finds its
// joints through the map filled there. The file is held by reference and must outlive the reader.
class Reader {
public:
    explicit Reader(const Gltf& file) : file_(file) {}

    // Takes the first skin only, and adds nothing for a file without one. The joints keep the
    // skin's order, because the vertices' joint numbers count along that list.
    void readSkin(std::vector<ModelAsset::Joint>& joints) {
        if (file_.skins.empty()) return;
        const tinygltf::Skin& skin = file_.skins.front();
        for (size_t i = 0; i < skin.joints.size(); ++i) jointOfNode_[skin.joints[i]] = static_cast<int>(i);
        std::vector<float> inverse;
        int width = 16;
        if (skin.inverseBindMatrices >= 0) inverse = readFloats(file_, skin.inverseBindMatrices, width);
        for (size_t i = 0; i < skin.joints.size(); ++i) {
            const tinygltf::Node& node = file_.nodes.at(skin.joints[i]);
            ModelAsset::Joint& joint = joints.emplace_back();
            joint.name = node.name;
            if (node.translation.size() == 3)
                joint.rest.translation = mirrored(Vec3(node.translation[0], node.translation[1], node.translation[2]));
            // glTF stores a quaternion as x, y, z, w, while Quat is built with w first.
            if (node.rotation.size() == 4)
                joint.rest.rotation = mirrored(
                    Quat(static_cast<float>(node.rotation[3]), node.rotation[0], node.rotation[1], node.rotation[2]));
            // Scale is not mirrored: the two flips cancel out along the diagonal.
            if (node.scale.size() == 3) joint.rest.scale = Vec3(node.scale[0], node.scale[1], node.scale[2]);
            // Joints without a matrix in the file keep the default inverseBind.
            if (inverse.size() >= (i + 1) * 16) {
                Mat4 matrix;
                // glTF and glm both store matrices column by column, so the sixteen floats can be
                // copied as they are.
                std::memcpy(&matrix[0][0], &inverse[i * 16], sizeof matrix);
                joint.inverseBind = mirrored(matrix);
            }
        }
        // glTF nodes name their children, not their parent, so the links are turned round here.
        // Children outside the skin are passed over.
        for (size_t parent = 0; parent < skin.joints.size(); ++parent) {
            for (const int child : file_.nodes.at(skin.joints[parent]).children) {
                const auto found = jointOfNode_.find(child);
                if (found != jointOfNode_.end()) joints[found->second].parent = static_cast<int>(parent);
            }
        }
        for (size_t i = 0; i < joints.size(); ++i) {
            // skinning() works out all joints in one pass and reads the parent's matrix on the
            // way, so a parent must stand before its children. Joint 3 may hang from joint 2, but
            // not from 3 or 4.
            if (joints[i].parent >= static_cast<int>(i)) fail("a model's joints are not listed parents first");
        }
    }

    // Only indexed triangle lists are taken. Positions are required and set the vertex count that
    // the other attributes must match.
    ModelAsset::Part readPart(const tinygltf::Primitive& primitive) {
        if (primitive.mode != TINYGLTF_MODE_TRIANGLES || primitive.indices < 0)
            fail("a model has a part without triangles");
        ModelAsset::Part part;
        if (primitive.material >= 0) {
            const tinygltf::Material& material = file_.materials.at(primitive.material);
            part.look = lookOf(material);
            part.texture = readTexture(file_, material.pbrMetallicRoughness.baseColorTexture.index);
            part.unlit = material.extensions.contains("KHR_materials_unlit");
            part.blended = material.alphaMode == "BLEND";
            part.doubleSided = material.doubleSided;
        }
        const auto& attributes = primitive.attributes;
        if (!attributes.contains("POSITION")) fail("a model has a part without positions");
        int width = 0;
        const std::vector<float> positions = readFloats(file_, attributes.at("POSITION"), width);
        if (width != 3) fail("a model's positions are not three numbers");
        const size_t count = positions.size() / 3;
        // Attributes left out get neutral values: a normal pointing up, no ink offset, a white
        // colour, and the full weight on joint 0.
        const auto normals = readVectors(file_, attributes, "NORMAL", count, Vec3(0, 1, 0));
        const auto inks = readVectors(file_, attributes, "_OUTLINE", count, Vec3(0));
        const auto uvs = readVectors(file_, attributes, "TEXCOORD_0", count, Vec2(0));
        const auto colors = readVectors(file_, attributes, "COLOR_0", count, Vec4(1));
        const auto joints = readVectors(file_, attributes, "JOINTS_0", count, Vec4(0));
        const auto weights = readVectors(file_, attributes, "WEIGHTS_0", count, Vec4(1, 0, 0, 0));
        // Asked of the file rather than of the offsets, since a part without the attribute has
        // zero offsets as well.
        part.inked = attributes.contains("_OUTLINE");
        for (size_t i = 0; i < count; ++i) {
            part.vertices.push_back({mirrored(Vec3(positions[i * 3], positions[i * 3 + 1], positions[i * 3 + 2])),
                                     mirrored(normals[i]), mirrored(inks[i]), uvs[i], toBytes(colors[i]),
                                     glm::u8vec4(joints[i]), toBytes(weights[i])});
        }
        // Going through readFloats() lets one path serve byte, short and int indices. A float
        // holds whole numbers exactly up to 16,777,216.
        const std::vector<float> indices = readFloats(file_, primitive.indices, width);
        if (indices.size() % 3 != 0) fail("a model's triangles are incomplete");
        // The mirror turns every triangle over, which is just what the left-handed view wants: GL's front faces
        // are counter-clockwise in a right-handed frame.
        for (const float index : indices) {
            if (index >= static_cast<float>(count)) fail("a model's triangle names a missing vertex");
            part.indices.push_back(static_cast<unsigned>(index));
        }
        return part;
    }

    // Brings a clip's keys into the left-handed world, then adds its events. Its length is the
    // time of the last key among the channels kept.
    ModelAsset::Clip readClip(const tinygltf::Animation& animation) {
        ModelAsset::Clip clip;
        clip.name = animation.name;
        if (animation.extras.Has("loop")) clip.loops = animation.extras.Get("loop").Get<bool>();
        for (const tinygltf::AnimationChannel& source : animation.channels) {
            const auto joint = jointOfNode_.find(source.target_node);
            // Only joints can be posed, so channels that move other nodes are left out.
            if (joint == jointOfNode_.end()) continue;
            const tinygltf::AnimationSampler& sampler = animation.samplers.at(source.sampler);
            ModelAsset::Channel& channel = clip.channels.emplace_back();
            channel.joint = joint->second;
            channel.path = source.target_path == "rotation" ? ModelAsset::Channel::Rotation
                           : source.target_path == "scale"  ? ModelAsset::Channel::Scale
                                                            : ModelAsset::Channel::Translation;
            int width = 0;
            channel.times = readFloats(file_, sampler.input, width);
            const std::vector<float> values = readFloats(file_, sampler.output, width);
            // Each key needs exactly one value: 10 rotation keys need 40 floats. This also turns
            // away cubic spline samplers, which store three values per key. A channel without keys
            // is refused because sampleChannel() reads its first and last.
            if (values.size() != channel.times.size() * width || channel.times.empty())
                fail("a clip of a model has keys without values");
            for (size_t i = 0; i < channel.times.size(); ++i) {
                Vec4 value(0);
                for (int c = 0; c < width && c < 4; ++c) value[c] = values[i * width + c];
                if (channel.path == ModelAsset::Channel::Translation) value = Vec4(mirrored(Vec3(value)), 0);
                // The same mirroring as for a Quat, written out because rotation keys stay in the
                // file's order of x, y, z, w.
                if (channel.path == ModelAsset::Channel::Rotation) value = {value.x, -value.y, -value.z, value.w};
                channel.values.push_back(value);
            }
            clip.seconds = std::max(clip.seconds, channel.times.back());
        }
        // Comes after the channels, because an event without a time is placed at the clip's end,
        // which is known only now. An event without a value gets 0.
        if (animation.extras.Has("events")) {
            const tinygltf::Value& events = animation.extras.Get("events");
            for (size_t i = 0; i < events.ArrayLen(); ++i) {
                const tinygltf::Value& event = events.Get(static_cast<int>(i));
                const float time =
                    event.Has("time") ? static_cast<float>(event.Get("time").GetNumberAsDouble()) : clip.seconds;
                clip.events.push_back({event.Get("name").Get<std::string>(),
                                       event.Has("value") ? event.Get("value").GetNumberAsInt() : 0, time});
            }
        }
        return clip;
    }

private:
    const Gltf& file_;
    // From a node's number in the file to its place in the joint list. Filled by readSkin(); empty
    // when there is no skin.
    std::unordered_map<int, int> jointOfNode_;
};

// The channel's value at a moment, holding the first or last key outside their span. The times
// must be ascending, as the binary search relies on it.
Vec4 sampleChannel(const ModelAsset::Channel& channel, float seconds) {
    const auto& times = channel.times;
    if (seconds <= times.front()) return channel.values.front();
    if (seconds >= times.back()) return channel.values.back();
    // The two returns above ensure a key on either side. With keys at 0, 0.5 and 1, the moment 0.6
    // gives next = 2 and t = 0.1 / 0.5 = 0.2.
    const size_t next = std::upper_bound(times.begin(), times.end(), seconds) - times.begin();
    const float t = (seconds - times[next - 1]) / std::max(times[next] - times[next - 1], 1e-6f);
    const Vec4 from = channel.values[next - 1], to = channel.values[next];
    if (channel.path != ModelAsset::Channel::Rotation) return glm::mix(from, to, t);
    // Rotations are blended along the arc, since a plain mix would not stay at unit length. The
    // keys hold w last and Quat takes it first, hence the reordering here and on return.
    const Quat turned = glm::slerp(Quat(from.w, from.x, from.y, from.z), Quat(to.w, to.x, to.y, to.z), t);
    return {turned.x, turned.y, turned.z, turned.w};
}

}  // namespace

// Scales first, then turns, then moves, which is the order glTF gives to a node's three parts.
Mat4 poseMatrix(const ModelAsset::Pose& pose) {
    return glm::scale(glm::translate(Mat4(1), pose.translation) * glm::mat4_cast(pose.rotation), pose.scale);
}

// From `from` at 0 to `to` at 1; `t` is not clamped here.
ModelAsset::Pose blended(const ModelAsset::Pose& from, const ModelAsset::Pose& to, float t) {
    return {glm::mix(from.translation, to.translation, t), glm::slerp(from.rotation, to.rotation, t),
            glm::mix(from.scale, to.scale, t)};
}

// Each path is parsed once, and the asset stays at the same address while the cache lives, so
// callers may keep the pointer but do not own it. A missing model is not remembered: each further
// call looks again and raises onMissing again. When parse() throws, nothing is stored.
const ModelAsset* ModelAsset::load(const std::string& path) {
    static std::unordered_map<std::string, std::unique_ptr<ModelAsset>> loaded;
    if (const auto found = loaded.find(path); found != loaded.end()) return found->second.get();
    const std::optional<std::string> bytes = Resources::read("Models/" + path + ".glb");
    if (!bytes) {
        Resources::onMissing.raise("model " + path);
        return nullptr;
    }
    return loaded.emplace(path, parse(*bytes, path)).first->second.get();
}

bool ModelAsset::exists(const std::string& path) {
    return Resources::exists("Models/" + path + ".glb");
}

std::vector<const ModelAsset*> ModelAsset::loadFolder(const std::string& folder) {
    const std::string root = "Models/";
    std::vector<const ModelAsset*> models;
    for (const std::string& file : Resources::list(root + folder, ".glb")) {
        // load() puts the root in front again, so it is cut off here. Models that give null are
        // skipped.
        if (const ModelAsset* model = load(file.substr(root.size()))) models.push_back(model);
    }
    return models;
}

// Builds the whole asset in memory without setting up any vertex arrays; that waits for bind().
// Fails when the bytes cannot be read or hold no triangles.
std::unique_ptr<ModelAsset> ModelAsset::parse(std::string_view bytes, const std::string& name) {
    Gltf file;
    std::string error, warning;
    tinygltf::TinyGLTF loader;
    // Must be set before loading, since the images are handed over while the file is read.
    loader.SetImageLoader(keepImageBytes, nullptr);
    if (!loader.LoadBinaryFromMemory(&file, &error, &warning, reinterpret_cast<const unsigned char*>(bytes.data()),
                                     static_cast<unsigned>(bytes.size()))) {
        fail("the model {} cannot be read: {}", name, error.empty() ? "not a binary glTF file" : error);
    }
    std::unique_ptr<ModelAsset> asset(new ModelAsset);
    asset->name_ = name;
    // The reader's messages do not know which model they speak of, so its Faults are caught and
    // thrown again with the name.
    try {
        Reader reader(file);
        reader.readSkin(asset->joints_);
        if (asset->joints_.size() > mostJoints) fail("a model has more than {} joints", mostJoints);
        for (const tinygltf::Mesh& mesh : file.meshes) {
            for (const tinygltf::Primitive& primitive : mesh.primitives)
                asset->parts_.push_back(reader.readPart(primitive));
        }
        for (const tinygltf::Animation& animation : file.animations)
            asset->clips_.push_back(reader.readClip(animation));
    } catch (const Fault& fault) {
        fail("the model {} is damaged: {}", name, fault.what());
    }
    if (asset->parts_.empty()) fail("the model {} has no triangles", name);

    Vec3 low(INFINITY), high(-INFINITY);
    for (const Part& part : asset->parts_) {
        for (const Vertex& vertex : part.vertices) {
            // The ink offset is included so that the bounds also enclose the outline. They
            // describe the vertices as stored; a pose may reach beyond them.
            low = glm::min(low, vertex.position + vertex.ink);
            high = glm::max(high, vertex.position + vertex.ink);
        }
    }
    asset->center_ = (low + high) * 0.5f;
    asset->halfSize_ = (high - low) * 0.5f;
    // Half the diagonal of the box, so the sphere holds its corners: half sizes of 3, 4 and 12
    // give 13.
    asset->radius_ = glm::length(asset->halfSize_);
    // One empty slot per part, which bind() fills.
    asset->uploaded_.resize(asset->parts_.size());
    return asset;
}

// Defined here, where VertexArray is a complete type, as deleting the uploaded parts requires.
ModelAsset::~ModelAsset() = default;

// The first clip of that name, or null. It points into the asset, which keeps ownership.
const ModelAsset::Clip* ModelAsset::clip(std::string_view name) const {
    const auto found = std::ranges::find(clips_, name, &Clip::name);
    return found == clips_.end() ? nullptr : &*found;
}

int ModelAsset::triangleCount() const {
    int count = 0;
    for (const Part& part : parts_) count += part.triangleCount();
    return count;
}

std::vector<ModelAsset::Pose> ModelAsset::restPose() const {
    std::vector<Pose> poses;
    for (const Joint& joint : joints_) poses.push_back(joint.rest);
    return poses;
}

// Starts from the rest pose, so that a joint the clip does not move shows no remains of an earlier
// sample. A span shorter than the joint list is allowed: channels for joints beyond it are
// skipped. The time is not wrapped for looping clips; past the last key the pose stands still.
void ModelAsset::sample(const Clip& clip, float seconds, std::span<Pose> poses) const {
    for (size_t i = 0; i < poses.size() && i < joints_.size(); ++i) poses[i] = joints_[i].rest;
    for (const Channel& channel : clip.channels) {
        if (channel.joint >= static_cast<int>(poses.size())) continue;
        const Vec4 value = sampleChannel(channel, seconds);
        Pose& pose = poses[channel.joint];
        switch (channel.path) {
            case Channel::Translation: pose.translation = value; break;
            case Channel::Rotation: pose.rotation = Quat(value.w, value.x, value.y, value.z); break;
            case Channel::Scale: pose.scale = value; break;
        }
    }
}

// Gives the matrices that carry vertices from the bind pose to this pose. Joints beyond the end of
// `poses` stand at rest.
void ModelAsset::skinning(std::span<const Pose> poses, std::vector<Mat4>& matrices) const {
    matrices.resize(joints_.size());
    for (size_t i = 0; i < joints_.size(); ++i) {
        const Mat4 local = poseMatrix(i < poses.size() ? poses[i] : joints_[i].rest);
        // The parent's entry is already complete, because readSkin() accepts only joints listed
        // parents first.
        matrices[i] = joints_[i].parent < 0 ? local : matrices[joints_[i].parent] * local;
    }
    // A separate pass, since children need their parent's matrix without the inverse bind. A joint
    // standing exactly as it was bound ends up with the identity, which leaves its vertices in
    // place.
    for (size_t i = 0; i < joints_.size(); ++i) matrices[i] *= joints_[i].inverseBind;
}

// The first call for a part creates its vertex array and fills it; later calls only bind it. It
// therefore has to run where the graphics context is usable.
void ModelAsset::bind(size_t part) const {
    std::unique_ptr<VertexArray>& gpu = uploaded_.at(part);
    if (gpu) return gpu->bind();
    // The offsets follow Vertex by themselves, but the counts and types are written out and must
    // be changed along with its fields.
    gpu = std::make_unique<VertexArray>(sizeof(Vertex), std::initializer_list<VertexArray::Attribute>{
                                                            {3, VertexArray::Float, offsetof(Vertex, position)},
                                                            {3, VertexArray::Float, offsetof(Vertex, normal)},
                                                            {3, VertexArray::Float, offsetof(Vertex, ink)},
                                                            {2, VertexArray::Float, offsetof(Vertex, uv)},
                                                            {4, VertexArray::UnitByte, offsetof(Vertex, color)},
                                                            {4, VertexArray::Byte, offsetof(Vertex, joints)},
                                                            {4, VertexArray::UnitByte, offsetof(Vertex, weights)}});
    gpu->fill(std::as_bytes(std::span(parts_[part].vertices)), parts_[part].indices, VertexArray::Usage::Once);
    // Swapping with an empty vector gives the memory back, which clear() need not do. From here on
    // the part's vertices can no longer be read on this side; parse() has already taken the bounds
    // from them.
    std::vector<Vertex>().swap(parts_[part].vertices);
}
