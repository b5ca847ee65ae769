#include "engine/render/ModelPass.h"

#include <GLES3/gl3.h>

#include <cmath>
#include <map>
#include <set>
#include <tuple>

#include "engine/core/Clock.h"
#include "engine/core/Device.h"
#include "engine/render/Camera.h"
#include "engine/render/Model.h"
#include "engine/render/ModelAsset.h"
#include "engine/render/Picture.h"
#include "engine/render/Shader.h"
#include "engine/render/SpriteBatch.h"
#include "engine/render/Texture.h"
#include "engine/render/VertexArray.h"

namespace {

/// A row of the instance table: the tint, the placement, then the joints.
constexpr int rowWidth = 5 + 4 * static_cast<int>(ModelAsset::mostJoints);
constexpr int mostInstances = 256;
constexpr Color ink = Color::rgb(0x0b2a4a);
constexpr int blobSize = 64;
/// However a model is turned, its shadow is at least this share as wide as it is long.
constexpr float leastShadowShare = 0.35f;

using Look = ModelAsset::Look;

/// The copies of one model seen by the camera, apart from those wholly lost in its haze.
struct Group {
    const ModelAsset* asset;
    std::vector<Model*> models;
    bool hazed = false;
};

class InstanceTable {
public:
    InstanceTable() {
        glGenTextures(1, &name_);
        glBindTexture(GL_TEXTURE_2D, name_);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA32F, rowWidth, mostInstances, 0, GL_RGBA, GL_FLOAT, nullptr);
    }

    /// Fills rows for models [first, first + count) of the group and binds the table. A surface and its ink share
    /// the rows, so only the first of them uploads.
    void fill(const Group& group, size_t first, size_t count, int pass) {
        glActiveTexture(GL_TEXTURE1);
        glBindTexture(GL_TEXTURE_2D, name_);
        glActiveTexture(GL_TEXTURE0);
        const Filled filled{pass, &group, first};
        if (filled == filled_) return;
        filled_ = filled;
        rows_.assign(static_cast<size_t>(rowWidth) * count, Vec4(0));
        const size_t joints = group.asset->joints().size();
        for (size_t i = 0; i < count; ++i) {
            const Model& model = *group.models[first + i];
            Vec4* row = &rows_[i * rowWidth];
            row[0] = Vec4(Vec3(model.tint().vec()), 1);
            const Mat4 place = model.node().drawnMatrix();
            std::copy_n(&place[0], 4, row + 1);
            const std::vector<Mat4>& skin = model.skinning();
            for (size_t joint = 0; joint < joints; ++joint) {
                const Mat4 matrix = joint < skin.size() ? skin[joint] : Mat4(1);
                std::copy_n(&matrix[0], 4, row + 5 + joint * 4);
            }
        }
        glActiveTexture(GL_TEXTURE1);
        glBindTexture(GL_TEXTURE_2D, name_);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, rowWidth, static_cast<GLsizei>(count), GL_RGBA, GL_FLOAT, rows_.data());
        glActiveTexture(GL_TEXTURE0);
    }

    /// For a draw that reads no rows of its own.
    void bind() const {
        glActiveTexture(GL_TEXTURE1);
        glBindTexture(GL_TEXTURE_2D, name_);
        glActiveTexture(GL_TEXTURE0);
    }

private:
    struct Filled {
        int pass = -1;
        const Group* group = nullptr;
        size_t first = 0;
        bool operator==(const Filled&) const = default;
    };

    unsigned name_ = 0;
    std::vector<Vec4> rows_;
    Filled filled_;
};

InstanceTable& instanceTable() {
    static InstanceTable table;
    return table;
}

const Texture& blob() {
    static const Texture texture = [] {
        std::vector<std::uint8_t> pixels;
        for (int y = 0; y < blobSize; ++y) {
            for (int x = 0; x < blobSize; ++x) {
                const float reach = glm::length((Vec2(x, y) + 0.5f) / (blobSize / 2.f) - 1.f);
                const float alpha = 1 - glm::smoothstep(0.35f, 1.f, reach);
                pixels.insert(pixels.end(), {255, 255, 255, static_cast<std::uint8_t>(std::lround(alpha * 255))});
            }
        }
        return Texture({blobSize, blobSize}, Texture::Format::Rgba, std::move(pixels));
    }();
    return texture;
}

