#pragma once

#include "engine/scene/Component.h"

struct DSkin;
class CucolorisMaterial;
class Image;
class Label;
class LocalizationConfig;
class Node;

/// One special fish card of the atlas, for a `DSkin` row: as an ordinary card, with a red silhouette while the fish is
/// not owned. Its red point asks the player to try a fish that has no experience yet.
class SpecialAtlas : public Component {
public:
    void initSpecialAtlas(int id);
    void showFishInfo(const DSkin& row, int curLvl, int curExp);
    void NotUnlocked();
    void btnCallBack_clickBtn();

    static const CucolorisMaterial& cucolorisMaterial();

    /// The `DSkin` row, and the fish it stands for (0 or below).
    int specialFishId = 0;
    int fishId = 0;

protected:
    void wake() override;

private:
    void bind();

    Image* barExp = nullptr;
    Label* expText = nullptr;
    Label* lvlText = nullptr;
    Node* mark = nullptr;
    Node* highlight = nullptr;
    Node* levelBox = nullptr;
    LocalizationConfig* name = nullptr;
    Image* fishIcon = nullptr;
    Node* redPoint = nullptr;
    Node* haveSkin = nullptr;
};
