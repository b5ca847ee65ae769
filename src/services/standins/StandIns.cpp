/*
 * Builds the local services and puts them behind the interfaces the game calls. `install`
 * registers the native classes, hands accounts and database to `HostedServices` and the event file
 * to `AnalyticsSink`, then ties the shared thread to the scene's events. Configuration and profile
 * are read during that one call, so later changes to them do not move the folders.
 */
#include "services/standins/StandIns.h"

#include <memory>

#include "engine/core/Config.h"
#include "engine/core/Settings.h"
#include "engine/scene/Scene.h"
#include "services/adverts/ZelAdsPlugin.h"
#include "services/cloud/CloudGameCenter.h"
#include "services/cloud/HostedServices.h"
#include "services/native/VeyNativeUtils.h"
#include "services/standins/AdvertLibraryStandIn.h"
#include "services/standins/AnalyticsFile.h"
#include "services/standins/DeviceUtilsStandIn.h"
#include "services/standins/FolderDatabase.h"
#include "services/standins/LocalAccounts.h"
#include "services/standins/OpenAdStandIn.h"
#include "services/standins/SignInStandIn.h"
#include "services/standins/StandInNative.h"
#include "services/standins/StandInThread.h"

namespace {

/// The cloud folder of the configuration, which must exist; by default one in the profile, made on demand. Without
/// either there is none, and every cloud call answers with an error.
std::filesystem::path cloudFolder() {
    const std::string configured = Config::text("cloud.folder");
    // Returned as it is and not created: `FolderDatabase` reports a failure while it is missing.
    if (!configured.empty()) return configured;
    if (Settings::profile().empty()) return {};
    std::filesystem::path folder = Settings::profile() / "cloud";
    // A failure needs no handling here, since the database looks for the folder at each read and
    // write.
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    return folder;
}

}  // namespace

void StandIns::install(Pace pace) {
    // Kept for the run: the stand-ins' thread may still hold them at exit.
    static auto* native = new StandInNative;
    static bool installed = false;
    // A second call changes nothing, not even the pace.
    if (installed) return;
    installed = true;

    native->add(ZelAdsPlugin::ClassPath, std::make_shared<AdvertLibraryStandIn>());
    native->add(ZelAdsPlugin::OpenAdClassPath, std::make_shared<OpenAdStandIn>());
    native->add(VeyNativeUtils::ClassPath, std::make_shared<DeviceUtilsStandIn>());
    native->add(CloudGameCenter::SignInClassPath, std::make_shared<SignInStandIn>());
    NativeBridge::install(native);

    // Kept for the run like `native`, because their posted work holds `this`. The one accounts
    // object fills both the platform and the sign-in role.
    static auto* accounts = new LocalAccounts;
    static auto* database = new FolderDatabase(cloudFolder());
    HostedServices::install(accounts, accounts, database);

    // 1 << 20 is 1048576 bytes; a configured number loses its fraction in the cast below.
    const double bound = Config::number("standIns.analyticsBytes", AnalyticsFile::defaultBound);
    static auto* analytics = new AnalyticsFile(Settings::profile(), static_cast<std::uintmax_t>(bound));
    // Without a profile there is no folder to write in, so no sink is installed.
    if (!Settings::profile().empty()) AnalyticsSink::install(analytics);

    Scene::onQuitting.subscribeForever([] { StandInThread::instance().stop(); });
    // Each frame waits here until the queue is empty and nothing runs, so the frame an answer
    // falls in does not hang on thread timing.
    if (pace == Pace::Lockstep)
        Scene::phase(Scene::Phase::Layout).subscribeForever([] { StandInThread::instance().drain(); });
}
