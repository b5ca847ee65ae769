#pragma once

#include <functional>
#include <vector>

#include "framework/windows/UIWindow.h"

class AtlasItem;
class Node;
class SpecialAtlas;

/// The fish atlas: a card for every ordinary fish and one for every special fish, in two grids of three a row. Each
/// grid opens folded to its first six cards, in an order that puts the current fish and the next fish to reach first,
/// and unfolds to every card in id order. Every show folds both grids and scrolls back to the top. Cards are made once
/// and reused.
class UIAtlas : public UIWindow {
public:
    static constexpr int cardsPerRow = 3;
    static constexpr float rowHeight = 292;
    static constexpr float rowGap = 10;
    static constexpr float gridWidth = 960;
    static constexpr float foldedDefaultHeight = 574;
    /// Cards a folded grid shows.
    static constexpr int foldedCards = 6;

    /// Opens the skins window on a fish; the skins window sets it when it is made. Until then a tap opens nothing.
    static inline std::function<void(int fishId)> openFishSkin = [](int) {};

    void show() override;
    void btnCallBack_closeBtn();
    void OnClickdefaultMore();
    void OnClickdefaultStow();
    void OnClickspecialMore();
    void OnClickspecialStow();

    void initCreateDefaultFishGrid(bool isStow);
    void initCreateSpecialFishGrid(bool isStow);
    /// The ids in card order: `DFish` ids, or `DSkin` row ids.
    static std::vector<int> getDefaultFishsNumber(int count, bool isStow);
    static std::vector<int> getSpecialFishsNumber(int count, bool isStow);
    void SetDefaultHight(bool isStow);
    void SetSpecialtHight(bool isStow);
    void showMoreOrStow();
    void showSpecialMoreOrStow();

    /// Rows of three for that many cards.
    static int rowsFor(int count) { return (count + cardsPerRow - 1) / cardsPerRow; }
    static float gridHeight(int rows) { return static_cast<float>(rows) * rowHeight - rowGap; }

    const std::vector<AtlasItem*>& defaultCards() const { return defaultFishItems; }
    const std::vector<SpecialAtlas*>& specialCards() const { return specialAtlasItems; }

    bool isDefaultMore = false;
    bool isSpecialMore = false;
    int defaultOpenRowsNumber = 1;
    int specialOpenRowsNumber = 1;

protected:
    void lateUpdate() override;

private:
    void init() override;
    /// Cards scrolled out of sight are not drawn: a long list would otherwise paint every card under the mask.
    void hideUnseenCards();
    /// Reuses or makes the grid's child for each position, hides what is left over.
    template <class Card>
    void fillGrid(Node& grid, const Node& templateCard, const std::vector<int>& ids, bool isStow,
                  std::vector<Card*>& cards, void (Card::*draw)(int));

    Node* AllContent = nullptr;
    Node* viewport = nullptr;
    Node* defaultFishContent = nullptr;
    Node* specialFishContent = nullptr;
    Node* defaultFishItem = nullptr;
    Node* specialFishItem = nullptr;
    Node* defaultMoreBtn = nullptr;
    Node* defaultStowBtn = nullptr;
    Node* specialMoreBtn = nullptr;
    Node* specialStowBtn = nullptr;
    std::vector<AtlasItem*> defaultFishItems;
    std::vector<SpecialAtlas*> specialAtlasItems;
};
