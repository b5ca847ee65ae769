/*
 * Keeps every running canvas fitted to the window and turns the nodes below into one list from
 * back to front, which drawing walks. Enabling a canvas enters it in a shared list and, the first
 * time, hooks two phases of the frame: input fits the canvases and then dispatches pointers,
 * layout fits them again and rebuilds their layouts. The static conversions between node and
 * screen look up the canvas above the node and go through its camera.
 */
#include "engine/canvas/Canvas.h"

#include "engine/canvas/Graphic.h"
#include "engine/canvas/Layout.h"
#include "engine/canvas/Painter.h"
#include "engine/canvas/Pointer.h"
#include "engine/canvas/SortingOverride.h"
#include "engine/core/Device.h"
#include "engine/render/Camera.h"
#include "engine/render/CanvasDrawable.h"
#include "engine/render/SpriteBatch.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Scene.h"

REGISTER_COMPONENT(Canvas);

namespace {

/// The shared camera draws after any world camera a scene would set up.
constexpr int sharedCameraOrder = 100;

/// The running canvases, in the order they were enabled.
std::vector<Canvas*>& runningCanvases() {
    // Never destroyed, so a canvas that is disabled late, while the program exits, still finds the
    // list.
    static auto& canvases = *new std::vector<Canvas*>;
    return canvases;
}

Handle<Camera>& sharedCamera() {
    static Handle<Camera> camera;
    return camera;
}

Camera& makeSharedCamera() {
    if (Camera* camera = sharedCamera().get()) return *camera;
    Node& node = Node::create("UICamera");
    node.setPersistent();
    node.setPosition(Canvas::cameraPosition);
    Camera& camera = node.add<Camera>();
    camera.setOrthographicSize(Canvas::cameraHalfHeight);
    camera.setDrawsWorld(false);
    camera.setOrder(sharedCameraOrder);
    sharedCamera() = camera;
    return camera;
}

Vec2 screenSize() {
    // A window without area counts as one pixel, because the scales made from this are divided by
    // and put through a logarithm.
    return glm::max(Vec2(Device::current().screenSize), 1.f);
}

}  // namespace

void Canvas::fields(Fields& fields) {
    Component::fields(fields);
    fields("camera", camera_);
    fields("order", order_);
    fields("match", match_);
}

Camera* Canvas::camera() const {
    return camera_ ? camera_.get() : sharedCamera().get();
}

void Canvas::setMatch(std::optional<float> widthOrHeight) {
    match_ = widthOrHeight ? std::optional(clamp01(*widthOrHeight)) : std::nullopt;
    if (running()) fitToScreen();
}

float Canvas::pixelsPerUnit() const {
    // The width that counts is never more than a portrait screen's, so a wide window shows a column of the design.
    const Vec2 screen = screenSize();
    // On a 1920 x 1080 window this is 607.5, so both scales come to 0.5625 and the match makes no
    // difference.
    const float portraitWidth = std::min(screen.x, screen.y * designSize.x / designSize.y);
    const Vec2 scales = Vec2(portraitWidth, screen.y) / designSize;
    if (!match_) return std::min(scales.x, scales.y);
    // Mixing logarithms treats halving and doubling alike: scales of 0.5 and 2 meet at 1 for a
    // match of 0.5, where a plain mean would give 1.25.
    return std::exp(glm::mix(std::log(scales.x), std::log(scales.y), *match_));
}

Canvas& Canvas::of(const Node& node) {
    Canvas* canvas = node.findAbove<Canvas>();
    if (!canvas) fail("{} is on no canvas", node.path());
    return *canvas;
}

Vec2 Canvas::screenToLocal(const Node& node, Vec2 screenPoint) {
    return node.toLocal(of(node).screenToWorld(screenPoint));
}

Vec2 Canvas::localToScreen(const Node& node, Vec2 localPoint) {
    return of(node).worldToScreen(node.toWorld(Vec3(localPoint, 0)));
}

bool Canvas::contains(const Node& node, Vec2 screenPoint) {
    return node.rect().contains(screenToLocal(node, screenPoint));
}

Rect Canvas::worldBounds(const Node& node) {
    // Called only for its Fault when the node is on no canvas.
    of(node);
    const Rect local = node.rect();
    // Starts inside out, so that the first corner sets both ends. All four corners are needed
    // because a turned node can have its extremes at any of them.
    Rect bounds{Vec2(INFINITY), Vec2(-INFINITY)};
    for (const Vec2 corner : {local.min, local.max, Vec2(local.min.x, local.max.y), Vec2(local.max.x, local.min.y)}) {
        const Vec2 world = node.toWorld(Vec3(corner, 0));
        bounds = {glm::min(bounds.min, world), glm::max(bounds.max, world)};
    }
    return bounds;
}

Vec3 Canvas::screenToWorld(Vec2 screenPoint) const {
    const Camera* seer = camera();
    if (!seer) fail("{} has no camera", node().path());
    return seer->screenToWorld({screenPoint, cameraDistance});
}

Vec2 Canvas::worldToScreen(Vec3 worldPoint) const {
    const Camera* seer = camera();
    if (!seer) fail("{} has no camera", node().path());
    return seer->worldToScreen(worldPoint);
}

std::vector<Canvas::Entry> Canvas::entries() {
    return entriesSeenBy(nullptr);
}

std::vector<Canvas::Entry> Canvas::entriesSeenBy(const Camera* camera) {
    std::vector<Entry> found;
    for (const Canvas* canvas : runningCanvases()) {
        if (camera && canvas->camera() != camera) continue;
        canvas->collect(canvas->node(), {.order = canvas->order_}, found);
    }
    // Must be stable: the nodes arrive with parents before children, and those of equal order have
    // to stay that way. Orders 0, 5, 0 become 0, 0, 5, with the two zeros in their old sequence.
    std::ranges::stable_sort(found, {}, [](const Entry& entry) { return entry.context.order; });
    return found;
}

