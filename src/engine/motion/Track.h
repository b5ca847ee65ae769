#pragma once

#include <optional>
#include <string>

#include "engine/motion/Curve.h"
#include "engine/scene/Component.h"

/// What a track moves. `x` and `y` are offsets from where the node was first shown; `opacity` is that of the node's
/// Group, or else of its graphic; `active` switches the node on at 0.5 and above.
enum class TrackProperty { X, Y, Scale, ScaleX, ScaleY, Rotation, RotationY, Opacity, Fill, Active };
inline const char* fieldNames(TrackProperty) {
    return "x y scale scaleX scaleY rotation rotationY opacity fill active";
}

/// One property of its own node through keys in seconds, as part of a named clip that the nearest Animation at or
/// above the node plays. A track without a clip, or with no Animation above, loops by itself from the moment its node
/// is first shown. Either way it keeps running while the node is hidden, and ends with it.
class Track : public Component {
public:
    void fields(Fields& fields) override;

    const std::string& clip() const { return clip_; }
    void setClip(std::string clip);
    TrackProperty property() const { return property_; }
    void setProperty(TrackProperty property) { property_ = property; }
    const Curve<float>& keys() const { return keys_; }
    void setKeys(Curve<float> keys) { keys_ = std::move(keys); }
    void setEase(Ease ease) { ease_ = ease; }
    void setRealTime(bool real) { realTime_ = real; }
    float length() const { return keys_.length(); }

    /// Puts the property where the keys have it at this time. A Fault names a node without the Group, graphic or
    /// Image that the property needs; the track does nothing from then on.
    void show(float seconds);

protected:
    void wake() override;

private:
    void decideWhoPlays();
    void advanceAlone();
    void apply(float value);

    std::string clip_;
    TrackProperty property_ = TrackProperty::X;
    Curve<float> keys_;
    Ease ease_ = Ease::InOutSine;
    float startTime_ = 0;
    float time_ = 0;
    bool realTime_ = false;
    bool loopsByItself_ = false;
    bool woke_ = false;
    bool broken_ = false;
    bool joinedFrame_ = false;
    /// Where x and y are measured from.
    std::optional<Vec2> rest_;
};
