// Each opening shows the next: the special fish 0, then skin 2 of fish 17. The queue is left alone.
#include <array>
#include <cstddef>
#include <string>

#include "drive/WindowSamples.h"
#include "ui/popups/UIGetFish.h"

namespace {

struct SampleFish {
    int fishId;
    const char* skin;
};
constexpr std::array sampleFish{SampleFish{0, ""}, SampleFish{17, "17_2"}};
std::size_t nextSample = 0;

const bool registered = WindowSamples::add("UIGetFish", [] {
    const SampleFish& fish = sampleFish[nextSample];
    WindowSamples::window<UIGetFish>().Show(false, fish.fishId, fish.skin);
    nextSample = (nextSample + 1) % sampleFish.size();
});

}  // namespace
