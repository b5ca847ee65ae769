// The advert card is no window of the stack: it opens on a canvas of its own, here as a rewarded video.
#include "drive/WindowSamples.h"
#include "engine/core/Fault.h"
#include "services/standins/UIAdCard.h"

namespace {

const bool registered = WindowSamples::add("UIAdCard", [] {
    if (!UIAdCard::instance().open(UIAdCard::Kind::Video, {})) fail("an advert card is open already");
});

}  // namespace
