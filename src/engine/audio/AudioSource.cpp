/*
 * Drives the device through a ticket while an end time of its own answers whether the clip is
 * still playing.
 */
#include "engine/audio/AudioSource.h"

#include <limits>

#include "engine/audio/Audio.h"

void AudioSource::setLoop(bool loop) {
    if (std::exchange(loop_, loop) != loop && isPlaying()) play();
}

void AudioSource::setPitch(float pitch) {
    if (std::exchange(pitch_, pitch) != pitch && isPlaying()) play();
}

void AudioSource::play() {
    // The old sound stops even when nothing new can start.
    stop();
    if (!clip_ || !running()) return;
    ticket_ = music_ ? Audio::playMusic(*clip_, loop_, pitch_) : Audio::playEffect(*clip_, loop_);
    // A loop has no end, so only `stop` finishes it.
    playsUntil_ = loop_ ? std::numeric_limits<double>::infinity() : Clock::realTime() + clip_->seconds();
    Audio::onPlayed.raise(*clip_);
}

void AudioSource::stop() {
    Audio::stop(std::exchange(ticket_, 0));
    playsUntil_ = 0;
}

bool AudioSource::isPlaying() const {
    return Clock::realTime() < playsUntil_;
}
