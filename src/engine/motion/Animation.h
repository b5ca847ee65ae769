#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/motion/Track.h"

/// Plays named clips made of the Tracks at and below its node, one clip at a time: from the start on `play`, to the
/// end and then once more from the start if the clip is among those that loop. A clip is as long as its longest track.
/// Like a tween it keeps running while the node is hidden and ends with it, on game time unless told otherwise.
///
///     animation.play("appear", [this] { animation.play("blink"); });
class Animation : public Component {
public:
    void fields(Fields& fields) override;

    /// Shows the clip's start at once; `onEnd` runs once when a clip that does not loop reaches its end. Playing
    /// another clip, or this one again, drops the call. A clip with no tracks ends at its first frame.
    void play(std::string_view clip, std::function<void()> onEnd = {});
    /// Leaves everything where it is, without the end call.
    void stop();
    bool isPlaying() const { return playing_; }
    /// The clip playing or last played.
    const std::string& current() const { return current_; }
    /// Seconds into the clip.
    float time() const { return static_cast<float>(time_); }
    float length(std::string_view clip) const;

    /// The clip that starts whenever the node is switched on; empty for none.
    void setPlayOnEnable(std::string clip) { playOnEnable_ = std::move(clip); }
    void setLooping(std::string_view clip, bool loops);
    bool loops(std::string_view clip) const;
    void setRealTime(bool real) { realTime_ = real; }

    /// Gives `node`, which is this one or below it, a track in `clip`.
    Track& addTrack(Node& node, std::string clip, TrackProperty property, Curve<float> keys,
                    Ease ease = Ease::InOutSine);
    /// Every track this animation plays for the clip.
    std::vector<Track*> tracks(std::string_view clip) const;

protected:
    void onEnable() override;

private:
    void advance();
    void show();

    std::string playOnEnable_;
    std::vector<std::string> looping_;
    bool realTime_ = false;

    std::string current_;
    std::vector<Handle<Track>> tracks_;
    float length_ = 0;
    double time_ = 0;
    bool playing_ = false;
    bool joinedFrame_ = false;
    std::function<void()> onEnd_;
};
