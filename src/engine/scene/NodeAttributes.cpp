/*
 * Turns the textual attributes of a template node into calls on that node's setters. Each call
 * handles one name and value, and later calls build on what earlier ones left in the node: a
 * margin reads the pivot. Anchors and pivots may be given by name or as numbers, with the names
 * looked up in one shared table.
 */
#include "engine/scene/NodeAttributes.h"

#include <map>

#include "engine/scene/Fields.h"

namespace {

// Lower anchor x and y, then upper anchor x and y, with y growing upwards. "fill-top" spans the
// full width along the top edge. A pivot takes just the first two numbers, so "top-left" gives (0,
// 1).
const std::map<std::string_view, Vec4> namedAnchors{
    {"center", {.5, .5, .5, .5}}, {"top", {.5, 1, .5, 1}},       {"bottom", {.5, 0, .5, 0}},
    {"left", {0, .5, 0, .5}},     {"right", {1, .5, 1, .5}},     {"top-left", {0, 1, 0, 1}},
    {"top-right", {1, 1, 1, 1}},  {"bottom-left", {0, 0, 0, 0}}, {"bottom-right", {1, 0, 1, 0}},
    {"fill", {0, 0, 1, 1}},       {"fill-x", {0, .5, 1, .5}},    {"fill-y", {.5, 0, .5, 1}},
    {"fill-top", {0, 1, 1, 1}},   {"fill-bottom", {0, 0, 1, 0}}, {"fill-left", {0, 0, 0, 1}},
    {"fill-right", {1, 0, 1, 1}},
};

template <class T>
T parsed(std::string_view text, Node& node) {
    T value;
    parseField(value, text, node);
    return value;
}

/// "x,y" or "x,y,z".
Vec3 withDefaultZ(std::string_view text, float z, Node& node) {
    // One comma means two numbers, so "2,3" as a scale becomes (2, 3, 1).
    return std::ranges::count(text, ',') == 1 ? Vec3(parsed<Vec2>(text, node), z) : parsed<Vec3>(text, node);
}

// The order is left, top, right, bottom. With 10,20,30,40 and a centred pivot, low is (10, 40),
// high is (30, 20), the size delta (-40, -60) and the position (-10, 10). The edges come out at
// those distances when the anchors fill the parent.
void applyMargin(Node& node, Vec4 margin) {
    const Vec2 low{margin.x, margin.w};
    const Vec2 high{margin.z, margin.y};
    node.setSizeDelta(-low - high);
    node.setAnchoredPosition(low + node.sizeDelta() * node.pivot());
}

}  // namespace

void applyNodeAttribute(Node& node, std::string_view name, std::string_view value) {
    const auto named = name == "anchor" || name == "pivot" ? namedAnchors.find(value) : namedAnchors.end();
    if (name == "name") {
        node.setName(std::string(value));
    } else if (name == "tag") {
        node.setTag(std::string(value));
    } else if (name == "at") {
        const Vec3 at = withDefaultZ(value, 0, node);
        // This call is here for z: the next one overwrites x and y, so that they count from the
        // anchor point and not from the parent's pivot.
        node.setLocalPosition(at);
        node.setAnchoredPosition(at);
    } else if (name == "rotation") {
        node.setLocalEuler(value.find(',') == value.npos ? Vec3(0, 0, parseFloat(value)) : parsed<Vec3>(value, node));
    } else if (name == "scale") {
        node.setLocalScale(withDefaultZ(value, 1, node));
    } else if (name == "size") {
        node.setSizeDelta(parsed<Vec2>(value, node));
    } else if (name == "anchor") {
        const Vec4 anchors = named != namedAnchors.end() ? named->second : parsed<Vec4>(value, node);
        node.setAnchors({anchors.x, anchors.y}, {anchors.z, anchors.w});
    } else if (name == "pivot") {
        node.setPivot(named != namedAnchors.end() ? Vec2(named->second) : parsed<Vec2>(value, node));
    } else if (name == "margin") {
        applyMargin(node, parsed<Vec4>(value, node));
    }
}
