#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

/// Plays one clip at a time, and only while it is running. Whether it is playing follows the frames' real time rather
/// than the device, so the answer is the same with or without one.
class AudioSource : public Component {
public:
    const AudioClip* clip() const { return clip_; }
    void setClip(const AudioClip* clip) { clip_ = clip; }
    bool loop() const { return loop_; }
    /// A clip that is playing starts over.
    void setLoop(bool loop);
    /// Makes this the source of the one streamed music.
    void setMusic(bool music) { music_ = music; }
    /// Music only; a tune that is playing starts over.
    void setPitch(float pitch);

    void play();
    void stop();
    bool isPlaying() const;

protected:
    void onDisable() override { stop(); }

private:
    const AudioClip* clip_ = nullptr;
    bool loop_ = false;
    bool music_ = false;
    float pitch_ = 1;
    double playsUntil_ = 0;
    unsigned ticket_ = 0;
};
