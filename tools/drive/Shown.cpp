#include "drive/Shown.h"

#include <algorithm>

#include "engine/canvas/Canvas.h"
#include "engine/canvas/Group.h"
#include "engine/render/Overlay.h"
#include "engine/scene/Scene.h"

namespace {

/// A canvas that only paints scenery, such as the water behind the world, holds nothing a player would call shown.
constexpr std::string_view sceneryTag = "Scenery";
/// A node that only holds others on a canvas, such as the parent of every window: what it holds counts as on the
/// canvas itself.
constexpr std::string_view layerTag = "Layer";

/// The running canvases in the scene's order, depth first. They come from the list that running canvases join, not
/// from a walk of every node: a match holds hundreds of fish, and the driver asks this every frame while it plays.
std::vector<const Canvas*> runningCanvases() {
    std::vector<std::pair<std::vector<int>, const Canvas*>> placed;
    for (Overlay* overlay : Overlay::listed()) {
        const Canvas* canvas = dynamic_cast<const Canvas*>(overlay);
        if (!canvas || !canvas->running()) continue;
        std::vector<int> place;
        for (const Node* at = &canvas->node(); at; at = at->parent()) place.push_back(at->siblingIndex());
        std::ranges::reverse(place);
        placed.emplace_back(std::move(place), canvas);
    }
    std::ranges::sort(placed, {}, &std::pair<std::vector<int>, const Canvas*>::first);
    std::vector<const Canvas*> canvases;
    canvases.reserve(placed.size());
    for (const auto& [place, canvas] : placed) canvases.push_back(canvas);
    return canvases;
}

std::vector<Node*> topLevelNodes() {
    std::vector<Node*> nodes;
    for (const Canvas* canvas : runningCanvases()) {
        if (canvas->node().tag() == sceneryTag) continue;
        for (Node* child : canvas->node().children()) {
            if (child->tag() == layerTag) {
                nodes.insert(nodes.end(), child->children().begin(), child->children().end());
            } else {
                nodes.push_back(child);
            }
        }
    }
    return nodes;
}

}  // namespace

std::vector<Node*> Shown::all() {
    std::vector<Node*> shown = topLevelNodes();
    std::erase_if(shown, [](const Node* node) { return !isShown(*node); });
    return shown;
}

bool Shown::isShown(const Node& node) {
    if (!node.active()) return false;
    for (const Node* at = &node; at; at = at->parent()) {
        const Group* group = at->tryGet<Group>();
        if (group && group->enabled() && group->opacity() <= 0) return false;
    }
    return true;
}

Node* Shown::find(std::string_view path) {
    const std::string_view first = path.substr(0, path.find('/'));
    const std::string_view rest = first.size() < path.size() ? path.substr(first.size() + 1) : std::string_view();
    for (const Node* top : topLevelNodes()) {
        if (top->name() != first) continue;
        if (Node* found = top->find(rest)) return found;
    }
    return Scene::find(path);
}

Node& Shown::require(std::string_view path) {
    if (Node* found = find(path)) return *found;
    fail("there is no node \"{}\"", path);
}
