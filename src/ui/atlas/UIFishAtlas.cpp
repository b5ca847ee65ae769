/*
 * Fills a fixed set of special cards and one flat grid with a card for each ordinary fish. `init`
 * finds the nodes and reads the fish count, and every `show` draws all the cards again, cloning
 * only those the grid still lacks.
 */
#include "ui/atlas/UIFishAtlas.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/canvas/Layout.h"
#include "engine/scene/Node.h"
#include "framework/data/DataManage.h"
#include "framework/data/rows/DFish.h"
#include "framework/events/GameEvents.h"
#include "ui/atlas/AtlasItem.h"
#include "ui/atlas/SpecialAtlas.h"

REGISTER_COMPONENT(UIFishAtlas);

namespace {

constexpr std::string_view content = "Window/Bg/AtlasContent/Viewport/Content";

}  // namespace

void UIFishAtlas::init() {
    UIWindow::init();
    onClick("Window/Bg/Brow/closeBtn", [this] { btnCallBack_closeBtn(); });
    atlasContent = &node().child(fmt::format("{}/OrdinaryFishs", content));
    // The grid's first child is both the card of fish 1 and the template for the others, so the
    // grid must be authored with at least one child.
    atlasGo = &atlasContent->childAt(0);
    atlasGo->getOrAdd<AtlasItem>();
    atlasDataCount = DataManage::count<DFish>();
    atlasItems.resize(static_cast<size_t>(atlasDataCount));
    for (int i = 0; i < specialCards; ++i)
        specialAtlas[static_cast<size_t>(i)] =
            &node().child<SpecialAtlas>(fmt::format("{}/SpecialFishs/Special_{}", content, i + 1));
}

void UIFishAtlas::show() {
    GameEvents::OnOpenRoad.raise(false);
    UIWindow::show();
    refreshSpecialAtlas();
    initAtlas();
}

void UIFishAtlas::btnCallBack_closeBtn() {
    GameEvents::OnOpenRoad.raise(true);
    close();
    GameEvents::OnPushRun.raise();
}

void UIFishAtlas::refreshSpecialAtlas() {
    // The nine cards stand for the first nine special fish rows.
    for (int i = 0; i < specialCards; ++i) specialAtlas[static_cast<size_t>(i)]->initSpecialAtlas(i + 1);
}

void UIFishAtlas::initAtlas() {
    // With 20 fish and one authored child, the first pass makes 19 clones and later passes make
    // none. Children beyond the fish count are switched off.
    const int total = std::max(atlasDataCount, atlasContent->childCount());
    for (int b = 0; b < total; ++b) {
        if (b >= atlasDataCount) {
            atlasContent->childAt(b).setActive(false);
            continue;
        }
        Node& card = b < atlasContent->childCount() ? atlasContent->childAt(b) : atlasGo->clone(atlasContent);
        card.setActive(true);
        AtlasItem& item = card.get<AtlasItem>();
        // Entry `b` holds the card of fish `b + 1`, as ids start at 1.
        atlasItems[static_cast<size_t>(b)] = &item;
        item.InitAtlas(b + 1);
    }
    Layout::rebuild(*atlasContent);
}