// Walks depth first. The context is passed by value, so what a node narrows reaches its own
// subtree but not its siblings.
void Canvas::collect(Node& node, CanvasContext context, std::vector<Entry>& entries) const {
    if (!node.active()) return;
    // A canvas inside another is listed as a canvas of its own.
    if (const Canvas* inner = node.tryGet<Canvas>(); inner && inner != this && inner->running()) return;
    // An override comes first, so that a mask on the same node still clips the subtree.
    if (const SortingOverride* sorting = node.tryGet<SortingOverride>(); sorting && sorting->running()) {
        sorting->narrow(context);
    }
    for (Component* component : node.components()) {
        const auto* scope = dynamic_cast<const CanvasScope*>(component);
        if (scope && component->running() && !dynamic_cast<const SortingOverride*>(component)) scope->narrow(context);
    }
    // A node without components gets no entry, yet its children are still visited and inherit
    // through it.
    if (!node.components().empty()) entries.push_back({&node, context});
    for (Node* child : node.children()) collect(*child, context, entries);
}

void Canvas::drawOverlay(SpriteBatch& batch) {
    // The canvases that share a camera are drawn together, as one list in order, by the first of them.
    const Camera* seer = camera();
    const auto first =
        std::ranges::find_if(runningCanvases(), [&](const Canvas* canvas) { return canvas->camera() == seer; });
    if (seer && first != runningCanvases().end() && *first == this) drawAll(*seer, batch);
}

void Canvas::drawAll(const Camera& camera, SpriteBatch& batch) {
    for (const Entry& entry : entriesSeenBy(&camera)) {
        // A fully transparent node is skipped only here; `entries` still lists it.
        if (entry.context.tint.a <= 0) continue;
        const bool clipped = entry.context.clip != noClip();
        for (Component* component : entry.node->components()) {
            if (!component->running()) continue;
            batch.setClip(clipped ? std::optional(entry.context.clip) : std::nullopt);
            if (auto* graphic = dynamic_cast<Graphic*>(component)) {
                Painter painter(batch, *entry.node, entry.context);
                guarded([&] { graphic->paint(painter); });
            } else if (auto* drawable = dynamic_cast<CanvasDrawable*>(component)) {
                // Other drawables receive the opacity alone, not the tint's colour or the grey
                // flag.
                guarded([&] { drawable->draw(batch, entry.context.tint.a); });
            }
        }
    }
}

void Canvas::onEnable() {
    joinFrame();
    // Has to come before the fitting below, which does nothing without a camera.
    if (!camera_) makeSharedCamera();
    runningCanvases().push_back(this);
    joinList();
    fitToScreen();
}

void Canvas::onDisable() {
    leaveList();
    std::erase(runningCanvases(), this);
}

void Canvas::onFocus(bool focused) {
    // The system keeps the up of a finger that was down when the window lost focus.
    if (!focused) Pointer::cancelAll();
}

void Canvas::joinFrame() {
    static bool joined = false;
    // The subscriptions last forever and serve all canvases, so they are made just once.
    if (std::exchange(joined, true)) return;
    Scene::phase(Scene::Phase::Input).subscribeForever([] {
        // Fitting comes first, so that touches are tested against the window's present size.
        fitAll();
        guarded(Pointer::dispatch);
    });
    Scene::phase(Scene::Phase::Layout).subscribeForever([] {
        fitAll();
        for (const Canvas* canvas : std::vector(runningCanvases()))
            guarded([&] { Layout::rebuildShown(canvas->node()); });
    });
}

void Canvas::fitAll() {
    // Goes through a copy, since a canvas enabled or disabled on the way changes the list itself.
    for (Canvas* canvas : std::vector(runningCanvases())) guarded([&] { canvas->fitToScreen(); });
}

Rect Canvas::view() const {
    const Camera* seer = camera();
    if (!seer) return {};
    const Vec2 center = seer->placement()[3];
    const Vec2 half = seer->halfExtent(cameraDistance);
    return {center - half, center + half};
}

void Canvas::fitToScreen() {
    const Camera* seer = camera();
    if (!seer) return;
    const Vec2 screen = screenSize();
    const float perUnit = pixelsPerUnit();
    // A 1920 x 1080 window has 0.5625 pixels to a unit; its width is cut to 810 pixels, which
    // makes the canvas 1440 x 1920 units.
    const Vec2 size = Vec2(std::min(screen.x, screen.y * widestDesign / designSize.y), screen.y) / perUnit;
    // World units to one design unit. With a view 10 units high and the window above, 10 / 1080 *
    // 0.5625 is 10 / 1920, so 1920 units fill the height.
    const float worldPerUnit = view().size().y / screen.y * perUnit;

    Node& own = node();
    own.setAnchors(Vec2(0.5f), Vec2(0.5f));
    own.setPivot(Vec2(0.5f));
    if (own.sizeDelta() != size) own.setSizeDelta(size);
    const Mat4 placement = seer->placement();
    // The point straight ahead of the camera; with the camera's rotation as well, the canvas faces
    // it squarely wherever it is.
    own.setPosition(placement * Vec4(0, 0, cameraDistance, 1));
    own.setRotation(glm::quat_cast(glm::mat3(placement)));
    const Vec3 parentScale = own.parent() ? own.parent()->worldScale() : Vec3(1);
    // Divides out the parent's scale, so that the size in the world holds under any parent: a
    // parent scaled by 2 halves the local scale. The floor avoids dividing by zero.
    own.setLocalScale(Vec3(worldPerUnit) / glm::max(parentScale, Vec3(1e-6f)));
}
