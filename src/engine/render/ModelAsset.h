#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Math.h"

class Texture;
class VertexArray;

/// A baked model, Models/<path>.glb: its parts, skeleton and clips, turned into the world's left-handed frame. Loaded
/// models last for the run; loading needs no GL context, the first draw uploads.
class ModelAsset {
public:
    /// What the renderer has room for, per model.
    static constexpr size_t mostJoints = 32;

    /// The renderer's special shaders, which the bake names in a material.
    enum class Look { Plain, Floor, Kelp, Glow };

    struct Vertex {
        Vec3 position;
        Vec3 normal;
        /// Where the ink hull lies, from the position; zero for no ink.
        Vec3 ink;
        Vec2 uv;
        glm::u8vec4 color;
        glm::u8vec4 joints;
        glm::u8vec4 weights;
    };

    /// One material's triangles: one draw call, and one more for its ink.
    struct Part {
        Look look = Look::Plain;
        /// Multiplies the vertex colours; may be null.
        std::shared_ptr<Texture> texture;
        bool unlit = false;
        bool blended = false;
        bool doubleSided = false;
        bool inked = false;
        /// Emptied once uploaded, since the drawing side holds them from then on.
        mutable std::vector<Vertex> vertices;
        std::vector<unsigned> indices;

        int triangleCount() const { return static_cast<int>(indices.size() / 3); }
    };

    struct Pose {
        Vec3 translation{0};
        Quat rotation = noRotation;
        Vec3 scale{1};
    };

    struct Joint {
        std::string name;
        /// An earlier joint, or -1.
        int parent = -1;
        Pose rest;
        Mat4 inverseBind{1};
    };

    struct Channel {
        enum Path { Translation, Rotation, Scale };
        int joint = 0;
        Path path = Translation;
        std::vector<float> times;
        /// Quaternions as x, y, z, w.
        std::vector<Vec4> values;
    };

    struct ClipEvent {
        std::string name;
        int value = 0;
        /// Seconds into the clip.
        float time = 0;
    };

    struct Clip {
        std::string name;
        float seconds = 0;
        bool loops = true;
        std::vector<Channel> channels;
        std::vector<ClipEvent> events;
    };

    /// Null, and a word to Resources::onMissing, when there is no such model. A damaged file throws a Fault.
    static const ModelAsset* load(const std::string& path);
    static bool exists(const std::string& path);
    /// Every model directly in a folder below Models/, such as "Fish", loaded as by `load`; none for no such folder.
    static std::vector<const ModelAsset*> loadFolder(const std::string& folder);
    /// From the bytes of a .glb file; `name` is for messages.
    static std::unique_ptr<ModelAsset> parse(std::string_view bytes, const std::string& name);

    ModelAsset(const ModelAsset&) = delete;
    ModelAsset& operator=(const ModelAsset&) = delete;
    ~ModelAsset();

    const std::string& name() const { return name_; }
    const std::vector<Part>& parts() const { return parts_; }
    const std::vector<Joint>& joints() const { return joints_; }
    const std::vector<Clip>& clips() const { return clips_; }
    /// Null when there is no clip of that name.
    const Clip* clip(std::string_view name) const;
    int triangleCount() const;

    /// A sphere round every vertex at rest, in the model's space.
    Vec3 center() const { return center_; }
    float radius() const { return radius_; }
    /// Half the size of the box round every vertex at rest.
    Vec3 halfSize() const { return halfSize_; }

    /// The joints' poses `seconds` into the clip, clamped to its length.
    void sample(const Clip& clip, float seconds, std::span<Pose> poses) const;
    std::vector<Pose> restPose() const;
    /// What the shader multiplies each joint's vertices by: model space to model space.
    void skinning(std::span<const Pose> poses, std::vector<Mat4>& matrices) const;

    /// Binds the part's vertices, uploading them on first use and letting go of the copy here. Needs a GL context.
    void bind(size_t part) const;

private:
    ModelAsset() = default;

    std::string name_;
    std::vector<Part> parts_;
    std::vector<Joint> joints_;
    std::vector<Clip> clips_;
    Vec3 center_{0};
    float radius_ = 0;
    Vec3 halfSize_{0};
    mutable std::vector<std::unique_ptr<VertexArray>> uploaded_;
};

Mat4 poseMatrix(const ModelAsset::Pose& pose);
ModelAsset::Pose blended(const ModelAsset::Pose& from, const ModelAsset::Pose& to, float t);
