#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/ModelAsset.h"
#include "engine/scene/Component.h"

class Model;

/// Plays a model's clips as named states, cross-fading from one to the next, and poses the Model on its node or the
/// first one below. A state is a clip of the same name. A looping state plays until told otherwise; one that does
/// not loop plays once, says so through `onEnd` and goes back to the state it interrupted. It runs on game time
/// whether or not the model is drawn, so game logic can wait for its events, but works out the pose only when it is
/// read; it stops while it is switched off.
///
/// A trigger is latched: it stays set until a state change takes it, so a bite asked for in the middle of a bite
/// plays once, right after, and asking three times in one frame still plays it once.
///
///     <Node component="Model" model="Sample/Fish"><Add component="Animator" state="Swim"/></Node>
///
/// Its field `target` names the node of the Model when that is neither its own nor the first below.
///     animator.setTrigger("Bite");
class Animator : public Component {
public:
    static constexpr float defaultFade = 0.15f;

    void fields(Fields& fields) override;

    /// Changes state at once, restarting it if it is the present one. A Fault names a state the model lacks.
    void play(std::string_view state, float fade = defaultFade);
    /// Latches a trigger; the state it leads to starts at the next update that may change state.
    void setTrigger(std::string_view trigger);
    void resetTrigger(std::string_view trigger);
    bool isTriggerSet(std::string_view trigger) const;
    /// By default a trigger leads to the state of its own name.
    void bindTrigger(std::string trigger, std::string state);

    const std::string& state() const { return current_.name; }
    /// Seconds into the present state, at its own speed.
    float stateTime() const { return current_.time; }
    bool isPlaying(std::string_view state) const { return current_.name == state; }

    /// Multiplies every state's speed.
    float speed() const { return speed_; }
    void setSpeed(float speed) { speed_ = speed; }
    float stateSpeed(std::string_view state) const;
    void setStateSpeed(std::string_view state, float speed);

    /// A state that does not loop has ended; it gives the state's name.
    Event<const std::string&> onEnd;
    /// An event written into a clip, such as "finishAction" and its value, when the clip passes it.
    Event<const std::string&, int> onClipEvent;

protected:
    void wake() override;
    void update() override;

private:
    struct Playing {
        std::string name;
        const ModelAsset::Clip* clip = nullptr;
        float time = 0;
    };

    const ModelAsset* asset();
    /// The looping state to fall back on.
    std::string defaultState() const;
    const ModelAsset::Clip& clipFor(std::string_view state);
    bool takeTrigger();
    void advance(Playing& playing, float seconds, bool raise);
    void raiseEvents(const Playing& playing, float from, float to);
    void pose();

    Handle<Model> model_;
    std::string startState_;
    float speed_ = 1;
    float fadeSeconds_ = defaultFade;
    std::map<std::string, float, std::less<>> stateSpeeds_;
    std::map<std::string, std::string, std::less<>> triggerStates_;
    std::vector<std::string> triggers_;

    const ModelAsset* asset_ = nullptr;
    Playing current_;
    Playing previous_;
    /// What a state that plays once goes back to.
    std::string returnState_;
    float fade_ = 0;
    float fadeTime_ = 0;
    std::vector<ModelAsset::Pose> poses_;
    std::vector<ModelAsset::Pose> fromPoses_;
    std::vector<Mat4> skinning_;
};
