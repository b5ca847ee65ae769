// Each opening shows the next list: fifty diamonds alone, then six items of as many kinds. They are granted.
#include <cstddef>
#include <vector>

#include "drive/WindowSamples.h"
#include "ui/popups/UIItemShow.h"

namespace {

struct SampleList {
    std::vector<int> ids;
    std::vector<int> amounts;
};
const std::vector<SampleList> sampleLists{{{2}, {50}}, {{1, 2, 3, 6, 24, 4}, {30, 120, 3, 30, 50, 1}}};
std::size_t nextSample = 0;

const bool registered = WindowSamples::add("UIItemShow", [] {
    const SampleList& list = sampleLists[nextSample];
    WindowSamples::window<UIItemShow>().Show(list.ids, list.amounts, {}, false, false, {});
    nextSample = (nextSample + 1) % sampleLists.size();
});

}  // namespace
