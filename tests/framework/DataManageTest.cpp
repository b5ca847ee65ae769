#include "framework/data/DataManage.h"

#include <gmock/gmock.h>

#include <fstream>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "framework/core/Expand.h"
#include "framework/data/rows/DAdornSeat.h"
#include "framework/data/rows/DBattleBoss.h"
#include "framework/data/rows/DFishSeat.h"
#include "framework/data/rows/DFishSkin.h"
#include "framework/data/rows/DScenefood.h"
#include "framework/data/rows/DSpecialFish.h"
#include "support/TempFolder.h"

namespace {

using namespace testing;

class DataManageTest : public Test {
protected:
    DataManageTest() {
        Resources::setRoot(folder.path());
        Log::setListener([this](const std::string& line) { log.push_back(line); });
    }
    ~DataManageTest() override { Log::setListener({}); }

    void load(const std::string& text, std::string_view name = {}, bool several = false) {
        std::ofstream(folder / "Fish.json") << text;
        data.laodDataTable<DSpecialFish>("Fish", name, several);
    }

    TempFolder folder;
    std::vector<std::string> log;
    DataManage& data = DataManage::Instance();
};

TEST_F(DataManageTest, TheFirstRowOfAnIdWinsAndMissingCellsKeepTheirDefaults) {
    load(R"({"dataArray":[{"id":2,"preId":-4,"RunSpeed":2,"other":1},{"id":2,"preId":-5},{"id":1}]})");
    EXPECT_EQ(data.getDataCount("DSpecialFish"), 2);
    const DSpecialFish& row = DataManage::row<DSpecialFish>(2);
    EXPECT_EQ(std::tuple(row.preId, row.RunSpeed, row.turnDelay, row.Px), std::tuple(-4, 2.f, 0.5f, 0));
    EXPECT_EQ(DataManage::find(&DSpecialFish::preId, -4), &row);

    EXPECT_EQ(data.getData<DSpecialFish>(3), nullptr);
    EXPECT_THAT(log, ElementsAre("没有找到 DSpecialFish 3 的数据"));
    EXPECT_THROW(DataManage::row<DSpecialFish>(0), Fault);
    EXPECT_THROW(data.getTable<DFishSeat>("DSpecialFish"), Fault);
}

TEST_F(DataManageTest, ABadTableIsDroppedWholeAndTheStoreKeepsWhatItHad) {
    load("", "Empty");
    EXPECT_THAT(log, IsEmpty());
    load("{", "Cut");
    load(R"({"dataArray":[{"id":1},{"id":"two"}]})", "Typo");
    load(R"({"tableArray":[{"tableName":"A","dataArray":[{"id":1}]},{"tableName":"A","dataArray":[]}]})", {}, true);
    EXPECT_THAT(log, AllOf(SizeIs(3), Each(StartsWith("Fish 解析失败！   "))));
    for (const char* name : {"Empty", "Cut", "Typo"}) EXPECT_EQ(data.getTable<DSpecialFish>(name), nullptr);
    EXPECT_EQ(data.getDataCount("A"), 1);
    EXPECT_THROW(data.laodDataTable<DSpecialFish>("Absent"), Fault);
}

TEST(TableCellTest, RowsTakeTheirCellsApart) {
    DFishSkin skins;
    skins.unlock = "1:5#2:3,4:1";
    skins.festivalUnlock = "1:a,3:c";
    EXPECT_THAT(skins.getUnlock(0), Optional(ElementsAre(Pair(1, 5), Pair(2, 3))));
    EXPECT_FALSE(skins.getUnlock(2));
    EXPECT_EQ(skins.getFestivalDes(2), "c");
    EXPECT_EQ(skins.getFestivalDes(1), "0");

    DFishSeat seat;
    seat.position = "3,4,5";
    seat.dbPosition = "3,4";
    EXPECT_EQ(seat.getPosition(), Vec3(3, 4, 0));
    EXPECT_EQ(seat.getdbPosition(), Vec3(0));

    DAdornSeat hats;
    hats.headdressInfo = "3:1,1,1:0,0,0:0,0,0:1#2:2,2,2:0,0.5,1:0,90,0:4";
    EXPECT_THAT(hats.GetHeaddressInfo(2), Optional(FieldsAre(3, Vec3(2), Vec3(0, 0.5, 1), Vec3(0, 90, 0))));
    EXPECT_FALSE(hats.GetHeaddressInfo(3));

    DBattleBoss boss;
    boss.scaleAni = "15,22";
    EXPECT_THAT(boss.getScale(), ElementsAre(1.5f, 2.2f));

    DScenefood food;
    food.fishSchool = "1,2;1:2,10:16,20";
    EXPECT_THAT(food.getFishSchools(), ElementsAre(Pair(1, FieldsAre(ElementsAre(1, 2), ElementsAre(10, 16), 20))));
}

TEST(TableCellTest, OnlyEmptyPiecesAreForgiven) {
    using Cells = SheetGenCommonFunc;
    EXPECT_THAT(Cells::GetDictIntInt("1:5,2,:7", ',', ':'), ElementsAre(Pair(0, 7), Pair(1, 5), Pair(2, 0)));
    EXPECT_THAT(Cells::GetListVector2("1:2;;3:4", ';', ':'), ElementsAre(Vec2(1, 2), Vec2(3, 4)));
    EXPECT_THAT(Cells::GetListInt("NULL", ','), IsEmpty());
    EXPECT_THROW(Cells::GetListInt("1,x", ','), Fault);
    EXPECT_THROW(Cells::GetVector3("1,2", ','), Fault);
    EXPECT_THROW(Cells::GetDictStringInt("a:1,a:2", ',', ':'), Fault);
}

TEST(ExpandTest, AWeekEndsWhereItsFirstDayBegins) {
    const DateTime sunday(2027, 1, 3, 23, 59);
    EXPECT_TRUE(Expand::IsInSameWeek(sunday, sunday.plusDays(-6), Weekday::Monday));
    EXPECT_FALSE(Expand::IsInSameWeek(sunday, sunday.plusDays(-7), Weekday::Monday));
    EXPECT_FALSE(Expand::IsInSameWeek(sunday, sunday.plusSeconds(60), Weekday::Monday));
    EXPECT_TRUE(Expand::IsInSameWeek(sunday, sunday.plusSeconds(60), Weekday::Sunday));
}

}  // namespace
