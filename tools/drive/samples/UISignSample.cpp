// The sign-in on its third day, the first two taken, for a player who has not signed in yet, as the lobby's button
// opens it once the lobby has begun bringing up its pop-ups (the window stands aside while they are held back).
#include "drive/WindowSamples.h"
#include "game/GameConfig.h"
#include "game/record/UserData.h"
#include "ui/tasks/UISign.h"
#include "ui/tasks/UISignATest.h"

namespace {

constexpr int thirdDay = 3;

template <class Window>
void openOnThirdDay() {
    UserData& user = UserData::Manage();
    // A sign-in already under way is shown as it stands.
    if (user.CollectDay() <= 1 && user.uDSignInfo().todaySignDay <= 1 && !user.uDSignInfo().todayDefaultSign) {
        user.setCollectDay(thirdDay);
        user.setUDSignInfo(UDSignInfo{.todaySignDay = thirdDay});
    }
    GameConfig::theGameCanPush = true;
    WindowSamples::window<Window>().show();
}

const bool registered = WindowSamples::add("UISign", [] { openOnThirdDay<UISign>(); }) &&
                        WindowSamples::add("UISignATest", [] { openOnThirdDay<UISignATest>(); });

}  // namespace
