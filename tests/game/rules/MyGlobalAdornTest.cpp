#include <gmock/gmock.h>

#include "game/GameConfig.h"
#include "game/record/UserAdorn.h"
#include "game/rules/MyGlobal.h"
#include "support/RulesProfile.h"

namespace {

using namespace testing;

/// Five headdresses, rows 1 to 5, whose looks are 11 to 15.
class MyGlobalAdornTest : public RulesProfile {
protected:
    MyGlobalAdornTest() {
        load();
        for (int id = 1; id <= 5; ++id) {
            DAdorn& row = headdresses[id - 1];
            row.id = id;
            row.type = AdornSlot::Headdress;
            row.toDataId = 10 + id;
            GameConfig::HeaddressAdorns.push_back(&row);
        }
    }
    ~MyGlobalAdornTest() override { GameConfig::HeaddressAdorns.clear(); }

    static std::vector<int> shownRows() {
        std::vector<int> ids;
        for (const DAdorn* row : MyGlobal::getShowAdornList(AdornSlot::Headdress)) ids.push_back(row->id);
        return ids;
    }

    std::array<DAdorn, 5> headdresses;
};

TEST_F(MyGlobalAdornTest, TheOneWornComesFirstThenTheOtherUnlockedOnesThenTheLockedInListOrder) {
    const struct {
        std::vector<int> unlocked;
        int worn;
        std::vector<int> shown;
    } cases[] = {
        {{1, 3, 4}, 0, {1, 3, 4, 2, 5}},
        {{1, 3, 4}, 14, {4, 1, 3, 2, 5}},
        {{1, 3, 4}, 11, {1, 3, 4, 2, 5}},
        {{2, 3, 4, 5}, 12, {2, 3, 4, 5, 1}},
        // A look that the player has on but no longer owns still leads.
        {{1, 3}, 15, {5, 1, 3, 2, 4}},
        // One worn that is not in the slot's list leaves the order alone.
        {{1, 3, 4}, 99, {1, 3, 4, 2, 5}},
        {{}, 13, {3, 1, 2, 4, 5}},
    };
    UserAdorn& adorn = UserAdorn::Manage();
    for (const auto& c : cases) {
        for (int id = 1; id <= 5; ++id) adorn.setUdAdornInfo(id, std::ranges::count(c.unlocked, id) > 0, false);
        adorn.setCurUseHeaddressAdornId(c.worn);
        EXPECT_THAT(shownRows(), ElementsAreArray(c.shown)) << "wearing " << c.worn;
    }
}

}  // namespace
