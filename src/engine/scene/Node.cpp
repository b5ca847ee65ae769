/*
 * Keeps the tree of nodes: who is whose child, which nodes are active, and how paths lead from one
 * to another. A node owns its components and children, and one without a parent stands in the
 * scene's root list. Changes to the tree go through `link` and `unlink`; `refreshActive` then
 * works out the active state and lets the affected components call their hooks.
 */
#include "engine/scene/Node.h"

#include <cxxabi.h>

#include "engine/core/Strings.h"
#include "engine/scene/Scene.h"

Node& Node::create(std::string name, Node* parent) {
    Node& node = createDetached(std::move(name), nullptr);
    node.attach(parent);
    return node;
}

Node& Node::createDetached(std::string name, Node* detachedParent) {
    Node* node = new Node(std::move(name));
    // Only linked, without `refreshActive`, so no hook runs until the node is attached or
    // switched.
    if (detachedParent) node->link(detachedParent);
    return *node;
}

Node::~Node() {
    cutLifeline();
    for (Component* component : components_) delete component;
    // A node does not take itself out of its parent's list when deleted, so this loop runs over an
    // unchanging list; deleting a single node needs `unlink` first.
    for (Node* child : children_) delete child;
}

void Node::attach(Node* parent) {
    link(parent);
    refreshActive();
}

void Node::link(Node* parent) {
    // Set before `siblings` is called, which picks the list by it.
    parent_ = parent;
    siblings().push_back(this);
    refreshRect();
    invalidateWorld();
}

void Node::unlink() {
    std::erase(siblings(), this);
}

std::vector<Node*>& Node::siblings() const {
    return parent_ ? parent_->children_ : Scene::rootList();
}

void Node::destroy() {
    Scene::destroyLater(*this);
}

std::string Node::path() const {
    return parent_ ? parent_->path() + "/" + name_ : name_;
}

void Node::setActive(bool active) {
    activeSelf_ = active;
    refreshActive();
}

void Node::refreshActive() {
    // The parent's `active_` already accounts for everything above it, so one step up is enough.
    const bool active = activeSelf_ && !dying_ && (!parent_ || parent_->active_);
    if (active == active_) return;
    // Flags first, hooks after: a waking parent finds its children active already.
    std::vector<Handle<Component>> affected;
    markActive(active, affected);
    for (const auto& component : affected) {
        // The list was gathered beforehand, so hooks may add nodes or components meanwhile; a
        // handle that has become empty is skipped.
        if (component) component->refresh();
    }
}

void Node::markActive(bool active, std::vector<Handle<Component>>& affected) {
    active_ = active;
    snap();
    affected.insert(affected.end(), components_.begin(), components_.end());
    for (Node* child : children_) {
        // A child switched off by itself stays inactive whatever its parent does, so its whole
        // subtree is passed over.
        if (child->activeSelf_) child->markActive(active, affected);
    }
}

void Node::setParent(Node* parent, bool keepWorldPlacement) {
    if (parent && parent->isWithin(*this)) fail("{} cannot become a child of its own subtree", path());
    // Read before the move, while they still follow from the old parent.
    const Vec3 oldPosition = position();
    const Quat oldRotation = rotation();
    const Vec3 oldScale = worldScale();
    unlink();
    link(parent);
    if (keepWorldPlacement) {
        setPosition(oldPosition);
        setRotation(oldRotation);
        const Vec3 inherited = parent ? parent->worldScale() : Vec3(1);
        // A world scale of 2 under a parent scaled by 4 needs a local 0.5. If the parent is flat
        // on an axis there is nothing to divide by, and the local scale stays as it was.
        if (inherited.x * inherited.y * inherited.z != 0) setLocalScale(oldScale / inherited);
    }
    snap();
    // Last, so that hooks see the node in its final place.
    refreshActive();
}

Node& Node::childAt(int index) const {
    if (index < 0 || index >= childCount()) fail("{} has no child number {}", path(), index);
    return *children_[index];
}

int Node::siblingIndex() const {
    return static_cast<int>(std::ranges::find(siblings(), this) - siblings().begin());
}

void Node::setSiblingIndex(int index) {
    unlink();
    // The index counts without the node itself: in A B C, moving A to 1 gives B A C.
    siblings().insert(siblings().begin() + std::clamp(index, 0, static_cast<int>(siblings().size())), this);
}

void Node::moveToFront() {
    // One past the last place once the node is taken out, which the clamp brings back to the end.
    setSiblingIndex(static_cast<int>(siblings().size()));
}

bool Node::isWithin(const Node& ancestor) const {
    return this == &ancestor || (parent_ && parent_->isWithin(ancestor));
}

Node* Node::find(std::string_view path) const {
    const bool anyDepth = path.starts_with("//");
    if (anyDepth) path.remove_prefix(2);
    const size_t slash = path.find('/');
    const std::string_view name = path.substr(0, slash);
    std::string_view rest = slash == std::string_view::npos ? std::string_view() : path.substr(slash);
    // A single slash is dropped but a double one kept: "a/b" leaves "b", while "a//b" leaves
    // "//b", which makes the next call search at any depth.
    if (!rest.starts_with("//") && !rest.empty()) rest.remove_prefix(1);
    const auto goOn = [rest](const Node* next) { return next ? next->find(rest) : nullptr; };

    if (path.empty()) return const_cast<Node*>(this);
    // Goes on from the first match alone, whereas the loop below tries the next child of the same
    // name when the rest of the path is not found.
    if (anyDepth) return goOn(findDescendant(name));
    if (name == ".") return goOn(this);
    if (name == "..") return goOn(parent_);
    if (name.starts_with('#')) {
        // Text that is no number becomes -1 and so finds nothing.
        const auto index = tryParseInt(name.substr(1)).value_or(-1);
        return index >= 0 && index < childCount() ? goOn(children_[index]) : nullptr;
    }
    for (const Node* child : children_) {
        if (child->name_ != name) continue;
        if (Node* found = goOn(child)) return found;
    }
    return nullptr;
}

Node* Node::findDescendant(std::string_view name) const {
    for (Node* child : children_) {
        // Depth first: a child's whole subtree is searched before its next sibling.
        if (child->name_ == name) return child;
        if (Node* found = child->findDescendant(name)) return found;
    }
    return nullptr;
}

Node& Node::child(std::string_view childPath) const {
    if (Node* found = find(childPath)) return *found;
    fail("{} has no child \"{}\"", path(), childPath);
}

Component& Node::add(Component* (*create)()) {
    Component& component = addAsleep(create);
    // On an active node this wakes the component before `add` returns; `addAsleep` leaves that to
    // a later `refresh`.
    component.refresh();
    return component;
}

Component& Node::addAsleep(Component* (*create)()) {
    Component* component = create();
    component->node_ = this;
    component->create_ = create;
    components_.push_back(component);
    return *component;
}

void Node::failMissing(const std::type_info& type) const {
    // The demangled name is allocated with malloc, hence `std::free`; it is null on failure, and
    // the raw name is shown instead.
    const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                           std::free);
    fail("{} has no {} component", path(), name ? name.get() : type.name());
}
