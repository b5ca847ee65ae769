#include <gtest/gtest.h>

#include <algorithm>

#include "engine/platform/GameWindow.h"
#include "framework/core/MyTools.h"
#include "framework/data/DataManage.h"
#include "framework/data/rows/DFish.h"
#include "framework/data/rows/DSuffix.h"
#include "framework/numbers/BigInt.h"

namespace {

// A generous bound on what a player who has reached the last fish has seen, in hundredths of a coin.
constexpr int purchasesOfOneFish = 1000;
constexpr int fullBoard = 12;
constexpr int paymentSeconds = 3;
/// Board income talent and a speed-up on top of the plain income.
constexpr int incomeBoost = 4;
/// Half an hour of offline pay plus three gold talents of 45 minutes, tripled by the video.
constexpr int offlineSeconds = (30 + 3 * 45) * 60;
constexpr int offlineTreble = 3;
/// A battle's gold: (10 x kills + meals) x (games finished + 2^(highest fish - 1)), through the best needle.
constexpr int mostKills = 9;
constexpr int mostMeals = 400;
constexpr int gamesFinished = 100000;
constexpr int bestNeedle = 5;

BigInt price(const DFish& fish) {
    const BigInt multiple = BigInt(fish.buyMultiple) / 1000;
    BigInt cost(fish.baseConsume);
    for (int purchase = 0; purchase < purchasesOfOneFish; ++purchase) cost *= multiple;
    return cost;
}

BigInt battleGold(int highestFish) {
    BigInt twoToThe(1);
    for (int level = 1; level < highestFish; ++level) twoToThe = twoToThe * 2;
    return BigInt(10.0 * mostKills + mostMeals) * (BigInt(gamesFinished) + twoToThe) * bestNeedle;
}

/// Shown with a suffix of the table and at most three whole digits, as the money display needs.
void expectShown(const BigInt& amount, const char* what) {
    std::pair<std::string, std::optional<std::string>> shown;
    // A size the table has no row for is a missing row, which throws.
    ASSERT_NO_THROW(shown = MyTools::GetBigIntOrder(amount, 4)) << what << " " << amount.ToString();
    ASSERT_TRUE(shown.second) << what;
    const std::string whole = shown.first.substr(0, shown.first.find('.'));
    EXPECT_LE(whole.size(), 3u) << what << " shows as " << shown.first << *shown.second;
}

TEST(GoldSuffixesTest, SuffixesCoverEveryGoldAmountUpToTheLastFish) {
    GameWindow::requireContext();
    DataManage::Instance().loadShippedTables();
    const int fishCount = DataManage::count<DFish>();
    ASSERT_EQ(fishCount, 43);

    BigInt topPrice;
    for (int id = 1; id <= fishCount; ++id) topPrice = std::max(topPrice, price(DataManage::row<DFish>(id)));
    const BigInt payment(DataManage::row<DFish>(fishCount).AddGold);
    const BigInt incomePerSecond = payment * fullBoard * incomeBoost / paymentSeconds;
    const BigInt offline = incomePerSecond * offlineSeconds * offlineTreble;

    expectShown(topPrice, "the top price");
    expectShown(payment * fullBoard * incomeBoost, "a board's payment");
    expectShown(offline, "the offline pay");
    expectShown(battleGold(fishCount), "a battle's gold");
}

}  // namespace
