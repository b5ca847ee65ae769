#include "app/GameRoot.h"

#include <random>

#include "app/FrameRate.h"
#include "app/StartOptions.h"
#include "engine/core/Config.h"
#include "engine/core/Fault.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/Settings.h"
#include "engine/scene/Scene.h"
#include "framework/localization/LanguageTable.h"

namespace {

constexpr std::string_view textsFile = "Data.bytes";

/// The files without which nothing can be shown; each is checked before a window opens.
void requireResources() {
    for (const std::string& path :
         {std::string("gulpmaw.json"), std::string(textsFile), "Templates/" + GameRoot::firstScene + ".xml"}) {
        if (!Resources::exists(path))
            fail("the game's resources are incomplete: {} is missing", Resources::file(path).string());
    }
}

}  // namespace

void GameRoot::prepare(const StartOptions& options) {
    requireResources();
    // Reading the shipped configuration first makes a broken one fail here, not at its first use.
    Config::text("");
    if (options.config) Config::overlayFile(*options.config);
    DataInitHelper::Deserialize(Resources::read(textsFile).value_or(""));
    Random::seed(std::random_device()());
    Settings::open(options.profile);
    FrameRate::follow();
}

void GameRoot::enterFirstScene() {
    Scene::loadNow(firstScene);
}

void GameRoot::finish() {
    Scene::quit();
    Settings::close();
}
