/*
 * Holds the link that the services talk to, along with the default answers that need more than a
 * constant.
 */
#include "services/GameLink.h"

#include "engine/core/Clock.h"

namespace {

GameLink* installed = nullptr;

}  // namespace

GameLink& GameLink::current() {
    static GameLink quiet;
    // The quiet link is built on the first call.
    return installed ? *installed : quiet;
}

void GameLink::install(GameLink* link) {
    installed = link;
}

GameLink::AnalyticsRecord GameLink::analyticsRecord() {
    return record_;
}

void GameLink::setAnalyticsRecord(const AnalyticsRecord& record) {
    record_ = record;
}

int GameLink::onlineSecondsThisRun() {
    return static_cast<int>(Clock::realTime());
}
