/*
 * Deep-copies a node in two passes: the tree is built detached and asleep while a map from
 * originals to copies fills up, then component fields are copied through that map. Attaching comes
 * last, so nothing in the copy enters the scene with half its fields.
 */
#include "engine/scene/Fields.h"

/// Copies a subtree first and its components' fields after, so that references can point anywhere into the copy.
class NodeCloner {
public:
    Node& clone(const Node& original, Node* parent) {
        Node& copy = copyTree(original, nullptr);
        for (const auto& [from, to] : components_) Fields(*to).copyFrom(Fields(*from), copies_);
        copy.name_ += "(Clone)";
        copy.attach(parent);
        return copy;
    }

private:
    Node& copyTree(const Node& original, Node* parent) {
        Node& copy = Node::createDetached(original.name_, parent);
        copies_[&original] = &copy;
        copy.tag_ = original.tag_;
        copy.activeSelf_ = original.activeSelf_;
        copy.offset_ = original.offset_;
        // Carries over the rotation and the exact angles together, bringing stale angles up to
        // date first.
        copy.setLocalEuler(original.localEuler());
        copy.scale_ = original.scale_;
        copy.pivot_ = original.pivot_;
        copy.sizeDelta_ = original.sizeDelta_;
        // Comes after pivot and size delta because it recomputes the rectangle from them, and
        // before the children, whose rectangles depend on this one.
        copy.setAnchors(original.anchorMin_, original.anchorMax_);
        for (Component* component : original.components_) {
            Component& twin = copy.addAsleep(component->create_);
            copies_[component] = &twin;
            components_.emplace_back(component, &twin);
        }
        for (const Node* child : original.children_) copyTree(*child, &copy);
        return copy;
    }

    CloneMap copies_;
    std::vector<std::pair<Component*, Component*>> components_;
};

Node& Node::clone(Node* parent) const {
    return NodeCloner().clone(*this, parent);
}
