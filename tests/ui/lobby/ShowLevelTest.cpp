/*
 * Builds a small ShowLevel widget for each star span and checks how far init fills its bar, and
 * that the level is kept along with an index one lower.
 */
#include <gmock/gmock.h>

#include "engine/canvas/Canvas.h"
#include "engine/canvas/Image.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "game/rules/MyGlobal.h"
#include "support/RulesProfile.h"
#include "ui/lobby/ShowLevel.h"

namespace {

using ShowLevelTest = RulesProfile;

TEST_F(ShowLevelTest, TheBarFillsWithTheStarsReachedWithinItsSpan) {
    load();
    user.setSegmentExp(700);
    const int star = MyGlobal::getPlayerStarLevel();
    ASSERT_GT(star, 1);
    struct Case {
        int start;
        int end;
        float fill;
    };
    // The fill is (star - start) / (end - start), held between 0 and 1: two stars into a span of
    // four give 0.5. A span of no length has nothing to divide by; it is full once its star is
    // reached and empty before.
    for (const Case& one : {Case{star - 2, star + 2, 0.5f}, Case{star - 3, star - 1, 1}, Case{star + 1, star + 3, 0},
                            Case{star, star, 1}, Case{star + 1, star + 1, 0}, Case{star, star + 4, 0}}) {
        Node& widget = Template::parse(R"(<Node component="ShowLevel"><Node name="LevelShow">
                                            <Node name="LevelBar" component="Image"/></Node></Node>)")
                           .instantiate();
        ShowLevel& bar = widget.get<ShowLevel>();
        // The span must be set before init, which works out the fill from it.
        bar.startStarNumber = one.start;
        bar.endStarNumber = one.end;
        bar.init(3);
        EXPECT_FLOAT_EQ(widget.child<Image>(ShowLevel::barPath).fillAmount(), one.fill) << one.start << "-" << one.end;
        EXPECT_EQ(bar.relevantLevel, 3);
        EXPECT_EQ(bar.relevantIndex, 2);
    }
    Scene::quit();
}

}  // namespace
