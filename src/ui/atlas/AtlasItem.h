#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Component.h"

struct DFish;
class CucolorisMaterial;
class Image;
class Label;
class LocalizationConfig;
class Node;

/// One ordinary fish card of the atlas: the fish in the skin it has on, its level and the experience towards the next
/// level reward, the current-fish mark, a mark when it has more skins and a red point when a level reward waits. A fish
/// the player does not own shows as a blue silhouette with a lock. A tap opens the skins window on the fish.
class AtlasItem : public Component {
public:
    /// Binds the children on first use, caps the fish at the top level and draws the card.
    void InitAtlas(int id);
    void showFishInfo(const DFish& row, int curLvl, int curExp);
    /// A level reward of a band up to the fish's own waits to be claimed.
    static bool isHaveBoxCanGet(int id);
    /// The reward band that a level falls in: 0 up to level 5, 1 for 6 to 10, 2 for 11 to 15, 3 for 16 to 20, else 0.
    static int getBarIndex(int level);
    void btnCallBack_clickBtn();

    /// "Lv." and the id, with a leading zero up to 9, then the shown name in brackets.
    static std::string lastName(int fishId, const std::string& shownName);
    /// The shared silhouette of ordinary cards, made on first need.
    static const CucolorisMaterial& cucolorisMaterial();

    int fishId = 0;

private:
    void bind();
    void showLastName(std::string_view language);

    Image* barExp = nullptr;
    Label* expText = nullptr;
    Label* lvlText = nullptr;
    Node* haveSkin = nullptr;
    Node* mark = nullptr;
    Node* highlight = nullptr;
    Node* levelBox = nullptr;
    LocalizationConfig* name = nullptr;
    Label* lastNameText = nullptr;
    Image* fishIcon = nullptr;
    Node* redPoint = nullptr;
};