/// The model's width and length laid flat on the floor, so that a long fish casts a long shadow.
std::pair<Vec3, Vec3> shadowAxes(const Model& model) {
    const Mat4 place = model.node().drawnMatrix();
    const Vec3 half = model.asset()->halfSize() * model.shadow();
    const float least = std::max(half.x, half.z) * leastShadowShare;
    // Each axis laid on the floor, keeping its scale however steeply it is tipped.
    const auto flat = [](Vec3 axis, Vec3 fallback) {
        const Vec3 along = normalized(Vec3(axis.x, 0, axis.z));
        return (along == Vec3(0) ? fallback : along) * glm::length(axis);
    };
    return {flat(place[0], worldRight) * std::max(half.x, least),
            flat(place[2], worldForward) * std::max(half.z, least)};
}

std::string switchesFor(const ModelAsset::Part& part, bool outline) {
    if (outline) return part.look == Look::Kelp ? "OUTLINE KELP" : "OUTLINE";
    std::string switches = part.texture ? "TEXTURED" : "";
    if (part.unlit) switches += " UNLIT";
    if (part.look == Look::Floor) switches += " FLOOR";
    if (part.look == Look::Kelp) switches += " KELP";
    if (part.look == Look::Glow) switches += " GLOW";
    return switches;
}

/// What blends or glows is drawn after the rest, and never inked.
bool isOpaque(const ModelAsset::Part& part) {
    return !part.blended && part.look != Look::Glow;
}

/// An opaque part lying wholly beyond a full haze comes out in the haze's colour whatever its picture and light, so
/// it is drawn plain: its picture is then never read, which spares a gallery's far exhibits a decode and an upload
/// each. Kelp keeps its sway, which moves the outline.
std::string hazedSwitches(const ModelAsset::Part& part) {
    return part.look == Look::Kelp ? "UNLIT KELP" : "UNLIT";
}

bool inkedWhenDrawn(const ModelAsset::Part& part) {
    return part.inked && isOpaque(part);
}

/// One way of drawing a part that the software rasteriser compiles for itself the first time it meets it, whatever
/// the model: a program with its switches, blended or not, reading a picture or not.
struct WarmUp {
    const ModelAsset* asset = nullptr;
    size_t part = 0;
    std::string switches;
    bool blended = false;
    bool textured = false;
};

std::vector<WarmUp>& pendingWarmUps() {
    static std::vector<WarmUp> pending;
    return pending;
}

void queueWarmUp(WarmUp warmUp) {
    static std::set<std::tuple<std::string, bool, bool>> queued;
    if (queued.insert({warmUp.switches, warmUp.blended, warmUp.textured}).second)
        pendingWarmUps().push_back(std::move(warmUp));
}

/// Stands in for a model's picture: the same kind of texture, with its levels, clamped at the edges.
const Texture& standInPicture() {
    static const Texture texture({2, 2}, Texture::Format::Rgba, std::vector<std::uint8_t>(2 * 2 * 4, 255));
    return texture;
}

class Pass {
public:
    explicit Pass(const Camera& camera) : camera_(camera) {
        static int passes = 0;
        serial_ = ++passes;
        view_ = camera.view();
        viewProjection_ = camera.viewProjection();
        const Vec2 half = camera.halfExtent(1);
        pixelSize_ = half.y * 2 / std::max(1.f, static_cast<float>(viewportHeight()));
    }

    void collect(std::span<Model* const> models) {
        std::map<std::pair<const ModelAsset*, bool>, size_t> groupOf;
        for (Model* model : models) {
            const ModelAsset* asset = model->asset();
            if (!asset || !ModelPass::isVisible(viewProjection_, model->boundsCenter(), model->boundsRadius()))
                continue;
            model->markDrawn();
            const bool hazed = isLostInHaze(*model);
            const auto [entry, isNew] = groupOf.try_emplace({asset, hazed}, groups_.size());
            if (isNew) groups_.push_back({asset, {}, hazed});
            groups_[entry->second].models.push_back(model);
        }
    }

    /// The pictures this pass will read for the first time, read side by side.
    void readPictures() const {
        std::vector<const Texture*> pictures;
        forEachPart([&](const Group& group, size_t, const ModelAsset::Part& part) {
            if (part.texture && !(group.hazed && isOpaque(part))) pictures.push_back(part.texture.get());
        });
        Texture::readTogether(pictures);
    }

