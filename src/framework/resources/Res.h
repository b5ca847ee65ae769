#pragma once

#include <string>
#include <vector>

class AudioClip;
struct Picture;
class Template;

/// Where each kind of authored resource lies. Callers never write these paths themselves. Every loader answers a
/// path that holds nothing with null, without a word: each caller decides what a missing template or picture means.
class Res {
public:
    // Folders loaded once by the loading screen and kept for the whole run.
    static inline std::vector<std::vector<const Template*>> ResList_GO;
    static inline std::vector<std::vector<const AudioClip*>> ResList_AC;
    static void keepTemplates(const std::string& folder);
    static void keepSounds(const std::string& folder);

    // Paths only.
    static std::string getDataTablePath(const std::string& name);
    static std::string getDataTablePathB(const std::string& name);
    static std::string getDataTablePathC(const std::string& name);
    /// A scene name.
    static std::string getMapPrefabPath(int mapId);

    // Templates.
    static const Template* getUIWindowPrefab(const std::string& windowName);
    static const Template* getRolesPrefab(const std::string& name);
    static const Template* getHornBossPrefab();
    static const Template* getBossPrefab();
    static const Template* getDiamondFishPrefab();
    static const Template* getMonsterPrefab(const std::string& name);
    static const Template* getEnemyPrefab(const std::string& name);
    static const Template* getShoalPrefab(const std::string& name);
    static const Template* getCallFishPrefab(const std::string& name);
    static const Template* getFoodPrefab(const std::string& name);
    static const Template* getObstaclePrefab(const std::string& path);
    static const Template* getLevelPrefab(const std::string& path);
    static const Template* getHarpoonsPrefab(const std::string& name);
    static const Template* getFishDeathHead(int index);
    static const Template* getPlayerTipsPrefab();
    /// Every fish card shares one template; the name is not used.
    static const Template* getFishPrefab(const std::string& name);
    static const Template* getBoxPrefab(const std::string& name);
    static const Template* getEffectsPrefab(const std::string& name);
    static const Template* getUiEffectsPrefab(const std::string& name);
    static const Template* getSceneEffectsPrefab(const std::string& name);
    static const Template* getFloatTextPrefab(const std::string& name);
    static const Template* getHeadFramePre(int frameId);
    static const Template* getHeaddressPrefab(int adornId);
    static const Template* getPendantPrefab(int adornId);
    static const Template* getTrailingPrefab(int adornId);

    // Pictures.
    static const Picture* getUiSprite(const std::string& name);
    static const Picture* getShopDiamondIcon(const std::string& name);
    static const Picture* getHornIcon(int hornId);
    static const Picture* getRankIcon(int rank);
    static const Picture* getCountryIcon(int countryId);
    static const Picture* getFestivalIcon(const std::string& name);
    static const Picture* getSegmentIcon(int segment);
    /// Two folders, as the cards were drawn: "FishCards/Card_<look>" and the unused "FishCard/Card_<n>".
    static const Picture* getFishCardIcon(const std::string& look);
    static const Picture* getFishCardIcon(int index);
    static const Picture* getFishIcon(const std::string& fishKey);
    static const Picture* getHeadInfoIcon(int avatarId, bool isRealPerson = false);
    static const Picture* getHeadFrameIcon(int frameId);
    /// The second argument is not used.
    static const Picture* getTalentIcon(int talentId, int quality = 0);
    /// Icon kinds 10 to 13 are gems, pass experience, candy and adornment coins; anything else is gold.
    static const Picture* getMoneyIcon(int iconId);
    static const Picture* GetRewardIcon(int itemId);
    static const Picture* GetPassCheckPath(int id);
    static const Picture* GetAdornIconPath(int adornIcon);
    static const Picture* getAdornNestPath(int id);
    static const Picture* getAdornBgPath(int id);
    static const Picture* GetPartyPropIcon(int itemId);

    /// The path behind getMoneyIcon.
    static std::string moneyIconPath(int iconId);
    static std::string headInfoIconPath(int avatarId, bool isRealPerson);
};
