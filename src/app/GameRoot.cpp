#include "app/GameRoot.h"

#include <malloc.h>

#include <random>

#include "app/AppServices.h"
#include "app/FrameRate.h"
#include "app/StartOptions.h"
#include "engine/core/Config.h"
#include "engine/core/Fault.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/Settings.h"
#include "engine/platform/StartFiles.h"
#include "engine/scene/Scene.h"
#include "framework/localization/LanguageTable.h"
#include "framework/localization/LocalizationHelper.h"
#include "game/record/SaveKeys.h"

namespace {

constexpr std::string_view textsFile = "Data.bytes";
/// Pictures, their decoding and the drawing side's copies of them are all larger than this.
constexpr int ownMappingBytes = 128 * 1024;

/// A key the table lacks is a mistake of the content: it is said to Resources::onMissing, and the label keeps what it
/// showed.
std::string textOf(const std::string& key, std::string_view language) {
    if (!LanguageTable::Ins().Item(key)) {
        Resources::onMissing.raise("text " + key);
        return {};
    }
    return LanguageTable::Ins().text(key, language);
}

/// The language the game speaks for any the device may name: its own where the game carries it. Every Chinese the
/// device names is read in the traditional characters; the simplified ones are only ever chosen by hand.
Language carriedLanguage(Language language) {
    if (language == Language::Chinese || language == Language::ChineseSimplified) return Language::ChineseTraditional;
    if (std::ranges::find(CarriedLanguages, language) != CarriedLanguages.end()) return language;
    return Language::English;
}

}  // namespace

void GameRoot::keepLargeBuffersApart() {
#ifdef __GLIBC__
    mallopt(M_MMAP_THRESHOLD, ownMappingBytes);
#endif
}

void GameRoot::prepare(const StartOptions& options, StandIns::Pace pace) {
    keepLargeBuffersApart();
    StartFiles::require({"Templates/" + firstScene + ".xml"});
    // Reading the shipped configuration first makes a broken one fail here, not at its first use.
    Config::text("");
    if (options.config) Config::overlayFile(*options.config);
    // A wrong key would read every save as unreadable and start the player over, so it stops the start instead,
    // before the profile is even opened.
    SaveKeys::checkAll();
    DataInitHelper::Deserialize(Resources::read(textsFile).value_or(""));
    Random::seed(std::random_device()());
    Settings::open(options.profile);
    AppServices::install(pace);
    FrameRate::follow();
}

void GameRoot::enterFirstScene(std::optional<Language> language, const std::string& scene) {
    // Only now does the device say what language it speaks, and a first start stores that choice.
    LocalizationHelper::Init(textOf, carriedLanguage);
    if (language) LocalizationHelper::setCurrentLanguage(*language);
    Scene::loadNow(scene);
}

void GameRoot::finish() {
    Scene::quit();
    Settings::close();
}
