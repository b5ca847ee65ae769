/*
 * Runs the table stage on a private copy of the shipped tables and checks the errors it reports or
 * the JSON it writes. Each test gets a fresh project folder, changes or removes tables in it and
 * bakes. The files are copied by relative paths, so the tests need the project's root as working
 * folder and an earlier bake that left build/generated/tables there.
 */
#include <gmock/gmock.h>

#include "bake/Bake.h"
#include "support/TempFolder.h"

namespace bake {
namespace {

using namespace testing;

/// Works on a copy of the shipped tables, with those that the model stage of the last full bake derived.
class TableStageTest : public Test {
protected:
    // The parent folders are made first because copying a folder does not create them. A missing
    // source folder throws here, before the test body runs.
    TableStageTest() {
        std::filesystem::create_directory(project / "content");
        std::filesystem::copy("content/tables", project / "content/tables");
        std::filesystem::create_directories(project / "build/generated");
        std::filesystem::copy("build/generated/tables", project / "build/generated/tables");
    }

    std::vector<std::string> bake() {
        return Bake(project.path(), project / "build").runOnly(StageOrder::Tables).errors;
    }

    /// The errors while the first `from` in a table reads `to`.
    std::vector<std::string> bakeWith(const std::string& table, const std::string& from, const std::string& to) {
        const auto file = project / "content/tables" / (table + ".json");
        const std::string sound = readFile(file);
        // Changes just the first occurrence, in a copy, so that the intact text remains for
        // writing back. `from` must occur in the table; otherwise replace throws.
        writeFile(file, std::string(sound).replace(sound.find(from), from.size(), to));
        auto errors = bake();
        // Puts the table back, so that the next case of the same test starts from tables with no
        // mistake in them.
        writeFile(file, sound);
        return errors;
    }

    TempFolder project;
};

TEST_F(TableStageTest, SharedCellsFillOnlyWhatARowLeavesOut) {
    // Row 1 has no Speed and takes 1.5 from everyRow, while row 2 keeps its own 2. The expected
    // rows have their keys sorted, capitals first, whatever their order in the source.
    writeFile(project / "content/tables/DMainSpeed.json",
              R"({"tableName":"DMainSpeed","everyRow":{"Speed":1.5},"dataArray":[
{"id":1,"Time":"1,2"},
{"id":2,"Time":"3,4","Speed":2}]})");
    ASSERT_THAT(bake(), IsEmpty());
    EXPECT_THAT(
        readFile(project / "build/resources/Data/DMainSpeed.json"),
        AllOf(HasSubstr(R"({"Speed":1.5,"Time":"1,2","id":1})"), HasSubstr(R"({"Speed":2,"Time":"3,4","id":2})")));
}

TEST_F(TableStageTest, AMistakeIsNamedWithItsLineRowAndColumn) {
    // One edit and a part of the expected message for each case. A message names a row by the id
    // it has after the edit: changing id 2 to 3 is reported as row 3, though other mistakes on
    // that same line name row 2. Text that is no longer valid JSON is expected to give just file
    // and line. In DGuide, row 1 with `next` set to 1 points at itself, the shortest circle.
    const struct {
        const char *table, *from, *to, *error;
    } cases[] = {
        {"DSuffix", R"("id":2,)", R"("id":3,)", "DSuffix.json:3: DSuffix row 3, id: must be 2"},
        {"DSuffix", R"("Indes":6)", R"("Indes":)", "DSuffix.json:3: "},
        {"DSuffix", R"("Indes":6)", R"("Index":6)", "DSuffix.json:3: DSuffix row 2, Index: there is no such column"},
        {"DSuffix", R"("Indes":6)", R"("Indes":"6")", "row 2, Indes: must not be in quotes"},
        {"DFish", "5:40,10:80", "5:40;10:80", "row 1, levelExp: "},
        {"DBehavior", R"("control":")", R"("control":"99:)", "row 1, control: DAction has no row with id \"99\""},
        {"DSignIn", "9:-1", "9:-1,9:-20", "row 7, reward: DSkin has no row with preId \"-20\""},
        {"DPassCheck1_1", "23:-5,2", "23:-6,2", "PayReward: \"-6\" must be \"-5\""},
        {"DFestival", "17_2", "17_3", "row 1, propID: fish 17 has no skin 3"},
        {"DGuide", R"("next":0)", R"("next":1)", "row 1, next: the steps run in a circle"},
        {"DGift", R"("shopGold":"6:20")", R"("shopGold":"0")", "DGift row 1, shopGold: "},
        {"DGift", R"("shopTickets":"15:2,16:1")", R"("shopTickets":"15:2")", "DGift row 1, shopTickets: "},
        {"DGift", R"("shopTickets":"15:2,16:1")", R"("shopTickets":"15:2,99:1")", "DGift row 1, shopTickets: "},
    };
    // Exactly one error may come back, so a mistake must not set off others in tables that refer
    // to the changed one.
    for (const auto& [table, from, to, error] : cases)
        EXPECT_THAT(bakeWith(table, from, to), ElementsAre(HasSubstr(error)));
}

TEST_F(TableStageTest, EveryTableTheGameLoadsNeedsAFile) {
    for (const char* table : {"DTask", "DSignIn"})
        std::filesystem::remove(project / "content/tables" / (table + std::string(".json")));
    // Both missing files must be reported by one bake, in any order, and nothing else.
    EXPECT_THAT(bake(),
                UnorderedElementsAre("content/tables/DSignIn.json: the game loads table DSignIn, but no file makes it",
                                     "content/tables/DTask.json: the game loads table DTask, but no file makes it"));
}

TEST_F(TableStageTest, TextKeysAndPicturesMustExist) {
    auto stages = Stage::registered();
    // Leaves just the table stages, which then go through run instead of runOnly. The same tables
    // bake without errors through runOnly in the first test, so this is the path on which missing
    // text keys and pictures are reported. The project folder holds neither texts nor pictures.
    std::erase_if(stages, [](const auto* stage) { return stage->order != StageOrder::Tables; });
    // Other tables may report missing keys and pictures too, so the two errors need only be among
    // those returned.
    EXPECT_THAT(Bake(project.path(), project / "build").run(stages).errors,
                IsSupersetOf({"content/tables/DHorn.json:2: there is no text key \"ui_hornname_1\"",
                              "content/tables/DHorn.json:2: there is no picture \"HornIcon/1\""}));
}

}  // namespace
}  // namespace bake
