/*
 * Lists the ordinary and the special fish in two grids that fold and unfold independently. Each
 * change of a grid takes the same path: set the height, work out the order of ids, let `fillGrid`
 * put those ids on the cards, then swap the More and Stow buttons. Cards belong to positions
 * rather than to fish, so a new order redraws existing cards instead of moving them. Between
 * changes, `lateUpdate` makes the cards outside the viewport transparent. `init` has to run first,
 * since it finds the nodes and fixes the number of cards.
 */
#include "ui/atlas/UIAtlas.h"

#include <algorithm>

#include "engine/canvas/Group.h"
#include "engine/canvas/Layout.h"
#include "engine/canvas/ScrollView.h"
#include "engine/scene/Node.h"
#include "framework/data/DataManage.h"
#include "framework/data/rows/DFish.h"
#include "framework/data/rows/DSkin.h"
#include "framework/events/GameEvents.h"
#include "game/record/UserData.h"
#include "ui/atlas/AtlasItem.h"
#include "ui/atlas/SpecialAtlas.h"

REGISTER_COMPONENT(UIAtlas);

namespace {

constexpr std::string_view content = "Window/Bg/AtlasContent/Viewport/Content";

}  // namespace

void UIAtlas::init() {
    UIWindow::init();
    onClick("Window/Bg/Brow/closeBtn", [this] { btnCallBack_closeBtn(); });
    AllContent = &node().child(content);
    viewport = AllContent->parent();
    defaultFishContent = &AllContent->child("Ordinary/Grid");
    specialFishContent = &AllContent->child("Special/Grid");
    defaultFishItem = &node().child("Templates/AtlasItem");
    specialFishItem = &node().child("Templates/SpecialAtlas");
    // The table sizes fix these lengths, which later serve as the card counts. The entries stay
    // null until `fillGrid` first runs.
    defaultFishItems.resize(static_cast<size_t>(DataManage::count<DFish>()));
    specialAtlasItems.resize(static_cast<size_t>(DataManage::count<DSkin>()));
    // The templates carry the card components so that their clones do too; `fillGrid` fetches them
    // with a plain `get`.
    defaultFishItem->getOrAdd<AtlasItem>();
    specialFishItem->getOrAdd<SpecialAtlas>();
    defaultMoreBtn = &AllContent->child("Ordinary/Buttons/MoreBtn");
    defaultStowBtn = &AllContent->child("Ordinary/Buttons/StowBtn");
    specialMoreBtn = &AllContent->child("Special/Buttons/MoreBtn");
    specialStowBtn = &AllContent->child("Special/Buttons/StowBtn");
    onClick(std::string(content) + "/Ordinary/Buttons/MoreBtn", [this] { OnClickdefaultMore(); });
    onClick(std::string(content) + "/Ordinary/Buttons/StowBtn", [this] { OnClickdefaultStow(); });
    onClick(std::string(content) + "/Special/Buttons/MoreBtn", [this] { OnClickspecialMore(); });
    onClick(std::string(content) + "/Special/Buttons/StowBtn", [this] { OnClickspecialStow(); });
    // Rounds up: 20 cards make (20 + 2) / 3 = 7 rows, the last one part full.
    defaultOpenRowsNumber = rowsFor(static_cast<int>(defaultFishItems.size()));
    specialOpenRowsNumber = rowsFor(static_cast<int>(specialAtlasItems.size()));
}

void UIAtlas::show() {
    GameEvents::OnOpenRoad.raise(false);
    // Rebuilt on every show, because the folded order depends on the player's current fish and
    // record, which may have changed since the last one.
    initCreateDefaultFishGrid(true);
    initCreateSpecialFishGrid(true);
    // Every opening starts still, at the top of the list as it is now folded, whatever the last one was doing.
    ScrollView& scroll = node().child<ScrollView>("Window/Bg/AtlasContent");
    scroll.stop();
    scroll.setVerticalPosition(1);
    UIWindow::show();
}

void UIAtlas::btnCallBack_closeBtn() {
    GameEvents::OnOpenRoad.raise(true);
    close();
    GameEvents::OnPushRun.raise();
}

void UIAtlas::OnClickdefaultMore() {
    initCreateDefaultFishGrid(false);
}
void UIAtlas::OnClickdefaultStow() {
    initCreateDefaultFishGrid(true);
}
void UIAtlas::OnClickspecialMore() {
    initCreateSpecialFishGrid(false);
}
void UIAtlas::OnClickspecialStow() {
    initCreateSpecialFishGrid(true);
}

// Relies on fish ids running from 1 to `count` without gaps. Folded example with 10 fish, current
// 5 and record 6: the list starts as 5, then 10 is appended, 9, 8 and 7 are each inserted behind
// the 5, and 6, 4, 3, 2, 1 are appended. The result is 5, 7, 8, 9, 10, 6, 4, 3, 2, 1, of which the
// first six are shown.
std::vector<int> UIAtlas::getDefaultFishsNumber(int count, bool isStow) {
    std::vector<int> ids;
    if (!isStow) {
        for (int id = 1; id <= count; ++id) ids.push_back(id);
        return ids;
    }
    const UserData& user = UserData::Manage();
    const int current = user.currentRoleId();
    const int record = user.curremtMaxRoleId();
    if (current > 0) ids.push_back(current);
    for (int id = count; id >= 1; --id) {
        // Already placed at the front.
        if (id == current) continue;
        // The fish still to reach gather behind the current one, nearest first.
        if (id > record && ids.size() >= 2) {
            // The loop counts down, so each insert at position 1 pushes the higher ids back and
            // leaves them ascending. With one entry in the list, appending reaches the same
            // position; with none, `begin() + 1` would be out of range.
            ids.insert(ids.begin() + 1, id);
        } else {
            ids.push_back(id);
        }
    }
    return ids;
}

