/*
 * Runs the frame loop and keeps the scene-wide lists behind it: roots, components waiting to
 * start, receivers of per-frame hooks, and what is doomed. Creation, destruction and loading
 * mostly just queue work here, and runFrame carries it out at fixed points, so component code can
 * ask for them at any time. The lists hold handles, tested before use where their object may have
 * been freed, and most callbacks go through `guarded`.
 */
#include "engine/scene/Scene.h"

#include <array>
#include <bit>

#include "engine/core/Input.h"
#include "engine/core/MainThread.h"
#include "engine/core/Settings.h"
#include "engine/scene/Template.h"

namespace {

using Components = std::vector<Handle<Component>>;

struct State {
    std::vector<Node*> roots;
    std::array<Event<>, static_cast<size_t>(Scene::Phase::Count)> phases;
    // Awaiting start(). A component may be queued twice, since started_ lets just the first entry
    // through.
    Components unstarted;
    /// Who gets each per-frame hook, in the order they were enabled.
    std::array<Components, 3> hooked;
    std::vector<Handle<Node>> interpolated;
    std::vector<Handle<Node>> doomedNodes;
    Components doomedComponents;
    std::string name;
    std::string nextName;
    bool quitRequested = false;
};

// Never destroyed, so that no node is torn down among the statics at exit.
State& state() {
    static State* const instance = new State;
    return *instance;
}

void collectComponents(const Node& node, Components& components) {
    components.insert(components.end(), node.components().begin(), node.components().end());
    for (const Node* child : node.children()) collectComponents(*child, components);
}

}  // namespace

Event<>& Scene::phase(Phase phase) {
    return state().phases[static_cast<size_t>(phase)];
}

// The order matters to components: fixed steps come before update, routines after it, and
// lateUpdate sees the results of both. Destruction and loading follow once the hooks are done, and
// the second runStarts lets a newly loaded scene start before its first layout.
void Scene::runFrame(double realSeconds) {
    Clock::beginFrame(realSeconds);
    Input::beginFrame();
    MainThread::runPosted();
    runStarts();
    phase(Phase::Input).raise();
    while (Clock::beginFixedStep()) runFixedStep();
    runHook(Component::Update, &Component::update);
    Timer::fireDue();
    RoutineHandle::resumeDue();
    phase(Phase::Motion).raise();
    runHook(Component::LateUpdate, &Component::lateUpdate);
    runDestructions();
    // The name is cleared before loading, so a failed load is not tried again each frame and a
    // load requested meanwhile is kept for the next frame.
    if (isLoading()) guarded([] { loadNow(std::exchange(state().nextName, {})); });
    runStarts();
    phase(Phase::Layout).raise();
}

void Scene::runFor(double realSeconds) {
    const double end = Clock::realTime() + realSeconds - timeTolerance;
    while (Clock::realTime() < end) runFrame(1.0 / 60);
}

void Scene::runFixedStep() {
    // Drops nodes freed since the last step. One that becomes interpolated during the step is
    // listed without a beginStep, and endStep passes over it because it is not measuring.
    std::erase(state().interpolated, nullptr);
    for (const auto& node : state().interpolated) node->beginStep();
    runHook(Component::FixedUpdate, &Component::fixedUpdate);
    phase(Phase::Physics).raise();
    for (const auto& node : state().interpolated) node->endStep();
    Clock::endFixedStep();
}

void Scene::runStarts() {
    // start() may create further components, so the list is taken out before it is walked, and the
    // loop repeats until no more arrive.
    while (!state().unstarted.empty()) {
        for (const auto& component : std::exchange(state().unstarted, {})) {
            // A component that is not running leaves the queue without being marked started, so
            // schedule can queue it again.
            if (!component || !component->running_ || std::exchange(component->started_, true)) continue;
            guarded([&] { component->start(); });
        }
    }
}

void Scene::runHook(Component::FrameHook hook, void (Component::*call)()) {
    runStarts();
    // Each hook is a single bit and its position picks the list: a bit value of 4 gives index 2.
    Components& hooked = state().hooked[std::countr_zero<unsigned>(hook)];
    // Components listed during the calls wait for the next run. Indexing is needed because the
    // list may be reallocated by then.
    for (size_t index = 0, count = hooked.size(); index < count; ++index) {
        Component* component = hooked[index].get();
        if (component && component->running_ && component->started_) guarded([&] { (component->*call)(); });
    }
    // Removal waits until the calls are over, so indexes stay valid. Clearing the bit in listed_
    // lets schedule append the component again, at the end of the order.
    std::erase_if(hooked, [hook](const Handle<Component>& component) {
        if (component && component->running_ && !(component->idle_ & hook)) return false;
        if (component) component->listed_ &= ~hook;
        return true;
    });
}

