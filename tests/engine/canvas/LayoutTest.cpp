/*
 * Checks where columns, rows and grids put their children and how they fit their own size to them.
 * Most tests call Layout::rebuild on the outermost layout and compare rectangles in the parent's
 * units, measured from its centre with y upwards. The last one calls no rebuild and relies on the
 * end of the frame instead. The expected numbers follow from padding, spacing and child sizes, so
 * changing one in the markup moves the others.
 */
#include "engine/canvas/GridLayout.h"

#include "CanvasTestSupport.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Scene.h"

namespace {

/// Where a child's rectangle lies in its parent's units.
Rect placed(const Node& node) {
    // The rectangle is relative to the node's own pivot, so adding the position gives the same
    // kind of result for any pivot. Scale is left out.
    const Vec2 at = node.localPosition();
    return {node.rect().min + at, node.rect().max + at};
}

// Writes the actual corners into the failure message, and allows each corner to be 0.01 units off.
MATCHER_P4(IsAt, left, bottom, right, top, "") {
    *result_listener << "at " << arg.min.x << ',' << arg.min.y << " to " << arg.max.x << ',' << arg.max.y;
    return glm::distance(arg.min, Vec2(left, bottom)) < 0.01f && glm::distance(arg.max, Vec2(right, top)) < 0.01f;
}

TEST(Layout, ColumnPlacesFromTheTopWithinItsPadding) {
    Node& ui = makeCanvas(R"(
        <Node name="List" component="ColumnLayout" size="400,600" padding="10,20,30,40" spacing="16">
          <Node name="A" size="100,50"/>
          <Node name="Gone" size="100,50" active="false"/>
          <Node name="B" size="200,80" pivot="top-left" anchor="bottom-right" scale="2"/>
          <Node name="Loose" component="IgnoreLayout" size="10,10" at="150,-250"/>
        </Node>)");
    Node& list = ui.child("List");
    Layout::rebuild(list);
    // The padding reads left, top, right, bottom. The top is 300 - 20 = 280, and the middle of the
    // room from -190 to 170 is -10, hence -60 to 40.
    EXPECT_THAT(placed(list.child("A")), IsAt(-60, 230, 40, 280));
    // Its own anchor, pivot and scale change nothing.
    EXPECT_THAT(placed(list.child("B")), IsAt(-110, 134, 90, 214));
    // The inactive child takes neither room nor spacing, so B starts at 230 - 16 = 214. An ignored
    // child stays where its own fields put it.
    EXPECT_THAT(placed(list.child("Loose")), IsAt(145, -255, 155, -245));

    auto& column = list.get<Layout>();
    Fields(column).set("stretch", "true");
    column.setFit(Fit::Height);
    Layout::rebuild(list);
    EXPECT_EQ(list.size(), Vec2(400, 20 + 50 + 16 + 80 + 40));
    // The fitted height is 206, so the bottom edge is at -103 and B rests on the padding at -63.
    // Stretching makes it 360 wide.
    EXPECT_THAT(placed(list.child("B")), IsAt(-190, -63, 170, 17));
}

TEST(Layout, RowsAlignAndFitAroundWhatTheyHold) {
    Node& ui = makeCanvas(R"(
        <Node name="Outer" component="ColumnLayout" size="600,0" fit="height" spacing="10">
          <Node name="Row" component="RowLayout" spacing="10" fit="width" size="0,200">
            <Node name="A" size="100,100"/>
            <Node name="B" size="100,60"/>
          </Node>
          <Node name="Low" component="RowLayout" align="bottom-right" size="500,200">
            <Node name="C" size="100,100"/>
          </Node>
        </Node>)");
    Node& outer = ui.child("Outer");
    Layout::rebuild(outer);
    Node& row = outer.child("Row");
    // The inner row must be fitted first, 100 + 10 + 100, as the column centres it by that width.
    EXPECT_EQ(row.size(), Vec2(210, 200));
    EXPECT_THAT(placed(row.child("A")), IsAt(-105, -50, -5, 50));
    EXPECT_THAT(placed(row.child("B")), IsAt(5, -30, 105, 30));
    EXPECT_THAT(placed(outer.child("Low/C")), IsAt(150, -100, 250, 0));
    EXPECT_EQ(outer.size(), Vec2(600, 410));
    EXPECT_THAT(placed(row), IsAt(-105, 5, 105, 205));
}

TEST(Layout, WhatIsStretchedIsLaidOutAtItsNewSize) {
    Node& ui = makeCanvas(R"(
        <Node name="Column" component="ColumnLayout" stretch="true" size="600,400">
          <Node name="Row" component="RowLayout" align="right" size="100,100">
            <Node name="End" size="50,50"/>
          </Node>
        </Node>)");
    Layout::rebuild(ui.child("Column"));
    // The row grows from 100 to 600 wide, so its right edge is at 300. Placed at the old width,
    // the child would end at 50.
    EXPECT_THAT(placed(ui.child("Column/Row/End")), IsAt(250, -25, 300, 25));
}

TEST(Layout, FitsLabelsToTheirTextBeforeMeasuring) {
    Node& ui = makeCanvas(R"(
        <Node name="Row" component="RowLayout" fit="width" spacing="10" size="0,100">
          <Node name="Text" component="Label" value="Collect them all" fit="width" size="10,60"/>
          <Node name="Icon" size="100,100"/>
        </Node>)");
    Node& row = ui.child("Row");
    Layout::rebuild(row);
    // Read after the rebuild, since the width in the markup is only 10.
    const float textWidth = row.child("Text").size().x;
    EXPECT_GT(textWidth, 200);
    EXPECT_FLOAT_EQ(row.size().x, textWidth + 110);
    EXPECT_NEAR(placed(row.child("Icon")).min.x, placed(row.child("Text")).max.x + 10, 0.01f);
}

TEST(Layout, GridFillsRowsOfEqualCells) {
    Node& ui = makeCanvas(R"(
        <Node name="Grid" component="GridLayout" cellSize="100" spacing="10" size="340,0" fit="height"/>)");
    Node& grid = ui.child("Grid");
    for (int i = 0; i < 7; ++i) Node::create(std::to_string(i), &grid).setSize({30, 30});
    Layout::rebuild(grid);
    // Three cells take 320 of the 340 units and a fourth would need 430, so seven children make
    // three rows.
    EXPECT_EQ(grid.size(), Vec2(340, 320));
    EXPECT_THAT(placed(grid.child("0")), IsAt(-160, 60, -60, 160));
    EXPECT_THAT(placed(grid.child("4")), IsAt(-50, -50, 50, 50));
    // The last row holds one cell, which keeps to the left column instead of being centred.
    EXPECT_THAT(placed(grid.child("6")), IsAt(-160, -160, -60, -60));

    grid.get<GridLayout>().setColumns(2);
    Layout::rebuild(grid);
    EXPECT_EQ(grid.size(), Vec2(340, 430));
    // Two columns are 210 wide and centred, so the second starts at 5. Four rows are 430 high,
    // which puts the second row's top at 215 - 110 = 105.
    EXPECT_THAT(placed(grid.child("3")), IsAt(5, 5, 105, 105));
}

TEST(Layout, RunsAtTheEndOfEveryFrameForShownNodesOnly) {
    Node& ui = makeCanvas(R"(
        <Node name="Shown" component="ColumnLayout" size="200,200"/>
        <Node name="Hidden" component="ColumnLayout" size="200,200" active="false"/>)");
    Node& first = Node::create("First", &ui.child("Shown"));
    first.setSize({50, 50});
    Node& hidden = Node::create("Child", &ui.child("Hidden"));
    hidden.setSize({50, 50});
    Scene::runFrame(0.01);
    EXPECT_THAT(placed(first), IsAt(-25, 50, 25, 100));
    EXPECT_EQ(hidden.localPosition(), Vec3(0));

    Node::create("Second", &ui.child("Shown")).setSize({50, 50});
    // Puts the new node ahead of this one, so the next frame must move it down by 50.
    first.setSiblingIndex(1);
    Scene::runFrame(0.01);
    EXPECT_THAT(placed(first), IsAt(-25, 0, 25, 50));
}

}  // namespace
