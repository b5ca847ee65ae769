#include "battle/hud/PointerLayout.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

/// A portrait screen's usable area with a board in its top-right corner and a clock at the top middle.
PointerLayout phoneLayout() {
    PointerLayout layout;
    layout.area = {Vec2(-440, -860), Vec2(440, 860)};
    layout.panels = {{Vec2(160, 590), Vec2(520, 790)}, {Vec2(-130, 846), Vec2(130, 934)}};
    return layout;
}

bool overlapping(Vec2 a, Vec2 b, Vec2 spacing) {
    const Vec2 apart = glm::abs(a - b);
    return apart.x < spacing.x - 1 && apart.y < spacing.y - 1;
}

TEST(PointerLayoutTest, ArrowsPiledInACornerSpreadOffThePanelsAndEachOther) {
    const PointerLayout layout = phoneLayout();
    for (const Vec2 corner : {Vec2(440, 860), Vec2(-440, -860), Vec2(300, 860)}) {
        const std::vector<Vec2> places = layout.place(std::vector<Vec2>(9, corner));
        ASSERT_EQ(places.size(), 9u);
        for (size_t i = 0; i < places.size(); ++i) {
            EXPECT_FALSE(layout.onPanel(places[i])) << i << " at " << places[i].x << "," << places[i].y;
            EXPECT_LE(std::abs(places[i].x), 440.f);
            EXPECT_LE(std::abs(places[i].y), 860.f);
            for (size_t j = i + 1; j < places.size(); ++j) {
                EXPECT_FALSE(overlapping(places[i], places[j], layout.spacing))
                    << i << " and " << j << " from " << corner.x << "," << corner.y;
            }
        }
    }
}

TEST(PointerLayoutTest, ArrowsThatReadAlreadyStayWhereTheirTargetsPutThem) {
    const PointerLayout layout = phoneLayout();
    const std::vector<Vec2> aims = {{440, 0}, {-440, 0}, {0, -860}, {440, -400}, {-300, 860}};
    EXPECT_EQ(layout.place(aims), aims);
}

TEST(PointerLayoutTest, AnArrowOnAPanelTakesTheShortestWayOffItInsideTheArea) {
    PointerLayout layout = phoneLayout();
    // Beside the board: below it is nearer than above, and beyond the right edge is out of the area.
    EXPECT_EQ(layout.place({{440, 650}}), std::vector<Vec2>{Vec2(440, 590 - layout.clearance)});
    // Under the clock the top edge is nearer to either side.
    EXPECT_EQ(layout.place({{-100, 860}}), std::vector<Vec2>{Vec2(-130 - layout.clearance, 860)});
}

}  // namespace
