/*
 * Checks what the setters of UserData store, compute and announce. The first test expands the
 * shared field list twice, once to set every property and once to compare getter and JSON, so a
 * property added to the list is covered without new code. The others take the properties that do
 * more: they clamp, notify, derive levels or save at once. The fixture calls Init() first, because
 * the record cannot be used before it is loaded.
 */
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "framework/events/GameEvents.h"
#include "game/GameConfig.h"
#include "game/rules/ItemId.h"
#include "support/RecordProfile.h"

namespace {

using namespace testing;

/// A value of its own for the n-th plain property.
template <class T>
T valueFor(int n) {
    // Gives true, false, true for n = 0, 1, 2, so booleans that follow each other do not all hold
    // the same value.
    if constexpr (std::is_same_v<T, bool>) {
        return n % 3 != 1;
    } else if constexpr (std::is_same_v<T, std::int64_t>) {
        // Too large for 32 bits, so a value that passes through an int on its way would come back
        // changed.
        return 5'000'000'000 + n;
    } else if constexpr (std::is_arithmetic_v<T>) {
        // For an integer type the 0.5 becomes 0, giving 1003 for n = 3. A floating type gets
        // 1003.5, which is exact in binary and would lose its half if it were stored as a whole
        // number.
        return static_cast<T>(1000 + n) + static_cast<T>(0.5);
    } else if constexpr (std::is_same_v<T, std::string>) {
        return fmt::format("text {}", n);
    } else {
        return T{};
    }
}

/// Whether the getter and the stored member both hold the n-th value; records and lists are left to other tests.
template <class T, class Read>
int checkPlain(const Read& got, const nlohmann::json& json, const char* name, int n) {
    // The return value says whether a comparison took place, so that the caller can count the
    // properties really checked.
    if constexpr (std::is_arithmetic_v<T> || std::is_same_v<T, std::string>) {
        const T expected = valueFor<T>(n);
        EXPECT_EQ(got, expected) << name;
        EXPECT_EQ(json[name].get<T>(), expected) << name;
        return 1;
    }
    return 0;
}

class UserDataAccessorsTest : public RecordProfile {
protected:
    UserDataAccessorsTest() { user.Init(); }
};

TEST_F(UserDataAccessorsTest, EachPlainPropertyReadsAndWritesItsOwnField) {
    int n = 0;
// FIELD expands to nothing, which skips the entries that have no getter and setter.
#define FIELD(type, name, initial)
#define PROPERTY(type, name, initial, getter, setter) user.setter(valueFor<type>(n++));
#include "game/record/UDDataFields.inc"

    const auto json = nlohmann::json::parse(user.toJson());
    // Both passes walk the same list and raise n for every property, even for those not compared,
    // so each property gets the same number again. All setters have run by now; one that wrote
    // into another property's field would show up here.
    n = 0;
    // Guards against an empty pass: if the list expanded to little or nothing, the comparisons
    // alone would still succeed.
    int checked = 0;
    // clang-format off
#define FIELD(type, name, initial)
#define PROPERTY(type, name, initial, getter, setter) checked += checkPlain<type>(user.getter(), json, #name, n++);
#include "game/record/UDDataFields.inc"
    // clang-format on
    EXPECT_GT(checked, 100);
}

TEST_F(UserDataAccessorsTest, CurrenciesGoThroughTheirSettersAndNotify) {
    std::vector<int> diamondsHeard;
    std::vector<BigInt> goldHeard;
    user.OnDiamondsChange.subscribeForever([&](int diamonds) { diamondsHeard.push_back(diamonds); });
    user.OnMoneyChange.subscribeForever([&](const BigInt& gold) { goldHeard.push_back(gold); });

    // Each step announces the new balance and not the difference: 100, then 100 - 30 = 70, then 70
    // + 5 = 75.
    user.setDiamonds(100);
    user.consumeDiamonds(30, "shop");
    user.addDiamonds(5);
    EXPECT_EQ(user.diamonds(), 75);
    EXPECT_THAT(diamondsHeard, ElementsAre(100, 70, 75));

    const BigInt plenty("98765432#12");
    // A new player starts with 30000. The expected value below repeats the same steps in the same
    // order, not shortened to plenty, so that any rounding inside BigInt falls alike on both
    // sides.
    user.addCoin(plenty);
    user.consumeCoin(BigInt(30000));
    ASSERT_EQ(goldHeard.size(), 2u);
    EXPECT_EQ(goldHeard.back(), BigInt(30000) + plenty - BigInt(30000));
    user.Save();
    EXPECT_EQ(stored("UserData")->money, goldHeard.back().ToString());

    // The income is stored as a BigInt too, but it is not a balance: the count of money events
    // must stay at 2.
    user.setPerSecondMaxIncome(plenty);
    EXPECT_EQ(user.perSecondMaxIncome(), plenty);
    EXPECT_EQ(goldHeard.size(), 2u);
}

TEST_F(UserDataAccessorsTest, LevelsAndGatesFollowTheStarExperience) {
    struct Case {
        int exp, star, segment;
        bool newMap, star30;
    };
    // A star takes 100 experience, rounded down, so 799 is star 7. The rows stand on both sides of
    // the gates: the new map opens between 799 and 800, the star gate between 2999 and 3000.
    for (const Case& test :
         {Case{99, 0, 1, false, false}, Case{250, 2, 1, false, false}, Case{799, 7, 2, false, false},
          Case{800, 8, 2, true, false}, Case{2999, 29, 2, true, false}, Case{3000, 30, 2, true, true}}) {
        user.setSegmentExp(test.exp);
        EXPECT_EQ(user.StarLevel(), test.star) << test.exp;
        EXPECT_EQ(user.SegmentLevel(), test.segment) << test.exp;
        EXPECT_EQ(user.alreadyNewMap(), test.newMap) << test.exp;
        EXPECT_EQ(user.alreadyStar(), test.star30) << test.exp;
    }
}

TEST_F(UserDataAccessorsTest, SettersThatDoMoreThanStore) {
    // Switched on by hand, so that the test can tell a setter that leaves the flag alone (30) from
    // one that clears it (-5, stored as 0).
    GameConfig::mainIncomeSpeedUpOn = true;
    user.setMainSpeedUpIncomeTimer(30);
    EXPECT_EQ(user.mainSpeedUpIncomeTimer(), 30);
    EXPECT_TRUE(GameConfig::mainIncomeSpeedUpOn);
    user.setMainSpeedUpIncomeTimer(-5);
    EXPECT_EQ(user.mainSpeedUpIncomeTimer(), 0);
    EXPECT_FALSE(GameConfig::mainIncomeSpeedUpOn);

    EXPECT_TRUE(user.isOpenTalentLeadBattle(5));
    EXPECT_FALSE(user.isOpenTalentLeadBattle(3));
    EXPECT_FALSE(user.isOpenTalentLeadBattle(8));
    // With -1 stored, even 5, which was open a moment ago, is closed.
    user.setGetTalentLeadBattle(-1);
    EXPECT_FALSE(user.isOpenTalentLeadBattle(5));

    // Setter and getter take the flag and the match type in opposite order. Party and Battle share
    // one number, so the 9 stored for Party is read back for Battle, while the flag keeps two
    // numbers apart.
    user.setStageNumber(MatchType::Survival, true, 4);
    user.setStageNumber(MatchType::Party, false, 9);
    EXPECT_EQ(user.getStageNumber(true, MatchType::Survival), 4);
    EXPECT_EQ(user.getStageNumber(false, MatchType::Battle), 9);
    EXPECT_EQ(user.getStageNumber(true, MatchType::Battle), 0);

    std::vector<bool> heard;
    user.OnReceiveOffLine.subscribeForever([&](bool value) { heard.push_back(value); });
    user.setReceiveOffLine(true);
    EXPECT_THAT(heard, ElementsAre(true));
}

TEST_F(UserDataAccessorsTest, LookAndSubscriptionChangesReachTheGame) {
    std::vector<std::string> heard;
    // Builds a listener that accepts whatever arguments its event passes and records only its
    // word. The word is copied because the listener outlives the call to note; the list is shared
    // by reference.
    const auto note = [&](const std::string& what) { return [&heard, what](auto&&...) { heard.push_back(what); }; };
    GameEvents::OnCurrentRoleChange.subscribeForever(note("role"));
    GameEvents::OnMaxLevelChange.subscribeForever(note("max"));
    GameEvents::OnRoleHeadInfoChange.subscribeForever(note("head"));
    GameEvents::OnHeadFrameChange.subscribeForever(note("frame"));
    GameEvents::OnSubscribeChange.subscribeForever(note("vip"));
    GameEvents::OnMainShowEffects.subscribeForever([&](int effect, bool shown, int seconds) {
        heard.push_back(fmt::format("effect {} {} {}", effect, shown, seconds));
    });

    user.setCurrentRoleId(3);
    user.setCurremtMaxRoleId(4);
    user.setCurHeadInfoIcon(7);
    user.setCurHeadFrameIcon(2);
    // Both purchases raise the same event, hence "vip" twice in the expected list.
    user.setIsBuyVip(true);
    user.setIsBuySvip(true);
    // A timer of 0 also hides the effect in the lobby, which is the last entry expected.
    user.setMainSpeedUpIncomeTimer(0);
    EXPECT_THAT(heard, ElementsAre("role", "max", "head", "frame", "vip", "vip",
                                   fmt::format("effect {} false 0", int(LobbyEffect::IncomeSpeedUp))));
}

TEST_F(UserDataAccessorsTest, AGiftFlagSavesTheRecordAndItsBackupAtOnce) {
    EXPECT_FALSE(Settings::has("UserData"));
    user.setHaveNoviceGift(true);
    // The test calls no Save(), so what is found after opening the settings again was written by
    // the setter.
    Settings::open(profile.path());
    EXPECT_TRUE(stored("UserData")->haveNoviceGift);
    EXPECT_TRUE(stored("BackupsData")->haveNoviceGift);
}

TEST_F(UserDataAccessorsTest, OfferCountsAreKeptPerOfferAndSaved) {
    user.addOfferTakenCount(7);
    user.addOfferTakenCount(3);
    user.addOfferTakenCount(7);
    EXPECT_EQ(user.getOfferTakenCount(7), 2);
    EXPECT_EQ(user.getOfferTakenCount(3), 1);
    EXPECT_EQ(user.getOfferTakenCount(9), 0);
    user.Save();
    // Loads the record again, so the 2 below comes from the saved text; offer 9, which was never
    // counted, reads as 0 and not as an error.
    user.Init();
    EXPECT_EQ(user.getOfferTakenCount(7), 2);
}

}  // namespace
