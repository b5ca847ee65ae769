#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Timer.h"

class Fields;
class Node;

/// Behaviour on a node. The engine calls the hooks; a component overrides the ones it needs, and never calls the empty
/// per-frame hooks of this class, which is how the engine learns that it need not call again.
class Component : public Object {
public:
    Node& node() const { return *node_; }
    /// The node below this one, or its component; a missing one throws a Fault.
    Node& child(std::string_view path) const;
    template <class T>
    T& child(std::string_view path) const {
        return componentOf<T>(child(path));
    }
    /// Another component of this node; a missing one throws a Fault.
    template <class T>
    T& get() const {
        return componentOf<T>(node());
    }

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    /// Enabled, on an active node.
    bool running() const { return running_; }
    /// Removes this component alone, at the end of the frame.
    void destroy();

    /// Lists what a template may set and a clone copies: `fields("speed", speed_);`. Overrides call their base.
    virtual void fields(Fields& fields);

    // Delayed calls run on game time, also while the node is off, and end with the component.
    Timer after(float seconds, std::function<void()> call);
    /// Named calls can be cancelled by that name; several may share one.
    Timer after(std::string name, float seconds, std::function<void()> call);
    Timer every(float firstDelay, float period, std::function<void()> call);
    Timer every(std::string name, float firstDelay, float period, std::function<void()> call);
    bool isPending(std::string_view name) const;
    void cancel(std::string_view name);
    void cancelTimers();

    /// Runs the routine to its first wait at once. It stops when the node is switched off, and never starts on one
    /// that is off.
    RoutineHandle run(Routine routine);
    void stopRoutines();

protected:
    /// Once, when the node is first active, before the call that made it so returns.
    virtual void wake() {}
    virtual void onEnable() {}
    /// Once, before the first update.
    virtual void start() {}
    virtual void fixedUpdate() { idle_ |= FixedUpdate; }
    virtual void update() { idle_ |= Update; }
    virtual void lateUpdate() { idle_ |= LateUpdate; }
    virtual void onDisable() {}
    /// Only for a component that woke.
    virtual void onDestroy() {}
    virtual void onFocus(bool /*focused*/) {}
    virtual void onPause(bool /*paused*/) {}
    /// At exit, while everything still exists.
    virtual void onQuit() {}

private:
    friend class Node;
    friend class Scene;
    friend class Template;
    friend class NodeCloner;

    enum FrameHook : unsigned char { FixedUpdate = 1, Update = 2, LateUpdate = 4 };

    template <class T, class NodeType>
    static T& componentOf(NodeType& node) {
        return node.template get<T>();
    }

    /// Makes the calls that bring the component in line with its flags.
    void refresh();

    Node* node_ = nullptr;
    Component* (*create_)() = nullptr;
    bool enabled_ = true;
    bool awake_ = false;
    bool running_ = false;
    bool started_ = false;
    bool dying_ = false;
    bool ranRoutines_ = false;
    /// The per-frame hooks it does not override, and those whose lists hold it.
    unsigned char idle_ = 0;
    unsigned char listed_ = 0;
};

/// The components that templates can name.
class ComponentTypes {
public:
    using Create = Component* (*)();

    static bool add(const char* name, Create create);
    /// Null for an unknown name.
    static Create find(const std::string& name);
    /// Every name, sorted.
    static std::vector<std::string> names();
};

/// Once per class, in its own .cpp file. `Type` is a class name, which brackets would not make any safer.
#define REGISTER_COMPONENT(Type)         \
    static const bool registered##Type = \
        ComponentTypes::add(#Type, []() -> Component* { return new Type; })  // NOLINT(bugprone-macro-parentheses)

#include "engine/scene/Node.h"
