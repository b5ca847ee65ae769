/*
 * Checks the reward table window against a small table made up here instead of the shipped one.
 * One test reads the rows of the bronze and gold pages, and the other two follow the page shown,
 * first by paging with the arrows and then when the window is opened for the tier the player has
 * entered. The argument to Show picks between those two modes: false starts on page 1 with paging,
 * true stays on the entered tier.
 */
#include <gmock/gmock.h>

#include "engine/canvas/Label.h"
#include "framework/data/DataManage.h"
#include "framework/data/rows/DPartyReward.h"
#include "framework/widgets/VeyImageState.h"
#include "ui/party/PartyFixture.h"
#include "ui/party/UIPartyExplain.h"

namespace {

using namespace testing;

/// Bronze has eight bands and one page row more than that; gold has two.
class PartyExplainTest : public PartyFixture {
protected:
    // The rows must be cached before open(), because tables cached earlier take the place of the
    // shipped ones.
    PartyExplainTest() {
        std::vector<DPartyReward> rows;
        const auto add = [&rows](int type, std::string ticket, int money, int gem) {
            DPartyReward row;
            // Ids follow the order of the calls: gold gets 1, the eight bronze bands 2 to 9, and
            // the second gold band 10. Gold's bands are thus split around bronze's, and the window
            // has to pick them out by type.
            row.id = static_cast<int>(rows.size()) + 1;
            row.type = type;
            row.rewardRegion = std::to_string(row.id);
            row.rewardTicket = std::move(ticket);
            row.rewardMoney = money;
            row.rewardGem = gem;
            rows.push_back(row);
        };
        add(3, "3#3", 120, 600);
        // A ticket text is a tier and a count: "2#1" shows as x1 with image state 1, and "1#2" as
        // x2 with image state 0. Money and gems are above zero in every band, so a reward hidden
        // further down is hidden for its band's position and not for an empty amount.
        for (int band = 1; band <= 8; ++band) add(1, band < 4 ? "2#1" : "1#2", 10 * band, 100 * band);
        add(3, "3#2", 95, 400);
        DataManage::Instance().cacheTable("DPartyReward", rows);
        open();
    }

    // The page is named by its tier, while the index counts from zero, so row(1, 0) is bronze's
    // first band.
    Node& row(int tier, int index) {
        return window<UIPartyExplain>()
            .node()
            .child("Window/Bg/RewardPage/Page/" + std::to_string(tier))
            .childAt(index);
    }
    static std::string label(Node& band, std::string_view path) { return band.child<Label>(path).text(); }
};

TEST_F(PartyExplainTest, BandsShowFewerRewardsFurtherDownAndSpareRowsKeepTheirTemplate) {
    UIPartyExplain& table = window<UIPartyExplain>();
    table.Show(false);
    for (int k = 0; k < 8; ++k) {
        Node& band = row(1, k);
        const int number = k + 1;
        EXPECT_EQ(band.child("Money").activeSelf(), number <= 6) << number;
        EXPECT_EQ(band.child("Gem").activeSelf(), number <= 3) << number;
        EXPECT_EQ(label(band, "Ticket/TicketNumber"), number < 4 ? "x1" : "x2") << number;
        EXPECT_EQ(band.child<VeyImageState>("Ticket").stateIndex(), number < 4 ? 1 : 0) << number;
        // Amounts are compared just where the reward is visible: money down to band 6 and gems
        // down to band 3.
        if (number <= 6) {
            EXPECT_EQ(label(band, "Money/MoneyNumber"), "x" + std::to_string(10 * number));
        }
        if (number <= 3) {
            EXPECT_EQ(label(band, "Gem/MoneyNumber"), "x" + std::to_string(100 * number));
        }
    }
    // Gold's two bands come from rows 1 and 10, in id order.
    EXPECT_EQ(label(row(3, 0), "Gem/MoneyNumber"), "x600");
    EXPECT_EQ(label(row(3, 1), "Gem/MoneyNumber"), "x400");
    EXPECT_EQ(label(row(3, 2), "Money/MoneyNumber"), "x0") << "a row with no band keeps the template's text";
    // Counts bands from the table, not rows on the page, which has at least one more.
    EXPECT_EQ(table.bands(3).size(), 2u);
}

TEST_F(PartyExplainTest, PagingMovesOnePageAPressAndOnlyOnceTheLastMoveEnded) {
    UIPartyExplain& table = window<UIPartyExplain>();
    Node& left = table.node().child("Window/Bg/Title/Left");
    Node& right = table.node().child("Window/Bg/Title/Right");
    table.Show(false);
    EXPECT_EQ(table.pageType(), 1);
    EXPECT_FALSE(left.activeSelf());
    EXPECT_TRUE(right.activeSelf());

    // No frame runs between the two presses, so the second meets a move that has just begun and
    // must be dropped, not queued.
    table.OnClickRight();
    table.OnClickRight();
    runSeconds(1.2);
    EXPECT_EQ(table.pageType(), 2) << "the second press came during the move";
    EXPECT_TRUE(table.isCanMove());
    EXPECT_TRUE(table.node().child("Window/Bg/Title/TitleBrow/TitleIcons/2").activeSelf());
    EXPECT_TRUE(left.activeSelf());
    table.OnClickRight();
    runSeconds(1.2);
    EXPECT_EQ(table.pageType(), 3);
    EXPECT_FALSE(right.activeSelf());
    // Page 3 is the last, so a further press has nowhere to go.
    table.OnClickRight();
    EXPECT_EQ(table.pageType(), 3);
}

TEST_F(PartyExplainTest, FromThePartyLobbyItOpensOnTheTierEnteredWithoutPaging) {
    user.setPartyEnrollType(3);
    UIPartyExplain& table = window<UIPartyExplain>();
    table.Show(true);
    EXPECT_EQ(table.pageType(), 3);
    EXPECT_FALSE(table.node().child("Window/Bg/Title/Left").activeSelf());
    EXPECT_FALSE(table.node().child("Window/Bg/Title/Right").activeSelf());
    EXPECT_TRUE(table.node().child("Window/Bg/Title/TitleBrow/TitleIcons/3").activeSelf());
    EXPECT_FALSE(table.node().child("Window/Bg/Title/TitleBrow/TitleIcons/1").activeSelf());
    // The strip of pages is shifted by the negative of the page's own offset, which brings page 3
    // to where page 1 normally sits.
    EXPECT_FLOAT_EQ(table.node().child("Window/Bg/RewardPage/Page").anchoredPosition().x,
                    -table.node().child("Window/Bg/RewardPage/Page/3").anchoredPosition().x);
    // The arrow is hidden in this mode, but the handler is called anyway to show that it refuses
    // by itself.
    table.OnClickLeft();
    EXPECT_EQ(table.pageType(), 3);
    table.close();
    // The same window reopened for browsing must start at bronze, not at the tier left over from
    // the last show.
    table.Show(false);
    EXPECT_EQ(table.pageType(), 1);
}

}  // namespace
