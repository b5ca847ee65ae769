#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/core/Fault.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

class Component;

/// A named place in the scene: a transform, a rectangle (empty outside the canvas), ordered children and components.
/// Nodes are only ever freed at the end of a frame, so a reference is good for the rest of the frame and a Handle for
/// as long as it tests true.
class Node final : public Object {
public:
    /// A new active node; without a parent it is a root of the current scene.
    static Node& create(std::string name, Node* parent = nullptr);
    ~Node() override;

    /// A copy of the subtree named "<name>(Clone)" with the same local placement. Components keep their `fields`, and
    /// references among the copied nodes point into the copy.
    Node& clone(Node* parent) const;
    /// At the end of this frame, with everything below it.
    void destroy();
    /// Keeps this root across scene loads.
    void setPersistent() { persistent_ = true; }
    bool persistent() const { return persistent_; }

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void setTag(std::string tag) { tag_ = std::move(tag); }
    /// From the root down, for messages.
    std::string path() const;

    bool activeSelf() const { return activeSelf_; }
    /// Whether it and all its ancestors are active.
    bool active() const { return active_; }
    /// Wakes, enables or disables the components below before it returns, parents first.
    void setActive(bool active);

    // The tree.
    Node* parent() const { return parent_; }
    /// Becomes the last child, keeping its local placement or, if asked, its placement in the world.
    void setParent(Node* parent, bool keepWorldPlacement = false);
    /// Copy it before a loop that adds, moves or reorders children.
    const std::vector<Node*>& children() const { return children_; }
    int childCount() const { return static_cast<int>(children_.size()); }
    Node& childAt(int index) const;
    int siblingIndex() const;
    /// Clamped to the places there are.
    void setSiblingIndex(int index);
    void moveToFront();
    bool isWithin(const Node& ancestor) const;

    /// By a path such as "Window/Text", "../Bar", "List/#2" (by place) or "//Mouth" (the first of that name below).
    /// Inactive nodes are found too.
    Node* find(std::string_view path) const;
    /// As `find`, but a missing node or component throws a Fault.
    Node& child(std::string_view path) const;
    template <class T>
    T& child(std::string_view path) const {
        return child(path).get<T>();
    }

    // Components.
    template <class T>
    T& add() {
        return static_cast<T&>(add([]() -> Component* { return new T; }));
    }
    Component& add(Component* (*create)());
    const std::vector<Component*>& components() const { return components_; }
    /// T may be any base or interface of the component.
    template <class T>
    T* tryGet() const {
        for (Component* component : components_) {
            if (T* found = dynamic_cast<T*>(component)) return found;
        }
        return nullptr;
    }
    template <class T>
    T& get() const {
        if (T* found = tryGet<T>()) return *found;
        failMissing(typeid(T));
    }
    template <class T>
    T& getOrAdd() {
        T* found = tryGet<T>();
        return found ? *found : add<T>();
    }
    /// These three start with the node itself and look at inactive nodes too.
    template <class T>
    T* findAbove() const {
        T* found = tryGet<T>();
        return found || !parent_ ? found : parent_->findAbove<T>();
    }
    template <class T>
    T* findBelow() const {
        T* found = tryGet<T>();
        for (size_t i = 0; !found && i < children_.size(); ++i) found = children_[i]->findBelow<T>();
        return found;
    }
    template <class T>
    std::vector<T*> allBelow() const {
        std::vector<T*> found;
        if (T* own = tryGet<T>()) found.push_back(own);
        for (const Node* child : children_) {
            for (T* below : child->allBelow<T>()) found.push_back(below);
        }
        return found;
    }

    // Placement relative to the parent's pivot.
    Vec3 localPosition() const { return offset_ + Vec3(anchorPoint_, 0); }
    void setLocalPosition(Vec3 position);
    Quat localRotation() const { return rotation_; }
    void setLocalRotation(Quat rotation);
    /// Read back exactly as they were set.
    Vec3 localEuler() const;
    void setLocalEuler(Vec3 degrees);
    Vec3 localScale() const { return scale_; }
    void setLocalScale(Vec3 scale);
    void setLocalScale(float scale) { setLocalScale(Vec3(scale)); }

