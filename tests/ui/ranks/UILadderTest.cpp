/*
 * Checks how the ladder divides segments into pages and fills their bars, first on small tables
 * made by hand and then in the window itself over the shipped table. Consecutive pages share a
 * segment, since a tier ends with the mark of the next one, and the page shown on opening depends
 * on which bars are full. The later tests follow the slide in and out: the window counts as open
 * only after the first slide, and a close must complete even when its slide is stopped,
 * interrupted or covered. Scene time drives these slides, so the waits are part of each case.
 */
#include <gmock/gmock.h>

#include <vector>

#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "engine/motion/Tween.h"
#include "engine/render/Picture.h"
#include "framework/data/DataManage.h"
#include "framework/data/rows/DSegment.h"
#include "framework/data/rows/DStarLevel.h"
#include "framework/widgets/ScrollRectHelper.h"
#include "framework/windows/WindowManage.h"
#include "ui/popups/PopupFixture.h"
#include "ui/ranks/UILadder.h"
#include "ui/ranks/UILadderItem.h"

namespace {

/// Segments by their badge and starting star, numbered from 1.
std::vector<DSegment> segments(const std::vector<std::pair<int, int>>& badgeAndStar) {
    std::vector<DSegment> rows;
    for (const auto& [badge, star] : badgeAndStar) {
        DSegment row;
        row.id = static_cast<int>(rows.size()) + 1;
        row.iconID = badge;
        row.showStar = star;
        rows.push_back(row);
    }
    return rows;
}

// The pointers lead into rows, which must outlive every use of them and must not grow meanwhile.
// The bar test therefore keeps its tables in named constants beside the pages built from them.
std::vector<const DSegment*> pointers(const std::vector<DSegment>& rows) {
    std::vector<const DSegment*> all;
    all.reserve(rows.size());
    for (const DSegment& row : rows) all.push_back(&row);
    return all;
}

// Reduces each page to its segment ids, so that the expected pages can be written as plain lists
// of numbers.
std::vector<std::vector<int>> pageIds(const std::vector<DSegment>& rows) {
    std::vector<std::vector<int>> pages;
    for (const auto& page : UILadder::pagesOf(pointers(rows))) {
        pages.emplace_back();
        for (const DSegment* segment : page) pages.back().push_back(segment->id);
    }
    return pages;
}

// A page breaks where the badge changes. With badges 1,1,1,2,2,2, segment 4 closes the first page
// and also opens the second. The last tier has no follower and ends on its own segment, even if
// that leaves a page of one.
TEST(UILadderPages, EachTierEndsWithTheNextTiersFirstSegment) {
    using Pages = std::vector<std::vector<int>>;
    EXPECT_EQ(pageIds(segments({{1, 0}, {1, 2}, {1, 4}, {2, 6}, {2, 9}, {2, 12}})), (Pages{{1, 2, 3, 4}, {4, 5, 6}}));
    EXPECT_EQ(pageIds(segments({{1, 0}, {1, 2}, {2, 6}})), (Pages{{1, 2, 3}, {3}})) << "a last tier of one row";
    EXPECT_EQ(pageIds(segments({{1, 0}})), (Pages{{1}}));
}

TEST(UILadderPages, TheBarFillsBetweenEquallySpacedMarks) {
    // Four marks make three steps of a third each. Five stars are half of the first step, so 1/6.
    // Stars below the first mark give 0 and stars beyond the last give 1, never more.
    const std::vector<DSegment> rows = segments({{1, 0}, {1, 10}, {1, 20}, {1, 30}});
    const UILadder::LadderItem page(pointers(rows));
    const std::vector<std::pair<int, float>> cases{{-1, 0},    {0, 0},          {5, 1.f / 6}, {10, 1.f / 3},
                                                   {15, 0.5f}, {29, 29.f / 30}, {30, 1},      {500, 1}};
    for (const auto& [stars, fill] : cases) EXPECT_NEAR(page.fillFor(stars), fill, 1e-5) << stars;

    // Each step takes the same width however many stars it spans. Here 12 lies halfway from 9 to
    // 15, so the fill is 0.5 + 0.5 * 0.5 = 0.75; measuring by stars alone would give 6/9.
    const std::vector<DSegment> uneven = segments({{2, 6}, {2, 9}, {2, 15}});
    const UILadder::LadderItem unevenPage(pointers(uneven));
    EXPECT_FLOAT_EQ(unevenPage.spacingRate, 0.5f);
    EXPECT_NEAR(unevenPage.fillFor(12), 0.75f, 1e-5) << "half of the second step";
    EXPECT_EQ(unevenPage.fillFor(5), 0);

    // A single mark has no step to measure along, so the bar is either empty or, from that star
    // on, full.
    const std::vector<DSegment> single = segments({{7, 300}});
    const UILadder::LadderItem lone(pointers(single));
    EXPECT_EQ(lone.fillFor(299), 0);
    EXPECT_EQ(lone.fillFor(300), 1);
}

/// The ladder from its template over the shipped segment table: seven tiers of three.
class UILadderTest : public PopupFixture {
protected:
    Image& fill(int page) const { return *ladder.ladderItems()[page]->imgBar; }
    Node& entity(int page) const { return *ladder.ladderItems()[page]->entity; }
    // The helper's index is rounded to the nearest whole page before it is compared.
    int page() const { return static_cast<int>(std::lround(ladder.scrollRectHelper().NowIndex())); }
    bool arrow(const char* name) const { return shown(ladder, std::string("Scroll View/Viewport/") + name); }

