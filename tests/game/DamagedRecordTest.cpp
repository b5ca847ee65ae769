/*
 * Stores records with missing or unreadable parts, loads them through user.Init() and checks that
 * the good parts survive while the rest is filled in, or skipped and logged. Each record has to be
 * complete in its damage and stored before Init() reads it.
 */
#include <gmock/gmock.h>

#include "game/GameConfig.h"
#include "game/rules/MyGlobal.h"
#include "support/RulesProfile.h"

namespace {

using namespace testing;

/// Records that still decode, as an old version or a damaged disk may leave them: lists too short, texts spoilt.
class DamagedRecordTest : public RulesProfile {
protected:
    bool logged(const std::string& piece) const {
        return std::ranges::any_of(log, [&](const std::string& line) { return line.find(piece) != line.npos; });
    }
};

TEST_F(DamagedRecordTest, AShortPassIsMadeWholeAndKeepsItsClaimsAndNotes) {
    auto saved = savedYesterday("Short");
    UDPassCheck pass;
    pass.passCheckIndex = 1;
    pass.passCheckLevel = 3;
    pass.isUnlcokPayContent = true;
    pass.freeReceivePassCheck = {true, false};
    // A note of 0 means nothing is owed; 2:n is an unclaimed free reward of level n, and 1:n a
    // premium one. Levels count from 1, list positions from 0.
    pass.freeNotReceiveds = {"0", "2:2"};
    // The premium lists are absent altogether.
    saved->uDPassChecks.put(pass);
    store(*saved);
    user.Init();

    user.setLevelToPasscheck(5);
    user.setIsOverToPasscheck(4, false);
    user.setIsOverToPasscheck(UDPassCheck::levels - 1, true);
    user.setIsOverToPasscheck(UDPassCheck::levels, true);  // Past the last level: nothing.
    EXPECT_TRUE(user.getIsOverForPasscheck(0, true));
    EXPECT_FALSE(user.getIsOverForPasscheck(UDPassCheck::levels, true));
    user.Save();

    // Reads back what Save() wrote, so the checks below cover the stored record and not the one in
    // memory.
    const auto reread = stored(UserData::PlayerPrefKey);
    const UDPassCheck& whole = *reread->uDPassChecks.find(1);
    for (const std::size_t size : {whole.freeReceivePassCheck.size(), whole.payReceivePassCheck.size(),
                                   whole.freeNotReceiveds.size(), whole.payNotReceiveds.size()}) {
        EXPECT_EQ(size, std::size_t{UDPassCheck::levels});
    }
    // Level 1 was claimed, 2:2 was stored, 2:3 was missing and is filled in, and 2:4 and 2:5 come
    // from raising the level to 5. Level 6 is not reached.
    EXPECT_THAT(std::vector(whole.freeNotReceiveds.begin(), whole.freeNotReceiveds.begin() + 6),
                ElementsAre("0", "2:2", "2:3", "2:4", "2:5", "0"));
    // Position 4 is level 5, whose premium reward was claimed above, so its note is 0.
    EXPECT_THAT(std::vector(whole.payNotReceiveds.begin(), whole.payNotReceiveds.begin() + 6),
                ElementsAre("1:1", "1:2", "1:3", "1:4", "0", "0"));
    EXPECT_TRUE(whole.freeReceivePassCheck[0]);
    EXPECT_TRUE(whole.payReceivePassCheck[4]);
    EXPECT_TRUE(whole.freeReceivePassCheck.back());
}

TEST_F(DamagedRecordTest, SpoiltPiecesOfStoredTextsAreLeftOutAndTheRestCounts) {
    auto saved = savedYesterday("Spoilt");
    saved->uDFestival.festivalName = GameConfig::FestivalName;
    // Just 1:2 and 4:1 count; the others have a letter, no count, three parts, or an id too large
    // for a 32-bit int.
    saved->uDFestival.festivalBuyNumbers = "1:2;x:3;2:;3:4:5;4:1;99999999999:1";
    // Four pieces of the first text are refused and logged, among them 23:5, although both its
    // halves are numbers.
    saved->passCheckReissue = std::vector<std::string>{"2:5;abc;23:5;1:x;6:99999999999", "2:7;1:3,4"};
    // A step that the road's table no longer has, before one that can be claimed.
    saved->uDStarLevels.findOrAdd(UDStarLevel{99, false});
    saved->uDStarLevels.findOrAdd(UDStarLevel{1, false});
    store(*saved);
    user.Init();

    EXPECT_EQ(user.getBuyNumberForFestival(1), 2);
    EXPECT_EQ(user.getBuyNumberForFestival(4), 1);
    EXPECT_EQ(user.getBuyNumberForFestival(3), 0);
    // Changing one entry must leave the count of the other good one, 1:2, as it was.
    user.setBuyNumberToFestival(4, 2);
    EXPECT_EQ(user.getBuyNumberForFestival(4), 2);
    EXPECT_EQ(user.getBuyNumberForFestival(1), 2);
    EXPECT_TRUE(logged("\"x:3\""));

    EXPECT_TRUE(user.roadOfEvolutionIsHave());

    ASSERT_TRUE(MyGlobal::OnPassCheckReissue());
    EXPECT_EQ(GameConfig::passCheckReissueRewards, (PropInfo{{1, 2}, {3, 12}}));
    for (const char* piece : {"\"abc\"", "\"23:5\"", "\"1:x\"", "\"6:99999999999\""})
        EXPECT_TRUE(logged(piece)) << piece;
}

}  // namespace
