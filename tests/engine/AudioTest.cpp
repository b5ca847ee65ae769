#include "engine/audio/Audio.h"

#include <gmock/gmock.h>

#include <cstdlib>

namespace {

// A machine without a sound card must start in silence, and quietly: the player's terminal is not the sound
// library's to fill.
TEST(Audio, AMissingDeviceIsNoErrorAndPrintsNothing) {
    setenv("SDL_AUDIODRIVER", "alsa", 1);
    setenv("AUDIODEV", "no-such-sound-device", 1);
    testing::internal::CaptureStderr();
    const bool opened = Audio::open();
    const std::string printed = testing::internal::GetCapturedStderr();
    EXPECT_FALSE(opened);
    EXPECT_EQ(printed, "");
    Audio::close();
}

}  // namespace