    UILadder& ladder = window<UILadder>();
};

TEST_F(UILadderTest, PagesFollowTheTiersAndTheWindowOpensOnTheFirstOneNotTopped) {
    // Star 6 is the top of the bronze page (0, 2, 4 and silver's 6).
    user.setSegmentExp(600);
    ladder.show();
    // Long enough for the slide-in to finish before the picture is taken and the page is read.
    Scene::runFor(1.2);
    shot("ladder-silver");
    ASSERT_EQ(ladder.ladderItems().size(), 7u);
    EXPECT_EQ(ladder.maxLeft(), 6);
    EXPECT_EQ(ladder.ladderItems()[0]->dSegments.size(), 4u);
    EXPECT_EQ(ladder.ladderItems()[6]->dSegments.size(), 3u);
    // Star 6 fills bronze and is also where silver begins, so the second bar is still empty and
    // its page is the first one not topped.
    EXPECT_FLOAT_EQ(fill(0).fillAmount(), 1);
    EXPECT_FLOAT_EQ(fill(1).fillAmount(), 0);
    EXPECT_EQ(page(), 1);
    EXPECT_TRUE(arrow("BtnLeft"));
    EXPECT_TRUE(arrow("BtnRight"));

    // The bronze page: no unlock, four marks, the last the next tier's, drawn small; no joins at the ends.
    Node& bronze = entity(0);
    EXPECT_FALSE(bronze.child("Content/IconContainer").activeSelf());
    Node& marks = bronze.child("Ranks");
    ASSERT_EQ(marks.childCount(), 4);
    EXPECT_FALSE(marks.children()[0]->child("Line").activeSelf());
    EXPECT_TRUE(marks.children()[1]->child("Line").activeSelf());
    EXPECT_FALSE(marks.children()[3]->child("Line").activeSelf());
    EXPECT_FLOAT_EQ(marks.children()[3]->child("Icon").localScale().x, 0.6f);
    EXPECT_FLOAT_EQ(marks.children()[2]->child("Icon").localScale().x, 1);
    EXPECT_EQ(marks.children()[3]->child<Label>("Star/TxtStar").text(), "6");
    EXPECT_TRUE(entity(1).child("Content/IconContainer").activeSelf());
    EXPECT_EQ(entity(1).child("Content/IconContainer").childCount(), 1);
    EXPECT_EQ(entity(1).child<Label>("TxtLV").text(), "Silver") << "the tier's name is a text key";
    EXPECT_EQ(entity(1).child<Label>("Content/Txt").text(), "The talk of the shallows");

    // The last page ends on its own top segment: drawn full size, no next tier's mark.
    Node& legend = entity(ladder.maxLeft()).child("Ranks");
    // With no next tier to add a mark, the last page has three marks where bronze has four.
    ASSERT_EQ(legend.childCount(), 3);
    EXPECT_FLOAT_EQ(legend.children()[2]->child("Icon").localScale().x, 1) << "the top rank is not shrunk";
    EXPECT_TRUE(legend.children()[1]->child("Line").activeSelf());

    ladder.BtnCallBack_Left();
    EXPECT_EQ(page(), 0);
    EXPECT_FALSE(arrow("BtnLeft"));
    EXPECT_TRUE(arrow("BtnRight"));
}

TEST_F(UILadderTest, EachTierShowsWhatTheRoadBringsAtItsFirstStar) {
    ladder.show();
    // Starts at the second page because the first has no unlock to show.
    for (int i = 1; i <= ladder.maxLeft(); ++i) {
        const int start = ladder.ladderItems()[i]->MinReuire;
        // Of equal steps, the last is the one that announces a feature.
        const DStarLevel* step = nullptr;
        // Ids run from 1 up to and including the count. The loop goes on after a match, so the
        // last row with this star wins.
        for (int id = 1; id <= DataManage::count<DStarLevel>(); ++id) {
            const DStarLevel& row = DataManage::row<DStarLevel>(id);
            if (row.star == start) step = &row;
        }
        ASSERT_NE(step, nullptr) << "a road step at star " << start;
        Node& unlock = entity(i).child("Content/IconContainer");
        ASSERT_EQ(unlock.childCount(), 1);
        const Picture* shown = unlock.children()[0]->child<Image>("Icon").picture();
        // Pictures are compared by address, which relies on load returning the same object for the
        // same path.
        EXPECT_EQ(shown, Picture::load("Grade/Reward/" + std::to_string(step->rewardIconID))) << "page " << i;
        EXPECT_NE(shown, entity(i).child<Image>("Title").picture()) << "not the badge again";
    }
}

// With every bar full there is no page left to aim for, and the window falls back to the first.
// From there, maxLeft presses to the right reach the last page, where that arrow disappears.
TEST_F(UILadderTest, ATopPlayerStaysOnTheFirstPageWithEveryBarFull) {
    user.setSegmentExp(100000);
    ladder.show();
    for (int i = 0; i <= ladder.maxLeft(); ++i) EXPECT_FLOAT_EQ(fill(i).fillAmount(), 1) << i;
    EXPECT_EQ(page(), 0);
    EXPECT_FALSE(arrow("BtnLeft"));
    for (int i = 0; i < ladder.maxLeft(); ++i) ladder.BtnCallBack_Right();
    EXPECT_EQ(page(), ladder.maxLeft());
    EXPECT_FALSE(arrow("BtnRight"));
    EXPECT_TRUE(arrow("BtnLeft"));
}

TEST_F(UILadderTest, CloseWaitsForTheSlideInAndCountsOnceOnTheWayOut) {
    ladder.show();
    ladder.BtnCallBack_Close();
    EXPECT_FALSE(ladder.IsOpen());
    // Half a second in, the slide is still running and this press is ignored too. After 1.1 s in
    // all, the window is open and at rest.
    Scene::runFor(0.5);
    ladder.BtnCallBack_Close();
    Scene::runFor(0.6);
    ASSERT_TRUE(ladder.IsShow()) << "pressed during the slide-in, close does nothing";
    ASSERT_TRUE(ladder.IsOpen());
    EXPECT_FLOAT_EQ(ladder.child("Scroll View").anchoredPosition().y, 0);

    ladder.BtnCallBack_Close();
    Scene::runFor(0.5);
    // The slide-out is already under way. If this press restarted it, the window would still be
    // showing 0.6 s later.
    ladder.BtnCallBack_Close();
    EXPECT_TRUE(ladder.IsShow());
    Scene::runFor(0.6);
    EXPECT_FALSE(ladder.IsShow()) << "a second press on the way out does not start the slide again";

    // Showing it again begins from the off-screen position with the open flag cleared, not from
    // wherever the last slide ended.
    ladder.show();
    EXPECT_FLOAT_EQ(ladder.child("Scroll View").anchoredPosition().y, UILadder::targetY);
    EXPECT_FALSE(ladder.IsOpen());
}

TEST_F(UILadderTest, AStoppedSlideOutStillCloses) {
    Node& panel = ladder.child("Scroll View");
    ladder.show();
    Scene::runFor(1.1);
    ladder.BtnCallBack_Close();
    Scene::runFor(0.3);
    // Killing the tween means that it never reaches its end. The window must still close and leave
    // the show stack, or it would stay stuck half way down.
    Tween::killAll(panel);
    Scene::runFor(0.1);
    EXPECT_FALSE(ladder.IsShow()) << "stopped half way down";
    EXPECT_TRUE(WindowManage::Instance().showStack().empty());

    // Shown again on the way out: it closes, then opens afresh on the stack, once.
    ladder.show();
    Scene::runFor(1.1);
    ladder.BtnCallBack_Close();
    Scene::runFor(0.3);
    ladder.show();
    EXPECT_TRUE(ladder.IsShow());
    // Exactly one entry: the interrupted close must have removed the old one before the window was
    // put back.
    EXPECT_EQ(WindowManage::Instance().showStack().size(), 1u);
    Scene::runFor(1.1);
    EXPECT_TRUE(ladder.IsShow());
    EXPECT_TRUE(ladder.IsOpen());
    EXPECT_FLOAT_EQ(panel.anchoredPosition().y, 0);

    // Covered by a window that only hides it on the way out: it leaves the stack and does not come back off screen.
    UIWindow& cover =
        Template::parse(R"(<Node name="Cover"><Add component="UIWindow" CloseLastWindow="false"/></Node>)")
            .instantiate(canvas)
            .get<UIWindow>();
    ladder.BtnCallBack_Close();
    Scene::runFor(0.3);
    cover.show();
    // Leaves time for the interrupted slide-out to run its course before the cover goes away.
    Scene::runFor(1);
    cover.close();
    EXPECT_FALSE(ladder.IsShow());
    EXPECT_TRUE(WindowManage::Instance().showStack().empty());
}

}  // namespace
