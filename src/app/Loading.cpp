#include "app/Loading.h"

#include "app/LiveItem.h"
#include "app/MatchItem.h"

#include <algorithm>

#include "engine/audio/AudioClip.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "engine/core/Resources.h"
#include "engine/platform/GameWindow.h"
#include "engine/render/ModelAsset.h"
#include "engine/render/ModelPass.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "framework/core/MyTools.h"
#include "framework/events/GameEvents.h"
#include "game/GameConfig.h"
#include "game/rules/MatchType.h"
#include "game/rules/MyGlobal.h"
#include "services/AppInfo.h"

REGISTER_COMPONENT(Loading);

namespace {

Handle<Loading> registered;

constexpr int lobbyMap = 1;
constexpr int rivalsOnCards = 9;
/// In carnival mode the player's own card shows one more rival.
constexpr int rivalsInCarnival = 10;

std::string sceneOf(int mapId) {
    return "Map_" + std::to_string(mapId);
}

/// Whether the scene now loaded made a root, beside the ones kept across loads.
bool hasRootOfItsOwn() {
    return std::ranges::any_of(Scene::roots(), [](const Node* root) { return !root->persistent(); });
}

}  // namespace

Loading* Loading::load() {
    return registered.get();
}

void Loading::fields(Fields& fields) {
    Component::fields(fields);
    fields("loadIcon", loadIcon_);
    fields("loadingBar", loadingBar_);
    fields("matchUnit", matchUnit_);
    fields("liveUnit", liveUnit_);
    fields("sceneToMain", sceneToMain_);
    fields("version", version_);
    fields("splashAnimation", splashAnimation_);
}

void Loading::wake() {
    registered = Handle<Loading>(this);
    loaedRoleAndEnemy_ = false;
    if (version_) version_->setText("v" + AppInfo::version());
    if (splashAnimation_) splashAnimation_->setActive(false);
}

void Loading::onDestroy() {
    if (registered.get() == this) registered = {};
}

float Loading::barAmount() const {
    return loadingBar_ ? loadingBar_->fillAmount() : 0;
}

void Loading::loadMap(int mapId) {
    requestedMap_ = mapId;
    node().setActive(true);
    matchUnit_->setActive(false);
    liveUnit_->setActive(false);
    if (mapId <= 0) {
        loadIcon_->setActive(false);
        sceneToMain_->setActive(true);
        run(returnToLobby());
        return;
    }
    sceneToMain_->setActive(false);
    barTween_.kill();
    loadingBar_->setFillAmount(0);
    loadIcon_->setActive(true);
    if (!loaedRoleAndEnemy_) run(preload());
    run(mapLoad(mapId));
    if (mapId > lobbyMap && MyGlobal::FirstGame() >= 1) {
        run(matchScreen(mapId));
    } else {
        loaedMatch_ = true;
    }
}

Routine Loading::preload() {
    // Alongside, and done well before the models are.
    run(readWindows());
    for (const char* folder : preloadFolders) {
        Template::loadFolder(folder);
        co_await nextFrame();
    }
    co_await prepareModels();
    for (const std::string& sound : Resources::list("Sound", ".wav")) AudioClip::load(sound);
    loaedRoleAndEnemy_ = true;
    overLoad(requestedMap_);
}

Routine Loading::readWindows() {
    // Not in the frame that starts the loading, which may be the game's first.
    co_await nextFrame();
    const std::string templates = "Templates/";
    std::vector<std::string> paths;
    for (const std::string& file : Resources::list(templates + preloadWindowFolder, ".xml"))
        paths.push_back(file.substr(templates.size()));
    for (const char* set : preloadSets) paths.emplace_back(set);
    int inFrame = 0;
    for (const std::string& path : paths) {
        Template::require(path);
        if (++inFrame == templatesPerFrame) {
            inFrame = 0;
            co_await nextFrame();
        }
    }
}

Routine Loading::prepareModels() {
    GameWindow::requireContext();
    int inFrame = 0;
    for (const char* folder : preloadModelFolders) {
        for (const ModelAsset* model : ModelAsset::loadFolder(folder)) {
            ModelPass::prepare(*model);
            if (++inFrame == modelsPerFrame) {
                inFrame = 0;
                co_await nextFrame();
            }
        }
    }
}

Routine Loading::mapLoad(int mapId) {
    loaedMap_ = false;
    barTween_ = Tween::fill(*loadingBar_, barWhileLoading, barFillSeconds).ease(Ease::Linear);
    co_await waitSeconds(sceneWaitSeconds);
    co_await loadScene(mapId);
    loaedMap_ = true;
    barTween_ = Tween::fill(*loadingBar_, 1, barEndSeconds).ease(Ease::Linear);
    co_await waitSeconds(barEndSeconds);
    overLoad(mapId);
}

Routine Loading::returnToLobby() {
    loaedMap_ = false;
    co_await waitSeconds(sceneWaitSeconds);
    co_await loadScene(lobbyMap);
    loaedMap_ = true;
    co_await waitSeconds(barEndSeconds);
    overLoad(lobbyMap);
}

Routine Loading::loadScene(int mapId) {
    const std::string scene = sceneOf(mapId);
    Scene::load(scene);
    // Done only once that very scene is in with a root of its own: a map that fails to load keeps the screen up
    // rather than hand the old scene over as the new map.
    const auto isIn = [&scene] { return !Scene::isLoading() && Scene::name() == scene && hasRootOfItsOwn(); };
    while (!isIn()) co_await nextFrame();
}

Routine Loading::matchScreen(int mapId) {
    loaedMatch_ = false;
    showOpponents();
    co_await waitSeconds(matchScreenSeconds);
    loaedMatch_ = true;
    overLoad(mapId);
}

void Loading::showOpponents() {
    loadIcon_->setActive(false);
    const bool survival = GameConfig::gameType == MatchType::Survival;
    matchUnit_->setActive(!survival);
    liveUnit_->setActive(survival);
    if (survival) {
        liveUnit_->child<LiveItem>("LiveItem").initLive();
    } else {
        fillOpponents();
    }
}

void Loading::fillOpponents() {
    Node& cards = matchUnit_->child("Content");
    if (cards.childCount() != rivalsOnCards + 1) {
        fail("the opponent screen has {} cards, not {}", cards.childCount(), rivalsOnCards + 1);
    }
    // In carnival mode the player's own card shows a rival too, so the first name drawn goes there.
    const DCountryName* playerCard = nullptr;
    if (GameConfig::isBossMode) {
        std::vector<const DCountryName*> names = MyTools::GetDCountryNames(rivalsInCarnival);
        if (!names.empty()) {
            playerCard = names.front();
            GameConfig::dCountryNames.assign(names.begin() + 1, names.end());
        }
    } else {
        GameConfig::dCountryNames = MyTools::GetDCountryNames(rivalsOnCards);
    }
    cards.childAt(0).get<MatchItem>().initMatch(playerCard);
    // A short name table leaves the last cards without a rival rather than failing the load.
    const int named = std::min<int>(rivalsOnCards, static_cast<int>(GameConfig::dCountryNames.size()));
    for (int i = 0; i < named; ++i) cards.childAt(i + 1).get<MatchItem>().initMatch(GameConfig::dCountryNames[i]);
}

void Loading::overLoad(int mapId) {
    // Stored at the end of every step, so a first run that is cut short still counts as played.
    MyGlobal::setFirstGame(1);
    if (!loaedMap_ || !loaedRoleAndEnemy_ || !loaedMatch_) return;
    node().setActive(false);
    stopRoutines();
    GameEvents::OnLoaded.raise(mapId <= 0 ? lobbyMap : mapId);
}
