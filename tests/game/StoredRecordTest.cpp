/*
 * Checks that the player's record keeps its content on the way through JSON, encryption, Base64
 * and Settings, and that damaged texts give no record at all. One test fills the fields with
 * distinct values for a round trip, and another decrypts a save with the openssl tool to pin the
 * format from outside. The last tests lay partial JSON over a stored record, which is checked more
 * strictly than ordinary reading.
 */
#include <gmock/gmock.h>

#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>

#include "framework/data/rows/DGuide.h"
#include "game/record/DataStorageHelper.h"
#include "game/record/RecordOverlay.h"
#include "game/record/UserAdorn.h"
#include "game/record/UserData.h"
#include "support/RecordProfile.h"

namespace {

using namespace testing;

/// Gives every field, down to the entries of the lists, a value of its own that is neither zero nor what a new
/// record holds, so that a field the reader skips or mixes up shows.
struct Fill {
    // One counter serves the whole record, nested parts included, so two numbers drawn from it
    // differ.
    int next = 1000;

    // The fold over the comma operator fills the fields from left to right; the name that comes
    // with them is not needed.
    template <class... Fields>
    void operator()(const char*, Fields&... fields) {
        (fill(fields), ...);
    }
    template <class T>
    void fill(T& value) {
        // The order of the cases matters: bool and std::int64_t are integral types too and must be
        // caught before the general integer case.
        if constexpr (std::is_same_v<T, bool>) {
            value = true;
        } else if constexpr (std::is_same_v<T, std::int64_t>) {
            // Five billion does not fit in 32 bits, so a reader that narrows the value would be
            // found out.
            value = 5'000'000'000 + next++;
        } else if constexpr (std::is_integral_v<T>) {
            value = next++;
        } else if constexpr (std::is_floating_point_v<T>) {
            value = static_cast<float>(next++) + 0.1f;
        } else if constexpr (std::is_same_v<T, std::string>) {
            // Quotes, a backslash, a line break and letters beyond ASCII put the escaping to the
            // test.
            value = fmt::format("Änne \"{}\" 鱼\\\n", next++);
        } else if constexpr (StoredJson::IsOptional<T>::value) {
            // An empty optional is given a value first, so that there is something to fill.
            fill(value.emplace());
        } else if constexpr (StoredJson::IsVector<T>::value) {
            value.resize(2);
            for (std::size_t i = 0; i < 2; ++i) {
                // The element is filled on its own and then assigned, because std::vector<bool>
                // has no real bool that a reference could bind to.
                typename T::value_type element{};
                fill(element);
                value[i] = element;
            }
        } else if constexpr (StoredJson::IsEntryList<T>::value) {
            // Entries that a new record already holds are dropped, so that exactly the two made
            // here remain.
            value = T();
            for (int i = 0; i < 2; ++i) {
                typename T::value_type entry{};
                // The entry is filled before it is added, since the list finds entries by their
                // key and two equal keys would become one.
                fill(entry);
                value.findOrAdd(entry);
            }
        } else {
            // What is left is a nested record, which hands its own fields back to this same
            // object.
            value.visitFields(*this);
        }
    }
};

std::vector<std::string> fieldNames() {
    std::vector<std::string> names;
// The list of fields is included with macros that turn each line into its name, so the names come
// out in the order of declaration; PROPERTY passes on to FIELD and ignores the accessors.
#define FIELD(type, name, initial) names.push_back(#name);
#define PROPERTY(type, name, initial, getter, setter) FIELD(type, name, initial)
#include "game/record/UDDataFields.inc"
    return names;
}

using StoredRecordTest = RecordProfile;

TEST_F(StoredRecordTest, EveryFieldSurvivesAWriteAndARead) {
    UDData record;
    Fill fill;
    record.visitFields(fill);
    EXPECT_TRUE(DataStorageHelper::SaveData("UserData", UserData::SecretKey(), record));

    // The settings are opened anew from the profile's path, so that the read depends on what the
    // save left there.
    Settings::open(profile.path());
    const auto read = DataStorageHelper::ReadData<UDData>("UserData", UserData::SecretKey());
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(StoredJson::toJson(*read), StoredJson::toJson(record));
    // A field missing from the JSON would be missing on both sides of the comparison above, so a
    // few are compared directly.
    EXPECT_EQ(read->name, record.name);
    EXPECT_EQ(read->lastOffLineTime, record.lastOffLineTime);
    EXPECT_EQ(read->carnivalProgress, record.carnivalProgress);
    EXPECT_THAT(read->uDPassChecks.begin()->payReceivePassCheck, ElementsAre(true, true));
}

TEST_F(StoredRecordTest, TheShellsCipherToolReadsASaveAsTheRecordsJsonInFieldOrder) {
    user.Init();
    user.Save();

    nlohmann::json config;
    std::ifstream("config/gulpmaw.json") >> config;
    std::string hexKey;
    // openssl takes its key in hexadecimal. The unsigned type keeps bytes above 127 from turning
    // negative and printing as more than two digits.
    for (const unsigned char c : config["saveKeys"]["UserData"].get<std::string>()) hexKey += fmt::format("{:02x}", c);
    // The temporary stream closes the file at the end of this statement, before openssl opens it.
    std::ofstream(profile / "save.txt") << Settings::getString("UserData");
    const std::string command =
        fmt::format("openssl enc -d -aes-256-ecb -K {} -base64 -A -in {}", hexKey, (profile / "save.txt").string());
    std::string plain;
    FILE* pipe = popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    // The character is kept as an int so that EOF stays distinct from a byte of value 255.
    for (int c; (c = std::fgetc(pipe)) != EOF;) plain += static_cast<char>(c);
    ASSERT_EQ(pclose(pipe), 0);

    // The ordered type keeps the members as they were written, whereas the plain one would sort
    // them by name.
    const auto json = nlohmann::ordered_json::parse(plain);
    std::vector<std::string> members;
    for (const auto& [name, value] : json.items()) members.push_back(name);
    // The count is fixed here on purpose: a field added to the record or taken from it must change
    // this number too.
    EXPECT_EQ(members.size(), 168u);
    EXPECT_EQ(members, fieldNames());
    EXPECT_EQ(json["money"], "30000.00#0");
    EXPECT_EQ(json["perSecondMaxIncome"], "10000.00#0");
    // The load has started the first pass season, which ends in the future.
    EXPECT_GT(json["passCheckOverTime"].get<std::int64_t>(), 0);
    EXPECT_EQ(json["pushPassCheckSwitch"], true);
    EXPECT_EQ(json["offerTakenCounts"], "");
    ASSERT_EQ(json["uDNests"].size(), 12u);
    EXPECT_EQ(json["uDNests"][11]["key"], "FishNest_12");
    EXPECT_EQ(json["uDFishs"][0]["key"], "Fish_1");
    EXPECT_EQ(json["uDFishs"][0]["isUnlocking"], true);
}

TEST_F(StoredRecordTest, AbsentMembersReadAsZeroAndUnknownOnesAreIgnored) {
    const std::string json = R"({"name":"Ola","passCheckOverTime":7,"spare":[1,2],"uDFishs":[{"key":"Fish_3"}],)"
                             R"("diamonds":"many"})";
    const std::string text =
        DataStorageHelper::toBase64(DataStorageHelper::ConductEncryption(json, UserData::SecretKey()));
    const auto record = DataStorageHelper::DecryptData<UDData>(text, UserData::SecretKey());
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->name, "Ola");
    EXPECT_EQ(record->passCheckOverTime, 7);
    // A new record holds true for this field, so false shows that an absent member does not fall
    // back on that starting value.
    EXPECT_EQ(record->pushPassCheckSwitch, false);
    // A text where a number belongs reads as 0 and does not spoil the rest of the record.
    EXPECT_EQ(record->diamonds, 0);
    EXPECT_EQ(record->perSecondMaxIncome, "");
    EXPECT_THAT(record->uDNests, IsEmpty());
    const UDFish* fish = record->uDFishs.find("Fish_3");
    ASSERT_NE(fish, nullptr);
    EXPECT_THAT(fish->currentHaveSkins, IsEmpty());
    EXPECT_EQ(fish->getRewardUnlock, "");
}