// Returns row ids, while ownership and the current fish are looked up by the row's `preId`. Folded
// example with 5 rows, where row 4 is current, row 2 is owned and the others are locked: 5, then 4
// 5, then 4 5 3, then 4 2 5 3, and finally 4 2 5 3 1. Locked rows are appended, so they run from
// the highest id down.
std::vector<int> UIAtlas::getSpecialFishsNumber(int count, bool isStow) {
    std::vector<int> ids;
    if (!isStow) {
        for (int id = 1; id <= count; ++id) ids.push_back(id);
        return ids;
    }
    const UserData& user = UserData::Manage();
    for (int id = count; id >= 1; --id) {
        const int fish = DataManage::row<DSkin>(id).preId;
        if (fish == user.currentRoleId()) {
            ids.insert(ids.begin(), id);
        } else if (user.getFishIsUnlocking(fish)) {
            ids.insert(ids.begin() + (ids.size() > 1 ? 1 : 0), id);
        } else {
            ids.push_back(id);
        }
    }
    return ids;
}

template <class Card>
void UIAtlas::fillGrid(Node& grid, const Node& templateCard, const std::vector<int>& ids, bool isStow,
                       std::vector<Card*>& cards, void (Card::*draw)(int)) {
    // `total` also covers children beyond the list, so that leftovers from a longer one get
    // switched off.
    const int listed = static_cast<int>(ids.size());
    const int total = std::max(listed, grid.childCount());
    for (int b = 0; b < total; ++b) {
        if (b >= listed) {
            grid.childAt(b).setActive(false);
            continue;
        }
        // Each clone joins the grid and raises `childCount`, so the next position is again either
        // an existing child or the first free one.
        Node& card = b < grid.childCount() ? grid.childAt(b) : templateCard.clone(&grid);
        // Folded cards past the sixth are switched off but still drawn below, so a card must be
        // able to take its content before it has woken.
        card.setActive(!(isStow && b >= foldedCards));
        Card& component = card.get<Card>();
        // Indexed by position in the grid, not by id: entry 0 is the card of whichever id comes
        // first.
        if (b < static_cast<int>(cards.size())) cards[static_cast<size_t>(b)] = &component;
        (component.*draw)(ids[static_cast<size_t>(b)]);
    }
    // Run once at the end, when it is settled which cards are active.
    Layout::rebuild(grid);
}

void UIAtlas::initCreateDefaultFishGrid(bool isStow) {
    isDefaultMore = !isStow;
    // The height comes before `fillGrid`, which finishes by laying the cards out in the grid.
    SetDefaultHight(isStow);
    const auto ids = getDefaultFishsNumber(static_cast<int>(defaultFishItems.size()), isStow);
    fillGrid(*defaultFishContent, *defaultFishItem, ids, isStow, defaultFishItems, &AtlasItem::InitAtlas);
    showMoreOrStow();
}

void UIAtlas::initCreateSpecialFishGrid(bool isStow) {
    isSpecialMore = !isStow;
    SetSpecialtHight(isStow);
    const auto ids = getSpecialFishsNumber(static_cast<int>(specialAtlasItems.size()), isStow);
    fillGrid(*specialFishContent, *specialFishItem, ids, isStow, specialAtlasItems, &SpecialAtlas::initSpecialAtlas);
    showSpecialMoreOrStow();
}

namespace {

/// The lowest and highest world y of a node's rectangle.
Vec2 worldSpan(const Node& node) {
    // Two opposite corners are enough while the node is not rotated. Taking the minimum and
    // maximum keeps the span in order even under a negative scale.
    const Rect rect = node.rect();
    const float bottom = (node.worldMatrix() * Vec4(rect.min, 0, 1)).y;
    const float top = (node.worldMatrix() * Vec4(rect.max, 0, 1)).y;
    return {std::min(bottom, top), std::max(bottom, top)};
}

}  // namespace

void UIAtlas::lateUpdate() {
    hideUnseenCards();
}

void UIAtlas::hideUnseenCards() {
    const Vec2 seen = worldSpan(*viewport);
    for (Node* grid : {defaultFishContent, specialFishContent}) {
        for (Node* card : grid->children()) {
            // Inactive cards are folded away or left over, and need no test.
            if (!card->activeSelf()) continue;
            const Vec2 span = worldSpan(*card);
            // Opacity is used because the active flag already records folding. In each span x is
            // the low end and y the high end: with a viewport from 0 to 10, a card from -3 to -1
            // goes clear, while one from -3 to 0 touches the edge and stays.
            card->getOrAdd<Group>().setOpacity(span.y < seen.x || span.x > seen.y ? 0.0f : 1.0f);
        }
    }
}

void UIAtlas::SetDefaultHight(bool isStow) {
    // The folded height of 574 is exactly two rows, 2 * 292 - 10, which is room for the six cards.
    // Seven open rows take 7 * 292 - 10 = 2034.
    const float height = isStow ? foldedDefaultHeight : gridHeight(defaultOpenRowsNumber);
    defaultFishContent->setSize(Vec2(gridWidth, height));
}

void UIAtlas::SetSpecialtHight(bool /*isStow*/) {
    // The special grid keeps its full height folded too.
    specialFishContent->setSize(Vec2(gridWidth, gridHeight(specialOpenRowsNumber)));
}

void UIAtlas::showMoreOrStow() {
    // One button of the pair is visible at a time, the one that leads to the other state.
    defaultMoreBtn->setActive(!isDefaultMore);
    defaultStowBtn->setActive(isDefaultMore);
}

void UIAtlas::showSpecialMoreOrStow() {
    specialMoreBtn->setActive(!isSpecialMore);
    specialStowBtn->setActive(isSpecialMore);
}