    // Placement in the world.
    Vec3 position() const { return worldMatrix()[3]; }
    void setPosition(Vec3 position);
    Quat rotation() const;
    void setRotation(Quat rotation);
    /// Read back as they were set while no ancestor is turned.
    Vec3 euler() const;
    void setEuler(Vec3 degrees);
    Vec3 worldScale() const;
    Vec3 forward() const { return rotation() * worldForward; }
    Vec3 right() const { return rotation() * worldRight; }
    Vec3 up() const { return rotation() * worldUp; }
    const Mat4& worldMatrix() const { return worldStale_ ? refreshWorld() : world_; }
    Vec3 toWorld(Vec3 localPoint) const { return worldMatrix() * Vec4(localPoint, 1); }
    /// Zero under a scale of zero.
    Vec3 toLocal(Vec3 worldPoint) const;

    // The rectangle. Anchors are fractions of the parent's rectangle, the pivot a fraction of this one.
    Vec2 anchoredPosition() const { return offset_; }
    void setAnchoredPosition(Vec2 position);
    Vec2 anchorMin() const { return anchorMin_; }
    Vec2 anchorMax() const { return anchorMax_; }
    void setAnchors(Vec2 min, Vec2 max);
    Vec2 pivot() const { return pivot_; }
    void setPivot(Vec2 pivot);
    /// The size beyond the span of the anchors: the whole size unless the node is stretched.
    Vec2 sizeDelta() const { return sizeDelta_; }
    void setSizeDelta(Vec2 size);
    Vec2 size() const { return size_; }
    void setSize(Vec2 size) { setSizeDelta(sizeDelta_ + size - size_); }
    /// In local units, with the pivot at the origin.
    Rect rect() const { return {-pivot_ * size_, (1.f - pivot_) * size_}; }

    // Smooth drawing of what moves in fixed steps.
    /// Has the node drawn part of the way through the move of the last fixed step.
    void setInterpolated(bool interpolated);
    /// Call after a jump made inside a fixed step, so that it is not drawn as a glide.
    void snap();
    /// The placement to draw at; what follows a moving node on screen reads this too.
    Mat4 drawnMatrix() const;
    Vec3 drawnPosition() const { return drawnMatrix()[3]; }

private:
    friend class Component;
    friend class Scene;
    friend class Template;
    friend class NodeCloner;

    /// How the last fixed step moved the node.
    struct StepMotion {
        Vec3 startPosition{0};
        Quat startRotation = noRotation;
        Vec3 move{0};
        Quat turnBack = noRotation;
        bool measuring = false;
    };

    explicit Node(std::string name) : name_(std::move(name)) {}

    /// A node that sleeps, outside the scene, until `attach`.
    static Node& createDetached(std::string name, Node* detachedParent);
    void attach(Node* parent);
    void link(Node* parent);
    void unlink();
    std::vector<Node*>& siblings() const;
    Component& addAsleep(Component* (*create)());
    Node* findDescendant(std::string_view name) const;
    [[noreturn]] void failMissing(const std::type_info& type) const;

    void refreshActive();
    void markActive(bool active, std::vector<Handle<Component>>& affected);

    const Mat4& refreshWorld() const;
    void invalidateWorld();
    void refreshRect();
    bool lagsBehind() const;
    void beginStep();
    void endStep();

    std::string name_;
    std::string tag_;
    Node* parent_ = nullptr;
    std::vector<Node*> children_;
    std::vector<Component*> components_;

    Vec3 offset_{0};
    Quat rotation_ = noRotation;
    mutable Vec3 euler_{0};
    Vec3 scale_{1};
    mutable Mat4 world_{1};

    Vec2 anchorMin_{0.5f};
    Vec2 anchorMax_{0.5f};
    Vec2 pivot_{0.5f};
    Vec2 sizeDelta_{0};
    Vec2 size_{0};
    Vec2 anchorPoint_{0};

    std::unique_ptr<StepMotion> stepMotion_;

    bool activeSelf_ = true;
    bool active_ = false;
    bool persistent_ = false;
    bool dying_ = false;
    mutable bool worldStale_ = true;
    mutable bool eulerStale_ = false;
};

// Looking components up by type needs their base class whole.
#include "engine/scene/Component.h"
