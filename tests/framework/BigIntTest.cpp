/*
 * Pins down BigInt, a mantissa of up to eight whole digits with a power of ten after the #,
 * through its text form, its arithmetic and the coin text that MyTools makes from it.
 */
#include "framework/numbers/BigInt.h"

#include <gmock/gmock.h>

#include "engine/core/Fault.h"
#include "engine/core/Log.h"
#include "framework/core/MyTools.h"
#include "framework/data/DataManage.h"
#include "framework/data/rows/DSuffix.h"

namespace {

TEST(BigIntTest, KeepsEightWholeDigitsThroughTextAndArithmetic) {
    // A mantissa past eight digits is divided by ten and the exponent raised: 123456789 becomes
    // 12345678.90#1. The product of 2e7#4 and 3e7#1 is 6e14#5, which seven such steps turn into
    // 60000000#12. An addend some fifty powers smaller leaves no trace.
    const std::pair<BigInt, const char*> cases[] = {
        {BigInt(123456789), "12345678.90#1"},
        {BigInt(5, 3), "5000.00#0"},
        {BigInt(0, 9), "0.00#0"},
        {BigInt("7.5"), "7.50#0"},
        {BigInt("12abc"), "12.00#0"},
        {BigInt("nan"), "0.00#0"},
        {BigInt("250.00#2"), "25000.00#0"},
        {BigInt("99999999") + 1, "10000000.00#1"},
        {BigInt("12345678#3") + 5000, "12345683.00#3"},
        {BigInt("12345678#50") + BigInt("99999999#1"), "12345678.00#50"},
        {BigInt("10000000#1") - BigInt(1), "99999999.00#0"},
        {BigInt("20000000#4") * BigInt("30000000#1"), "60000000.00#12"},
        {BigInt("30000000#2") * 1150 / 1000, "34500000.00#2"},
        {BigInt(99999999) / BigInt("10000000#1"), "0.00#0"},
    };
    for (const auto& [value, text] : cases) EXPECT_EQ(value.ToString(), text);
    EXPECT_THROW(BigInt(1) / 0, Fault);
}

TEST(BigIntTest, ATinyMantissaIsPulledAllTheWayBack) {
    // 0.05 times ten to the ninth is 50000000, which fits eight digits, so no exponent is left.
    EXPECT_EQ(BigInt(0.05, 9).ToString(), "50000000.00#0");
    EXPECT_LT(BigInt("10000000.25#8") - BigInt("10000000#8"), BigInt(60000000));
}

TEST(BigIntTest, NeverGoesBelowZeroAndSaysSoOnlyAtEqualExponents) {
    int alarms = 0;
    Log::setListener([&](const std::string&) { ++alarms; });
    // Both differences stop at zero, but only the second, between equal exponents, reaches the
    // log.
    EXPECT_EQ(BigInt(1) - BigInt("10000000#1"), BigInt::Zero);
    EXPECT_EQ(alarms, 0);
    EXPECT_EQ(BigInt(1) - BigInt(2), BigInt::Zero);
    EXPECT_EQ(alarms, 1);
    Log::setListener({});
}

TEST(BigIntTest, AMissingValueIsLowestAndSpoilsOnlyProducts) {
    const MaybeBigInt missing;
    EXPECT_TRUE(missing < BigInt::Zero);
    EXPECT_TRUE(missing + BigInt(3) == BigInt(3));
    EXPECT_FALSE(missing - BigInt(3));
    EXPECT_FALSE(BigInt(3) * missing);
}

TEST(BigIntTest, ShowsWholeCoinsInFourCharactersAndASuffix) {
    std::vector<DSuffix> suffixes(2);
    for (int id : {1, 2}) {
        suffixes[id - 1].id = id;
        suffixes[id - 1].Indes = 3 * id;
        suffixes[id - 1].Order = id == 1 ? "K" : "M";
    }
    // GetUnitText looks its suffixes up in the store, so the table has to be there first.
    DataManage::Instance().cacheTable("DSuffix", suffixes);

    const std::pair<double, const char*> coins[] = {{5, "5"},          {999.99, "999"},    {1234, "1.23K"},
                                                    {1005, "1.01K"},   {12350, "12.3K"},   {123456, "123K"},
                                                    {999999, "1000K"}, {45600000, "45.6M"}};
    // Amounts are held in hundredths of a coin, hence the factor of 100.
    for (const auto& [amount, text] : coins) EXPECT_EQ(MyTools::GetUnitText(BigInt(amount * 100)), text);
    EXPECT_EQ(MyTools::GetUnitText(std::nullopt), "0");
    // This is 1e9 coins, beyond the two suffixes given for 3 and 6 zeros, so it throws.
    EXPECT_THROW(MyTools::GetUnitText(BigInt(1e11)), Fault);
}

}  // namespace
