#pragma once

#include "engine/motion/Tween.h"
#include "engine/scene/Component.h"

class Image;
class Label;

/// The loading screen on the main canvas, and the one way from map to map: `loadMap` shows the picture with its bar,
/// preloads the match's folders once a run, loads the map's scene "Map_<id>", holds the opponent screen before a
/// match after the first run, and raises `GameEvents::OnLoaded` with the map's id once all three are done. It hides
/// itself between loads.
///
/// Map ids: 0 or less returns to the lobby (reported as 1), 1 is the lobby, above 1 a match. The id reported is always
/// that of the scene now in; a map whose scene never comes in, or comes in empty, keeps the screen up.
class Loading : public Component {
public:
    /// The bar fills to here while the scene loads, and to the end only once it is there.
    static constexpr float barWhileLoading = 0.9f;
    static constexpr float barFillSeconds = 1.5f;
    static constexpr float sceneWaitSeconds = 1.6f;
    static constexpr float barEndSeconds = 0.2f;
    /// How long the opponent screen holds before a match.
    static constexpr float matchScreenSeconds = 4;
    /// Folders of object templates the matches use, loaded once before the first map.
    static constexpr const char* preloadFolders[] = {"Role",     "Enemy",    "Monster", "Obstacles",
                                                     "FishCard", "FishIcon", "Country"};
    /// Folders below Models/ of everything a match can show beyond its map: every fish kind in every skin, since a
    /// rival may grow into any of them, and the prey, props, creatures and harpoons. Loaded and made ready to draw
    /// with the folders above, so that a match meets no model or shader it has not seen.
    static constexpr const char* preloadModelFolders[] = {"Fish", "Prey", "Props", "Creatures", "Harpoons"};
    /// How many of those models are made ready in one frame of the loading screen.
    static constexpr int modelsPerFrame = 8;
    /// Every window's template and the handbook's set, read with the folders above, so that a window's first open
    /// spends no time reading its file.
    static constexpr const char* preloadWindowFolder = "UIWindow";
    static constexpr const char* preloadSets[] = {"Handbook"};
    static constexpr int templatesPerFrame = 8;

    /// The registered screen: the one that woke last and still lives.
    static Loading* load();

    void fields(Fields& fields) override;
    void loadMap(int mapId);

    /// The map of the latest request; 0 before any.
    int requestedMap() const { return requestedMap_; }
    float barAmount() const;
    /// Shows the opponent screen for the match type now set and fills its cards: the survival record card, or the
    /// player's card (child 0 of "MatchUnit/Content") and the nine rivals' after it, drawing the rivals' names.
    void showOpponents();

protected:
    void wake() override;
    void onDestroy() override;

private:
    Routine preload();
    Routine prepareModels();
    Routine readWindows();
    Routine mapLoad(int mapId);
    Routine returnToLobby();
    Routine matchScreen(int mapId);
    Routine loadScene(int mapId);
    void fillOpponents();
    void overLoad(int mapId);

    Handle<Node> loadIcon_;
    Handle<Image> loadingBar_;
    /// The opponent cards of the match screen; the match fills them.
    Handle<Node> matchUnit_;
    Handle<Node> liveUnit_;
    Handle<Node> sceneToMain_;
    Handle<Label> version_;
    Handle<Node> splashAnimation_;
    Tween barTween_;
    int requestedMap_ = 0;
    bool loaedRoleAndEnemy_ = false;
    bool loaedMatch_ = false;
    bool loaedMap_ = false;
};
