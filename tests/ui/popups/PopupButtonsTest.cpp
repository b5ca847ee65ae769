#include <gmock/gmock.h>

#include <string>

#include "engine/core/Fault.h"
#include "ui/popups/PopupButtons.h"

namespace {

using Face = PopupButtons::Face;

struct Case {
    const char* text;
    int popup;
    bool freeSpeedUpLeft;
    PopupButtons expected;
};

PopupButtons buttons(int freeType, std::string label, bool cost, int costType, int costNumber, bool skip, Face face) {
    PopupButtons result;
    result.freeType = freeType;
    result.freeLabel = std::move(label);
    result.showCost = cost;
    result.costType = costType;
    result.costNumber = costNumber;
    result.showSkip = skip;
    result.face = face;
    return result;
}

TEST(PopupButtonsTest, ThePieceCountPicksTheLayoutAndTheFreeTypeTheFace) {
    const Case cases[] = {
        // One piece: the free button alone in its plain face, even for a video, so only the free action leaves it.
        {"5:ui_common_great", 6, false, buttons(5, "ui_common_great", false, 0, 0, false, Face::Plain)},
        {"3:ui_common_watch", 14, false, buttons(3, "ui_common_watch", false, 0, 0, false, Face::Plain)},
        // Two: a skip button beside it; the second piece is not read, so it may be anything.
        {"3:ui_common_watch,0", 14, false, buttons(3, "ui_common_watch", false, 0, 0, true, Face::Advert)},
        {"1:ui_common_free,x", 14, false, buttons(1, "ui_common_free", false, 0, 0, true, Face::Plain)},
        {"5:ui_common_great,0", 17, false, buttons(5, "ui_common_great", false, 0, 0, true, Face::Unchanged)},
        // Three: the cost from the second piece.
        {"3:ui_common_watch,4:20,0", 15, false, buttons(3, "ui_common_watch", true, 4, 20, true, Face::Advert)},
        {"3:ui_common_watch,4:20,0", 15, true, buttons(3, "ui_common_watch", true, 4, 20, true, Face::Advert)},
        // The free speed-up while one is left: free and plain whatever the row says, and no cost.
        {"3:ui_common_watch,4:20,0", 18, true, buttons(1, "ui_common_watch", false, 0, 0, true, Face::Plain)},
        {"3:ui_common_watch,4:20,0", 18, false, buttons(3, "ui_common_watch", true, 4, 20, true, Face::Advert)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PopupButtons::read(c.text, c.popup, c.freeSpeedUpLeft), c.expected)
            << c.text << " popup " << c.popup << (c.freeSpeedUpLeft ? " with a free speed-up" : "");
    }
}

TEST(PopupButtonsTest, ABrokenPieceThatIsReadNamesThePopup) {
    for (const char* text : {"", "x:ui_common_great", "3:ui_common_watch,4,0", "3:a,4:lots,0", "1:a,2:3,0,9"}) {
        try {
            PopupButtons::read(text, 15, false);
            ADD_FAILURE() << "\"" << text << "\" was read";
        } catch (const Fault& fault) {
            EXPECT_THAT(fault.what(), testing::HasSubstr("popup 15")) << text;
        }
    }
}

}  // namespace
