#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Node.h"

/// The one tree of nodes and the frame that runs over it. A frame is: posted work and input; as many fixed steps as
/// are due, each followed by the contacts; updates, timers, routines and motion; late updates and layout; and last the
/// destructions and the scene load that were asked for.
class Scene {
public:
    /// Where the engine's other systems join the frame.
    enum class Phase { Input, Physics, Motion, Layout, Count };

    static Event<>& phase(Phase phase);

    static void runFrame(double realSeconds);
    /// Frames of 1/60 s until this much real time has passed.
    static void runFor(double realSeconds);

    static const std::vector<Node*>& roots() { return rootList(); }
    /// By a path whose first name is a root's or, failing that, any node's. Inactive nodes are found too.
    static Node* find(std::string_view path);
    /// As `find`, but a missing node throws a Fault.
    static Node& require(std::string_view path);

    /// At the end of this frame: destroys every root that is not persistent and makes the scene's own.
    static void load(const std::string& name);
    /// The same at once; only for use between frames.
    static void loadNow(const std::string& name);
    static bool isLoading();
    static const std::string& name();
    /// After the old scene's nodes are gone and before the new one's are made: the moment to drop unused resources.
    static inline Event<> onUnloaded;

    static void notifyFocus(bool focused);
    static void notifyPause(bool paused);
    /// The way out: `onQuitting`, the components' quit hooks, a flush of the settings, and only then the teardown.
    static void quit();
    static inline Event<> onQuitting;

    /// Asks whoever runs the frames to quit.
    static void requestQuit();
    static bool quitRequested();

private:
    friend class Node;
    friend class Component;

    static std::vector<Node*>& rootList();
    static void schedule(Component& component);
    static void destroyLater(Node& node);
    static void destroyLater(Component& component);
    static void setInterpolated(Node& node, bool interpolated);

    static void runFixedStep();
    static void runStarts();
    static void runHook(Component::FrameHook hook, void (Component::*call)());
    static void runDestructions();
    static void retire(Component& component);
    static void forEachAwake(const std::function<void(Component&)>& call);
};
