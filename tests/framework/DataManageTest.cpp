/*
 * Tests the table store from both ends: small JSON files written to a temporary folder show how
 * rows, repeats and errors are treated, and then each shipped table is loaded and its cells
 * parsed. The fixture points Resources at its folder and collects the log, and puts both back
 * afterwards. The store is one instance for the whole process and keeps what it loaded, so the
 * tests give their tables names of their own. The last tests call the cell parsers and the Expand
 * helpers directly.
 */
#include "framework/data/DataManage.h"

#include <gmock/gmock.h>

#include <fstream>
#include <set>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "framework/core/Expand.h"
#include "framework/data/ShippedTables.h"
#include "framework/resources/Res.h"
#include "support/TempFolder.h"

namespace {

using namespace testing;

/// Rows of a table that the game does not ship, so that the store's own tables stay out of the way.
struct TestFish : DSpecialFish {
    static constexpr std::string_view TableName = "TestFish";
};

class DataManageTest : public Test {
protected:
    DataManageTest() {
        Resources::setRoot(folder.path());
        Log::setListener([this](const std::string& line) { log.push_back(line); });
    }
    // The listener holds a pointer to this fixture, so it must go before the log does. The root is
    // shared too, and the tests of shipped tables need the real one.
    ~DataManageTest() override {
        Log::setListener({});
        Resources::setRoot(shippedRoot);
    }

    void load(const std::string& text, std::string_view name = {}, bool several = false) {
        // The stream is a temporary that closes at the end of this statement, so the text is on
        // disk before the load below reads it.
        std::ofstream(folder / "Fish.json") << text;
        data.laodDataTable<TestFish>("Fish", name, several);
    }