TEST_F(StoredRecordTest, AKeyThatRepeatsKeepsItsFirstEntryAndIsLoggedOnce) {
    const auto record = StoredJson::fromJson<UDData>(
        R"({"uDFishs":[{"key":"Fish_1","fishLevel":2},{"key":"Fish_4"},{"key":"Fish_1","fishLevel":9},)"
        R"({"key":"Fish_1","fishLevel":7}]})");
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->uDFishs.size(), 2u);
    EXPECT_EQ(record->uDFishs.find("Fish_1")->fishLevel, 2);
    // The key occurs three times, and the one message names the list, the key and the two entries
    // that were passed over.
    EXPECT_THAT(log, ElementsAre(AllOf(HasSubstr("uDFishs"), HasSubstr("Fish_1"), HasSubstr("2 more"))));
}

TEST_F(StoredRecordTest, TextsThatDoNotDecodeGiveNoRecordAndChangeNothing) {
    const auto record = UserData::newRecord();
    const std::string key = UserData::SecretKey();
    const std::string good = DataStorageHelper::EncryptionData(key, *record);
    std::string garbled = good;
    // One letter is swapped for another that Base64 allows, so the text still decodes and the
    // damage has to be noticed after that.
    garbled[40] = garbled[40] == 'A' ? 'B' : 'A';
    // This text is encrypted properly and holds valid JSON, but an array cannot be read as a
    // record.
    const std::string notAnObject = DataStorageHelper::toBase64(DataStorageHelper::ConductEncryption("[1,2]", key));
    const std::pair<std::string, std::string> cases[] = {
        {"cut", good.substr(0, good.size() - 8)},
        {"garbled", garbled},
        {"not Base64", "this is * not Base64"},
        {"under the backup's key", DataStorageHelper::EncryptionData(UserData::BackupsKey(), *record)},
        {"no object", notAnObject},
    };
    for (const auto& [what, text] : cases) {
        Settings::setString("UserData", text);
        EXPECT_EQ(DataStorageHelper::ReadData<UDData>("UserData", key), nullptr) << what;
        // The unreadable text must stay in Settings as it was, since reading does not overwrite
        // it.
        EXPECT_EQ(Settings::getString("UserData"), text) << what;
    }
    // The cases above may have logged; a key that was not stored at all is ordinary and must stay
    // silent.
    log.clear();
    EXPECT_EQ(DataStorageHelper::ReadData<UDData>("Never", key), nullptr);
    EXPECT_THAT(log, IsEmpty());
    // Padding is added even to a full block, so 16 bytes grow to 32.
    EXPECT_EQ(DataStorageHelper::ConductEncryption("sixteen bytes!!!", key).size(), 32u);
    EXPECT_THROW(DataStorageHelper::ConductEncryption("{}", "short"), Fault);
}

}  // namespace