    /// The floor first, so that shadows can lie on it whatever its bumps, and the rest after them.
    void drawOpaque(bool floors) {
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LEQUAL);
        glDepthMask(GL_TRUE);
        glDisable(GL_BLEND);
        forEachPart([&](const Group& group, size_t index, const ModelAsset::Part& part) {
            if (!isOpaque(part) || (part.look == Look::Floor) != floors) return;
            drawPart(group, index, part, false);
            if (inkedWhenDrawn(part)) drawPart(group, index, part, true);
        });
    }

    void drawShadows() {
        static SpriteBatch batch;
        const ModelPass::Light& light = ModelPass::light();
        const Vec3 slant = light.towardsLight.y > 0.1f ? light.towardsLight / light.towardsLight.y : Vec3(0, 1, 0);
        batch.begin(viewProjection_);
        for (const Group& group : groups_) {
            for (const Model* model : group.models) {
                if (model->shadow() <= 0) continue;
                const Vec3 center = model->boundsCenter();
                const float height = center.y - light.floorHeight;
                if (height < 0) continue;
                const Vec3 at = Vec3(center.x, light.floorHeight, center.z) - Vec3(slant.x, 0, slant.z) * height;
                const auto [right, forward] = shadowAxes(*model);
                // Far shadows fade with the floor they lie on.
                const Camera::Haze& haze = camera_.haze();
                const float depth = (view_ * Vec4(at, 1)).z;
                const float hidden = glm::smoothstep(haze.range.x, haze.range.y, depth) * haze.color.a;
                const Color color = light.shadowColor.withAlpha(light.shadowColor.a * (1 - hidden));
                batch.picture(Picture{.texture = &blob()}, at, right, forward, color, SpriteMode::Normal);
            }
        }
        glDisable(GL_CULL_FACE);
        glDisable(GL_DEPTH_TEST);
        batch.flush();
    }

    void drawBlended() {
        glEnable(GL_DEPTH_TEST);
        glDepthMask(GL_FALSE);
        glEnable(GL_BLEND);
        forEachPart([&](const Group& group, size_t index, const ModelAsset::Part& part) {
            if (isOpaque(part)) return;
            glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
            drawPart(group, index, part, false);
        });
    }

    static void finish() {
        glDepthMask(GL_TRUE);
        glDisable(GL_DEPTH_TEST);
        glDisable(GL_CULL_FACE);
        glEnable(GL_BLEND);
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    }

private:
    /// Every point of it is at least as deep as the haze's far end, and the haze there hides all.
    bool isLostInHaze(const Model& model) const {
        const Camera::Haze& haze = camera_.haze();
        if (haze.color.a < 1) return false;
        const float nearest = (view_ * Vec4(model.boundsCenter(), 1)).z - model.boundsRadius();
        return nearest >= haze.range.y;
    }

    static int viewportHeight() {
        std::array<GLint, 4> viewport{};
        glGetIntegerv(GL_VIEWPORT, viewport.data());
        return viewport[3];
    }

    template <class Call>
    void forEachPart(Call call) const {
        for (const Group& group : groups_) {
            for (size_t index = 0; index < group.asset->parts().size(); ++index)
                call(group, index, group.asset->parts()[index]);
        }
    }

    void drawPart(const Group& group, size_t index, const ModelAsset::Part& part, bool outline) {
        const bool plain = group.hazed && !outline && isOpaque(part);
        // Ink is one colour: it never reads the picture.
        const bool textured = part.texture && !outline && !plain;
        const Shader& shader = Shader::get("model", plain ? hazedSwitches(part) : switchesFor(part, outline));
        shader.use();
        setUniforms(shader, group);
        if (outline) {
            glEnable(GL_CULL_FACE);
            glCullFace(GL_FRONT);
        } else if (part.doubleSided) {
            glDisable(GL_CULL_FACE);
        } else {
            glEnable(GL_CULL_FACE);
            glCullFace(GL_BACK);
        }
        group.asset->bind(index);
        for (size_t first = 0; first < group.models.size(); first += mostInstances) {
            const size_t count = std::min<size_t>(mostInstances, group.models.size() - first);
            instanceTable().fill(group, first, count, serial_);
            if (textured) part.texture->bind(0);
            VertexArray::draw(0, part.indices.size(), static_cast<int>(count));
        }
    }

    void setUniforms(const Shader& shader, const Group& group) const {
        const ModelPass::Light& light = ModelPass::light();
        const Camera::Haze& haze = camera_.haze();
        const Mat4 place = camera_.placement();
        shader.set("viewProjection", viewProjection_);
        shader.set("view", view_);
        shader.set("instances", 1);
        shader.set("picture", 0);
        shader.set("jointCount", static_cast<int>(group.asset->joints().size()));
        shader.set("time", static_cast<float>(Clock::time()));
        shader.set("pixelSize", pixelSize_);
        shader.set("orthographic", camera_.isOrthographic() ? 1 : 0);
        shader.set("towardsLight", Vec4(light.towardsLight, 0));
        shader.set("towardsCamera", Vec4(-Vec3(place[2]), camera_.isOrthographic() ? 1 : 0));
        shader.set("cameraPosition", place[3]);
        shader.set("hazeColor", haze.color.vec());
        shader.set("hazeRange", haze.range);
        shader.set("inkColor", ink.vec());
    }

    const Camera& camera_;
    Mat4 view_;
    Mat4 viewProjection_;
    float pixelSize_ = 0;
    int serial_ = 0;
    std::vector<Group> groups_;
};

}  // namespace