    // Members are initialised before the constructor body runs, so this still reads the real root
    // and not the temporary folder.
    const std::filesystem::path shippedRoot = Resources::root();
    TempFolder folder;
    std::vector<std::string> log;
    DataManage& data = DataManage::Instance();
};

TEST_F(DataManageTest, TheFirstRowOfAnIdWinsAndMissingCellsKeepTheirDefaults) {
    // The first row with id 2 stays and the second is dropped, which leaves two rows. The unknown
    // cell "other" is passed over, and turnDelay keeps its default of 0.5.
    load(R"({"dataArray":[{"id":2,"preId":-4,"RunSpeed":2,"other":1},{"id":2,"preId":-5},{"id":1}]})");
    EXPECT_EQ(data.getDataCount("TestFish"), 2);
    const TestFish& row = DataManage::row<TestFish>(2);
    EXPECT_EQ(std::tuple(row.preId, row.RunSpeed, row.turnDelay, row.Px), std::tuple(-4, 2.f, 0.5f, 0));
    EXPECT_EQ((DataManage::find<TestFish, int>(&TestFish::preId, -4)), &row);

    EXPECT_EQ(data.getData<TestFish>(3), nullptr);
    // This is the only line logged, so neither the repeated id nor the unknown cell was reported.
    EXPECT_THAT(log, ElementsAre("没有找到 TestFish 3 的数据"));
    // Where getData logs and returns null for a missing id, row throws; so does asking for a table
    // as another row type.
    EXPECT_THROW(DataManage::row<TestFish>(0), Fault);
    EXPECT_THROW(data.getTable<DFishSeat>("TestFish"), Fault);
}

TEST_F(DataManageTest, ABadTableIsDroppedWholeAndTheStoreKeepsWhatItHad) {
    // An empty file yields no table but is not reported, unlike the three bad ones that follow.
    load("", "Empty");
    EXPECT_THAT(log, IsEmpty());
    load("{", "Cut");
    load(R"({"dataArray":[{"id":1},{"id":"two"}]})", "Typo");
    // With several tables in a file, each brings its own name. The second "A" is refused as a
    // repeat, while the first keeps its one row.
    load(R"({"tableArray":[{"tableName":"A","dataArray":[{"id":1}]},{"tableName":"A","dataArray":[]}]})", {}, true);
    EXPECT_THAT(log, AllOf(SizeIs(3), Each(StartsWith("Fish 解析失败！   "))));
    for (const char* name : {"Empty", "Cut", "Typo"}) EXPECT_EQ(data.getTable<TestFish>(name), nullptr);
    EXPECT_EQ(data.getDataCount("A"), 1);
    EXPECT_THROW(data.laodDataTable<TestFish>("Absent"), Fault);
}

// Each cell method of a row, on every row the game ships with.
template <class Row>
void exercise(const Row&) {}

void exercise(const DFish& fish) {
    EXPECT_GT(fish.multipleBuy(), 1000);
    EXPECT_GT(fish.addGold(), BigInt::Zero);
}

void exercise(const DRole& role) {
    EXPECT_GT(role.moveSpeed(), 0);
    EXPECT_GT(role.getAttackInterval(), 0);
    EXPECT_GT(role.getLensDistance(), 0);
}

void exercise(const DBattle& level) {
    EXPECT_THAT(level.getScale(), SizeIs(7));
}

void exercise(const DHarpoonBattle& level) {
    EXPECT_THAT(level.getScale(), SizeIs(7));
}

void exercise(const DBattleBoss& level) {
    EXPECT_THAT(level.getScale(), SizeIs(7));
}

void exercise(const DBehavior& bot) {
    EXPECT_THAT(bot.getAiControl(), Not(IsEmpty()));
    // The results are not checked here; the calls only have to parse their cells without throwing.
    bot.getSpecialProbability();
    bot.getSpecialId();
}

void exercise(const DFishSkin& skins) {
    EXPECT_EQ(skins.getSkinNumber(), skins.haveSkin);
    for (int index = 0; index < skins.getSkinNumber(); ++index) {
        EXPECT_THAT(skins.getUnlock(index), Optional(Not(IsEmpty())));
        EXPECT_THAT(skins.getNameToIndex(index), StartsWith("ui_"));
        EXPECT_THAT(skins.getDesToIndex(index), StartsWith("ui_"));
        skins.getFestivalDes(index);
    }
    skins.getSkinPos();
    skins.getSkinAngle();
}

void exercise(const DMainSpeed& speed) {
    EXPECT_GT(speed.getTime(), 0);
}

void exercise(const DAvatar& avatar) {
    // getType is a field, not a call: rows where it is 9 list three costs, and the others none.
    EXPECT_THAT(avatar.getMoreConsume(), SizeIs(avatar.getType == 9 ? 3 : 0));
}

void exercise(const DScenefood& food) {
    // Party matches have no prey, and survival has no schools.
    if (food.id != 3) {
        EXPECT_THAT(food.getMonsters(), Not(IsEmpty()));
    }
    EXPECT_EQ(food.getFishSchools().empty(), food.id == 1);
}

void exercise(const DAniTiming& shape) {
    shape.getColliderCenter();
}

void exercise(const DFishSeat& seat) {
    seat.getPosition();
    seat.getdbPosition();
    EXPECT_GT(seat.getScale().x, 0);
    EXPECT_GT(seat.getdbScale().x, 0);
}

void exercise(const DAdornSeat& seats) {
    // Checks one table against another: each adornment of type 1 or 2 must have a seat in every
    // row of this table.
    for (const DAdorn& adorn : DataManage::rows<DAdorn>()) {
        if (adorn.type == 1) {
            EXPECT_TRUE(seats.GetHeaddressInfo(adorn.toDataId));
        } else if (adorn.type == 2) {
            EXPECT_TRUE(seats.GetPendantInfo(adorn.toDataId));
        }
    }
}

TEST(ShippedTablesTest, EveryTableLoadsAndEveryCellOfEveryRowReads) {
    std::vector<std::string> log;
    Log::setListener([&](const std::string& line) { log.push_back(line); });
    int tables = 0;
    forEachShippedTable([&]<class Row>(std::string_view file, std::string_view name) {
        const std::string path = Res::getDataTablePath(std::string(file));
        DataManage::Instance().laodDataTable<Row>(path, name);
        const auto* table = DataManage::Instance().getTable<Row>(name);
        // A failed assertion leaves only this lambda, so the remaining tables are still loaded and
        // checked.
        ASSERT_NE(table, nullptr) << file;
        EXPECT_FALSE(table->empty()) << file;
        for (const auto& [id, row] : *table) {
            SCOPED_TRACE(fmt::format("{} row {}", file, id));
            // Catching the fault per row lets the rows after it be read too, and the trace names
            // the file and row.
            try {
                exercise(row);
            } catch (const Fault& fault) {
                ADD_FAILURE() << fault.what();
            }
        }
        ++tables;
    });
    EXPECT_GE(tables, 51 + 1);
    // Finding an adornment's seat reports what it found; any other line is a fault in a table.
    EXPECT_THAT(log, Each(StartsWith("装饰位置信息")));
    // The listener refers to the local log, so it must be removed before that goes out of scope.
    Log::setListener({});
}

TEST(TableCellTest, RowsTakeTheirCellsApart) {
    DFishSkin skins;
    // Commas part the skins and # the pairs of one skin. Skin 2 keeps its pairs in written order,
    // skin 3 names the key 2 twice and throws, and index 4 is past the end and gives nothing.
    skins.unlock = "1:5#2:3,4:1,3:2#2:1,2:1#2:2";
    skins.festivalUnlock = "1:a,3:c";
    EXPECT_THAT(skins.getUnlock(0), Optional(ElementsAre(Pair(1, 5), Pair(2, 3))));
    EXPECT_THAT(skins.getUnlock(2), Optional(ElementsAre(Pair(3, 2), Pair(2, 1))));
    EXPECT_THROW(skins.getUnlock(3), Fault);
    EXPECT_FALSE(skins.getUnlock(4));
    // The cell counts skins from one, so index 2 finds "3:c". Index 1 has no entry and gives "0".
    EXPECT_EQ(skins.getFestivalDes(2), "c");
    EXPECT_EQ(skins.getFestivalDes(1), "0");

    DFishSeat seat;
    seat.position = "3,4,5";
    seat.dbPosition = "3,4";
    // The third number of a position is not used, and a cell with only two numbers gives zero.
    EXPECT_EQ(seat.getPosition(), Vec3(3, 4, 0));
    EXPECT_EQ(seat.getdbPosition(), Vec3(0));

    DAdornSeat hats;
    hats.headdressInfo = "3:1,1,1:0,0,0:0,0,0:1#2:2,2,2:0,0.5,1:0,90,0:4";
    // Asking for 2 gives the second entry, whose last number 4 comes back as 3. Asking for 3 gives
    // nothing, though the first entry begins with 3.
    EXPECT_THAT(hats.GetHeaddressInfo(2), Optional(FieldsAre(3, Vec3(2), Vec3(0, 0.5, 1), Vec3(0, 90, 0))));
    EXPECT_FALSE(hats.GetHeaddressInfo(3));

    DBattleBoss boss;
    boss.scaleAni = "15,22";
    // The cell holds tenths: 15 stands for 1.5.
    EXPECT_THAT(boss.getScale(), ElementsAre(1.5f, 2.2f));

    DScenefood food;
    food.fishSchool = "1,2;1:2,10:16,20";
    EXPECT_THAT(food.getFishSchools(), ElementsAre(Pair(1, FieldsAre(ElementsAre(1, 2), ElementsAre(10, 16), 20))));
}

TEST(TableCellTest, OnlyEmptyPiecesAreForgiven) {
    using Cells = SheetGenCommonFunc;
    // An empty key or a missing value reads as 0, so ":7" becomes 0 to 7 and "2" becomes 2 to 0,
    // and the pairs come out sorted by key.
    EXPECT_THAT(Cells::GetDictIntInt("1:5,2,:7", ',', ':'), ElementsAre(Pair(0, 7), Pair(1, 5), Pair(2, 0)));
    EXPECT_THAT(Cells::GetListVector2("1:2;;3:4", ';', ':'), ElementsAre(Vec2(1, 2), Vec2(3, 4)));
    EXPECT_THAT(Cells::GetListInt("NULL", ','), IsEmpty());
    // Text that is no number, a vector short of a part and a repeated key all throw.
    EXPECT_THROW(Cells::GetListInt("1,x", ','), Fault);
    EXPECT_THROW(Cells::GetVector3("1,2", ','), Fault);
    EXPECT_THROW(Cells::GetDictStringInt("a:1,a:2", ',', ':'), Fault);
}

TEST(ExpandTest, AWeekEndsWhereItsFirstDayBegins) {
    const DateTime sunday(2027, 1, 3, 23, 59);
    EXPECT_TRUE(Expand::IsInSameWeek(sunday, sunday.plusDays(-6), Weekday::Monday));
    // Counting from Monday, six days back is the Monday of the same week and seven is the Sunday
    // before. One minute on is already the next Monday, which shares a week with this Sunday only
    // when weeks start on Sunday.
    EXPECT_FALSE(Expand::IsInSameWeek(sunday, sunday.plusDays(-7), Weekday::Monday));
    EXPECT_FALSE(Expand::IsInSameWeek(sunday, sunday.plusSeconds(60), Weekday::Monday));
    EXPECT_TRUE(Expand::IsInSameWeek(sunday, sunday.plusSeconds(60), Weekday::Sunday));
}

TEST(ExpandTest, ADescendantDeepUnderAnEarlierChildComesFirst) {
    Node& root = Node::create("Root");
    // The innermost call runs first, so Body becomes the first child of the root. The search goes
    // to the bottom of each child before the next, and so meets this Mouth before the one directly
    // under the root.
    Node& deep = Node::create("Mouth", &Node::create("Inner", &Node::create("Body", &root)));
    Node::create("Mouth", &root);
    Node::create("Fin/Left", &root);
    EXPECT_EQ(Expand::FindInDescendant(root, "Mouth"), &deep);
    // The slash is part of the name here, not a path to a child.
    EXPECT_NE(Expand::FindInDescendant(root, "Fin/Left"), nullptr);
    EXPECT_EQ(Expand::FindInDescendant(root, "Root"), nullptr);
}

}  // namespace
