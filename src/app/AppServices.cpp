#include "app/AppServices.h"

#include "app/AppGameLink.h"
#include "game/ServiceCalls.h"
#include "services/adverts/OvraGlogbal.h"
#include "services/analytics/MyAnalytic.h"
#include "services/cloud/QuorrelGameCenter.h"
#include "services/web/CheckNetWork.h"

namespace {

/// The services' sign-in runs as the shipped game, not in the provider's debugging mode.
constexpr bool signInDebugging = false;

void checkNetwork(std::function<void(bool reachable)> answer) {
    // The advert service lives for the whole run, so the check outlives any window that asked for it.
    RoutineHandle::start(OvraGlogbal::Instance(), CheckNetWork::GetCheckNetWork(std::move(answer)),
                         RoutineHandle::Span::WhileAlive);
}

}  // namespace

void AppServices::install(StandIns::Pace pace) {
    StandIns::install(pace);
    static AppGameLink link;
    GameLink::install(&link);
    ServiceCalls::showInterstitial = [] { OvraGlogbal::Instance()->ShowInter(); };
    ServiceCalls::setAppOpenAdOff = [](bool off) { OvraGlogbal::Instance()->SetCloseAd(off); };
    ServiceCalls::checkNetwork = checkNetwork;
    ServiceCalls::startSignIn = [] { QuorrelGameCenter::Init(signInDebugging); };
    ServiceCalls::guideStepDone = &MyAnalytic::guideAnalytics;
}