ModelPass::Light& ModelPass::light() {
    static Light current;
    return current;
}

void ModelPass::draw(const Camera& camera, std::span<Model* const> models, bool shadows) {
    Pass pass(camera);
    pass.collect(models);
    pass.readPictures();
    pass.drawOpaque(true);
    // The cheapest phones go without.
    if (shadows && Device::current().qualityLevel > 0) pass.drawShadows();
    pass.drawOpaque(false);
    pass.drawBlended();
    Pass::finish();
}

void ModelPass::prepare(const ModelAsset& asset) {
    for (size_t index = 0; index < asset.parts().size(); ++index) {
        const ModelAsset::Part& part = asset.parts()[index];
        std::vector<WarmUp> ways{{&asset, index, switchesFor(part, false), !isOpaque(part), part.texture != nullptr}};
        if (isOpaque(part)) ways.push_back({&asset, index, hazedSwitches(part)});
        if (inkedWhenDrawn(part)) ways.push_back({&asset, index, switchesFor(part, true)});
        for (WarmUp& way : ways) {
            Shader::get("model", way.switches);
            queueWarmUp(std::move(way));
        }
        asset.bind(index);
    }
}

void ModelPass::warmUp() {
    std::vector<WarmUp>& pending = pendingWarmUps();
    if (pending.empty()) return;
    std::array<GLint, 4> viewport{};
    glGetIntegerv(GL_VIEWPORT, viewport.data());
    // A single pixel, which the frame's own clearing covers again.
    glViewport(0, 0, 1, 1);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_CULL_FACE);
    for (const WarmUp& way : pending) {
        const Shader& shader = Shader::get("model", way.switches);
        shader.use();
        shader.set("instances", 1);
        shader.set("picture", 0);
        shader.set("jointCount", 0);
        glDepthMask(way.blended ? GL_FALSE : GL_TRUE);
        if (way.blended) {
            glEnable(GL_BLEND);
            glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        } else {
            glDisable(GL_BLEND);
        }
        instanceTable().bind();
        if (way.textured) standInPicture().bind(0);
        way.asset->bind(way.part);
        VertexArray::draw(0, std::min<size_t>(3, way.asset->parts()[way.part].indices.size()));
    }
    pending.clear();
    Pass::finish();
    glViewport(viewport[0], viewport[1], viewport[2], viewport[3]);
}

bool ModelPass::isVisible(const Mat4& viewProjection, Vec3 center, float radius) {
    const Mat4 rows = glm::transpose(viewProjection);
    for (int axis = 0; axis < 3; ++axis) {
        for (const float side : {1.f, -1.f}) {
            const Vec4 plane = rows[3] + rows[axis] * side;
            if (glm::dot(Vec3(plane), center) + plane.w < -radius * glm::length(Vec3(plane))) return false;
        }
    }
    return true;
}
