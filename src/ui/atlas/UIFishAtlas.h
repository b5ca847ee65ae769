#pragma once

#include <array>
#include <vector>

#include "framework/windows/UIWindow.h"

class AtlasItem;
class Node;
class SpecialAtlas;

/// The first atlas: one flat grid of every ordinary fish in id order below nine fixed special cards, the first nine
/// special fish. The fish atlas took its place and nothing opens it; it stays for the gallery.
class UIFishAtlas : public UIWindow {
public:
    static constexpr int specialCards = 9;

    void show() override;
    void btnCallBack_closeBtn();
    void initAtlas();
    void refreshSpecialAtlas();
    void OnHomeShow() {}

    const std::vector<AtlasItem*>& cards() const { return atlasItems; }

    int atlasDataCount = 0;

private:
    void init() override;

    Node* atlasContent = nullptr;
    Node* atlasGo = nullptr;
    std::vector<AtlasItem*> atlasItems;
    std::array<SpecialAtlas*, specialCards> specialAtlas{};
};