void Scene::schedule(Component& component) {
    if (!component.started_) state().unstarted.emplace_back(component);
    for (size_t index = 0; index < state().hooked.size(); ++index) {
        const unsigned hook = 1u << index;
        // Already listed or idle for this hook; a second entry would call the hook twice a run.
        if ((component.idle_ | component.listed_) & hook) continue;
        component.listed_ |= hook;
        state().hooked[index].emplace_back(component);
    }
}

std::vector<Node*>& Scene::rootList() {
    return state().roots;
}

Node* Scene::find(std::string_view path) {
    // "Window/Text" looks for "Text" under a root named "Window". Roots may share a name, so a
    // failed search goes on to the next one.
    const size_t slash = path.find('/');
    for (const Node* root : roots()) {
        if (root->name() != path.substr(0, slash)) continue;
        if (Node* found = root->find(slash == path.npos ? "" : path.substr(slash + 1))) return found;
    }
    // No root matched, so the path is tried below each root in turn, and the first hit wins.
    for (const Node* root : roots()) {
        if (Node* found = root->find("//" + std::string(path))) return found;
    }
    return nullptr;
}

Node& Scene::require(std::string_view path) {
    if (Node* found = find(path)) return *found;
    fail("the scene has no node \"{}\"", path);
}

void Scene::load(const std::string& name) {
    // Just noted until the end of the frame; of several calls in a frame the last one counts.
    state().nextName = name;
}

void Scene::loadNow(const std::string& name) {
    // Looked up before anything is destroyed, so that a failure here leaves the current scene
    // standing.
    const Template& scene = Template::require(name);
    for (Node* root : roots()) {
        if (!root->persistent_) destroyLater(*root);
    }
    runDestructions();
    onUnloaded.raise();
    state().name = name;
    scene.instantiateAsScene();
}

bool Scene::isLoading() {
    return !state().nextName.empty();
}

const std::string& Scene::name() {
    return state().name;
}

void Scene::destroyLater(Node& node) {
    state().doomedNodes.emplace_back(node);
}

void Scene::destroyLater(Component& component) {
    state().doomedComponents.emplace_back(component);
}

void Scene::setInterpolated(Node& node, bool interpolated) {
    // Removing first keeps a node from being listed twice.
    std::erase(state().interpolated, &node);
    if (interpolated) state().interpolated.emplace_back(node);
}

// Every doomed node gets its hooks before any is freed, so that the hooks can still reach one another.
void Scene::runDestructions() {
    // Hooks may doom more nodes and components, which are handled in another round before this
    // returns.
    while (!state().doomedNodes.empty() || !state().doomedComponents.empty()) {
        const auto nodes = std::exchange(state().doomedNodes, {});
        Components components = std::exchange(state().doomedComponents, {});
        for (const auto& node : nodes) {
            // A node queued twice, or already freed, is passed over.
            if (!node || std::exchange(node->dying_, true)) continue;
            node->refreshActive();
            collectComponents(*node, components);
        }
        for (const auto& component : components) {
            if (component) retire(*component);
        }
        // Components go before nodes because each is removed from its node's list. One that was
        // doomed both by itself and with its node appears twice; after the first delete its handle
        // tests false.
        for (const auto& component : components) {
            if (!component) continue;
            std::erase(component->node().components_, component.get());
            delete component.get();
        }
        for (const auto& node : nodes) {
            if (!node) continue;
            node->unlink();
            delete node.get();
        }
    }
}

void Scene::retire(Component& component) {
    // Makes onDestroy run at most once, and a component that never woke does not get it.
    if (std::exchange(component.dying_, true)) return;
    component.refresh();
    if (component.awake_) guarded([&] { component.onDestroy(); });
}

void Scene::forEachAwake(const std::function<void(Component&)>& call) {
    // Gathered before the first call, so that callbacks may change the tree. Activity is tested at
    // call time, so a component switched off by an earlier callback is skipped.
    Components components;
    for (const Node* root : roots()) collectComponents(*root, components);
    for (const auto& component : components) {
        if (component->awake_ && component->node().active()) guarded([&] { call(*component); });
    }
}

void Scene::notifyFocus(bool focused) {
    forEachAwake([=](Component& component) { component.onFocus(focused); });
}

void Scene::notifyPause(bool paused) {
    forEachAwake([=](Component& component) { component.onPause(paused); });
}

// onQuit runs while the whole scene still exists, and settings are flushed after it so that
// changes made there are included. Persistent roots are destroyed here too.
void Scene::quit() {
    onQuitting.raise();
    forEachAwake([](Component& component) { component.onQuit(); });
    Settings::flush();
    for (Node* root : roots()) destroyLater(*root);
    runDestructions();
}

void Scene::requestQuit() {
    // Sets a flag and nothing more; whoever runs the frames has to ask for it and call quit().
    state().quitRequested = true;
}

bool Scene::quitRequested() {
    return state().quitRequested;
}
