/*
 * Works bottom-up through a node tree: children are settled before their parent, then each enabled
 * layout on the node measures its children and arranges them. A subclass's arrange gets the items,
 * and may call arrangeInLine, which sums their sizes, lets makeRoomFor resize the node and find
 * the start, then places each one. Arranging can change an item's size, so sizes are noted
 * beforehand and resized items are laid out again.
 */
#include "engine/canvas/Layout.h"

#include "engine/canvas/IgnoreLayout.h"
#include "engine/canvas/Label.h"
#include "engine/scene/Fields.h"

namespace {

bool isLaidOut(const Node& child) {
    const IgnoreLayout* ignore = child.tryGet<IgnoreLayout>();
    // Checks the child's own switch, so rebuild can lay out children even while an ancestor is
    // hidden. A disabled IgnoreLayout has no effect.
    return child.activeSelf() && !(ignore && ignore->enabled());
}

}  // namespace

void Layout::rebuild(Node& node) {
    rebuildBelow(node, false);
}

void Layout::rebuildShown(Node& node) {
    rebuildBelow(node, true);
}

void Layout::rebuildBelow(Node& node, bool shownOnly) {
    // A hidden node ends the descent here, so its whole subtree keeps its old layout.
    if (shownOnly && !node.active()) return;
    // Children first, so that a parent that fits its content sees their final sizes.
    for (Node* child : std::vector(node.children())) rebuildBelow(*child, shownOnly);
    rebuildOwn(node, shownOnly);
}

void Layout::rebuildOwn(Node& node, bool shownOnly) {
    // Labels outside layouts follow their text here too, at the end of every frame.
    if (Label* label = node.tryGet<Label>(); label && label->enabled()) label->fitNode();
    for (Component* component : std::vector(node.components())) {
        auto* layout = dynamic_cast<Layout*>(component);
        if (!layout || !layout->enabled()) continue;
        std::vector<Node*> items;
        std::vector<Vec2> sizes;
        for (Node* child : node.children()) {
            if (!isLaidOut(*child)) continue;
            // A label that follows its text must do so before it is measured, not later in the frame.
            if (Label* label = child->tryGet<Label>(); label && label->enabled()) label->fitNode();
            items.push_back(child);
            sizes.push_back(child->size());
        }
        layout->arrange(items);
        // What a layout stretched was laid out at its old size.
        for (size_t i = 0; i < items.size(); ++i) {
            if (items[i]->size() != sizes[i]) rebuildBelow(*items[i], shownOnly);
        }
    }
}

void Layout::fields(Fields& fields) {
    Component::fields(fields);
    fields("padding", padding_);
    fields("spacing", spacing_);
    fields("align", align_);
    fields("fit", fit_);
}

Vec2 Layout::room() const {
    return node().size() - Vec2(padding_.x + padding_.z, padding_.y + padding_.w);
}

Vec2 Layout::makeRoomFor(Vec2 content) {
    const glm::bvec2 fitted = fittedAxes(fit_);
    const Vec2 needed = content + Vec2(padding_.x + padding_.z, padding_.y + padding_.w);
    const Vec2 size{fitted.x ? needed.x : node().size().x, fitted.y ? needed.y : node().size().y};
    if (size != node().size()) node().setSize(size);
    // The room is read again after the resize: a fitted axis has nothing to spare and starts at
    // its padding. Otherwise, content 100 wide in a room of 160 with a share of 0.5 starts 30 past
    // the padding.
    return Vec2(padding_.x, padding_.y) + (room() - content) * spareRoomBefore(align_);
}

void Layout::place(Node& item, Vec2 topLeft) const {
    const Rect rect = node().rect();
    // Local y runs up while places run down, hence the subtraction. An item of 40 by 20 with its
    // pivot at (0.5, 0.5) is then positioned 20 right of and 10 below this corner.
    const Vec2 corner{rect.min.x + topLeft.x, rect.max.y - topLeft.y};
    const Vec2 pivot = corner + Vec2(item.pivot().x, item.pivot().y - 1) * item.size();
    item.setLocalPosition(Vec3(pivot, item.localPosition().z));
}

void Layout::arrangeInLine(const std::vector<Node*>& items, int axis, bool stretch) {
    const int across = 1 - axis;
    const float spacing = spacing_[axis];
    // A fitted cross axis takes its size from the items, so they cannot take theirs from it.
    if (stretch && !fittedAxes(fit_)[across]) {
        for (Node* item : items) {
            Vec2 size = item->size();
            size[across] = room()[across];
            item->setSize(size);
        }
    }

    Vec2 content{0};
    for (Node* item : items) {
        content[axis] += item->size()[axis];
        content[across] = std::max(content[across], item->size()[across]);
    }
    // Three items have two gaps; the signed max keeps an empty list at zero instead of wrapping
    // around.
    content[axis] += spacing * std::max(0, static_cast<int>(items.size()) - 1);

    const Vec2 start = makeRoomFor(content);
    const float acrossShare = spareRoomBefore(align_)[across];
    const float acrossStart = across == 0 ? padding_.x : padding_.y;
    float along = start[axis];
    for (Node* item : items) {
        Vec2 topLeft;
        topLeft[axis] = along;
        topLeft[across] = acrossStart + (room()[across] - item->size()[across]) * acrossShare;
        place(*item, topLeft);
        along += item->size()[axis] + spacing;
    }
}
