#pragma once

#include "engine/core/Event.h"

class AudioClip;

/// The sound device: one streamed music and 60 effect voices. Until it is open, or where there is none, everything
/// plays in silence. The game plays through AudioSource.
class Audio {
public:
    static constexpr int effectVoices = 60;

    /// False when there is no device, which is no error.
    static bool open();
    static void close();

    /// For every clip that starts, heard or not.
    static inline Event<const AudioClip&> onPlayed;

private:
    friend class AudioSource;

    /// Each gives a ticket for `stop`, or 0 in silence. Stopping a sound that has ended does nothing.
    static unsigned playEffect(const AudioClip& clip, bool loop);
    static unsigned playMusic(const AudioClip& clip, bool loop, float pitch);
    static void stop(unsigned ticket);
};
