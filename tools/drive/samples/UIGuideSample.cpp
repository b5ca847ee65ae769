// Each opening shows the next step of the tutorial over whatever is on screen, so a gallery can take every page in
// turn; a step whose button is not on screen shows its page with the delayed button.
#include <iterator>

#include "drive/WindowSamples.h"
#include "engine/core/Fault.h"
#include "framework/data/DataManage.h"
#include "framework/data/rows/DGuide.h"
#include "ui/guide/UIGuide.h"

namespace {

constexpr int steps[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27};
int shown = -1;

const bool registered = WindowSamples::add("UIGuide", [] {
    shown = (shown + 1) % static_cast<int>(std::size(steps));
    const DGuide* row = DataManage::Instance().getData<DGuide>(steps[shown]);
    if (!row) fail("the tutorial has no step {}", steps[shown]);
    WindowSamples::window<UIGuide>().Show(*row, false);
});

}  // namespace