namespace {

using StoredOverlayTest = RecordProfile;

TEST_F(StoredOverlayTest, ARecordLaidOverANewOneIsStoredWithTheTutorialDone) {
    std::vector<DGuide> guide(2);
    guide[0].id = 1;
    guide[1].id = 4;
    // The table has to be in place before the overlay, which takes from it the steps to mark as
    // done.
    DataManage::Instance().cacheTable("DGuide", guide);

    overlayStoredRecord(R"({"diamonds":77,"name":"Tess","uDSignInfo":{"todaySignDay":3},)"
                        R"("uDStarLevels":[{"starLevelId":2,"isReceive":true}]})");
    const auto record = stored("UserData");
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->diamonds, 77);
    EXPECT_EQ(record->name, "Tess");
    EXPECT_EQ(record->uDSignInfo.todaySignDay, 3);
    // A nested member that the JSON leaves out keeps the value of the new record.
    EXPECT_EQ(record->uDSignInfo.todayDefaultSign, false);
    ASSERT_NE(record->uDStarLevels.find(2), nullptr);
    EXPECT_TRUE(record->uDStarLevels.find(2)->isReceive);
    EXPECT_THAT(record->overGuide, ElementsAre(1, 4));
    // The amount is still in the form a new record has; a save by UserData writes it as
    // 30000.00#0.
    EXPECT_EQ(record->money, "30000");
    EXPECT_EQ(Settings::getInt("FirstGame"), 1);
    // The backup copy gets the same record as the main one.
    EXPECT_EQ(stored("BackupsData")->diamonds, 77);

    overlayStoredRecord(R"({"pearlNumber":5})");
    // The second overlay starts from the stored record and not from a new one, so the 77 diamonds
    // survive.
    EXPECT_EQ(stored("UserData")->diamonds, 77);
    EXPECT_EQ(stored("UserData")->pearlNumber, 5);
}

TEST_F(StoredOverlayTest, AnUnknownOrMistypedMemberStoresNothing) {
    // Ordinary reading forgives a wrong name or type, but here both are refused, also inside a
    // nested record, as are JSON that is no object and JSON that does not parse.
    for (const char* json : {R"({"diamond":1})", R"({"diamonds":"1"})", R"({"diamonds":1.5})",
                             R"({"uDSignInfo":{"todaySignDay":true}})", R"({"uDFishs":{}})", "[]", "{"}) {
        EXPECT_THROW(overlayStoredRecord(json), Fault) << json;
        // The members are checked before anything is written, so a refused overlay leaves no
        // trace.
        EXPECT_FALSE(Settings::has("UserData")) << json;
    }
}

}  // namespace
