/*
 * Keeps the three installed service pointers in atomics, so that threads other than the installing
 * one can read them.
 */
#include "services/cloud/HostedServices.h"

#include <atomic>

namespace {

std::atomic<HostedServices::Platform*> installedPlatform{nullptr};
std::atomic<HostedServices::Auth*> installedAuth{nullptr};
std::atomic<HostedServices::Database*> installedDatabase{nullptr};

}  // namespace

HostedServices::Platform* HostedServices::platform() {
    return installedPlatform.load();
}

HostedServices::Auth* HostedServices::auth() {
    return installedAuth.load();
}

HostedServices::Database* HostedServices::database() {
    return installedDatabase.load();
}

void HostedServices::install(Platform* platform, Auth* auth, Database* database) {
    // Three separate stores, not one step: a reader running at the same time could see the new
    // platform beside the old database. That is why installing comes before use.
    installedPlatform = platform;
    installedAuth = auth;
    installedDatabase = database;
}
