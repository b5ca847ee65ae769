// The fish, their skins, and how their models are posed.

#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "bake/tables/Rules.h"
#include "bake/text/Pieces.h"

namespace bake::tables {
namespace {

// Sets both the row count of DSkin and the range of its preId, which runs from 1 - 20 = -19 to 0.
constexpr int SpecialFish = 20;
constexpr int BoardWidenings = 8;
// Shared by tables that hold the pose in whole numbers and by DFishHarpoon, which allows decimals.
const std::string Pose = "Px Py Pz Rx Ry Rz";

// Joins groups of columns that several tables share. A braced list cannot be an operand of +,
// which is why the callers spell out std::vector.
std::vector<Columns> operator+(std::vector<Columns> first, const std::vector<Columns>& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

// Columns that DFish and DSkin have in common. The four levels 5, 10, 15 and 20 in levelExp match
// the four rewards in levelReward, and maxLevel is tied to the last of them. A levelExp cell looks
// like 5:30,10:60,15:90,20:120.
std::vector<Columns> collectionColumns() {
    const auto need = [](const char* bound) { return parts(':', {exactly(bound), whole(1)}); };
    const Form avatar = parts(':', {whole(1, 20), exactly("19"), fish});
    const Form diamonds = parts(':', {whole(1, 20), exactly("2"), whole(1)});
    return {text("name synthesisText", key),
            text("levelExp", parts(',', {need("5"), need("10"), need("15"), need("20")})),
            text("levelReward", parts(',', {avatar, diamonds, diamonds, diamonds})), text("maxLevel", need("20")),
            text("fishExp", parts(':', {whole(0), whole(0)}))};
}

// Compares only the end of the first reward, colon included: with id 7, 1:19:7 passes and 1:19:17
// fails. The column is a parameter because DSkin goes by preId.
Structure rewardsOwnAvatar(std::string idColumn) {
    return eachRow("levelReward", "the first reward must be the fish's own avatar",
                   [idColumn = std::move(idColumn)](const Row& row) {
                       return pieces(row.text("levelReward"), ',').front().ends_with(":" + row.text(idColumn));
                   });
}

// The number after # is a power of ten: 2.5#3 becomes 2.5e3, or 2500, and a plain 40 becomes 40e0.
// The text must start with a number, or stod throws.
double gold(const std::string& text) {
    const auto halves = pieces(text, '#');
    return std::stod(halves[0] + "e" + (halves.size() > 1 ? halves[1] : "0"));
}

void checkBoardGrowth(const Table& table, const Tables&, Job&) {
    // Starts at 2, as row 1 has no row before it to grow from. A step from 1#3 to 2#3 is a growth
    // of 2, enough for baseConsume but not for AddGold.
    for (int id = 2; id <= table.size(); ++id) {
        const Row& row = table.row(id);
        const auto growth = [&](const char* column) {
            return gold(row.text(column)) / gold(table.row(id - 1).text(column));
        };
        row.expect(growth("AddGold") > 2, "AddGold", "must more than double, or merging would not pay");
        row.expect(growth("baseConsume") >= 2, "baseConsume", "must at least double, as battle gold does");
        row.expect(row.text("maxLevel") == table.row(1).text("maxLevel"), "maxLevel", "row 1 caps every fish");
    }
    const auto widenings = std::ranges::count_if(table.rows, [](const Row& row) { return row["gridUnlock"] > 0; });
    table.expect(widenings == BoardWidenings, fmt::format("exactly {} fish must widen the board", BoardWidenings));
}

void checkLooks(const Table& table, const Tables&, Job& job) {
    for (const Row& row : table.rows) {
        // Sets the length of the three lists and the number of looks to find: fish 7 with 2 skins
        // needs two entries in each list, and the models Fish/7_1 and Fish/7_2 with their
        // templates, cards and icons.
        const int skins = row["haveSkin"];
        for (const auto& [column, separator] : {std::pair{"unlock", ','}, {"showName", ':'}, {"showDes", ':'}})
            row.expect(std::ssize(pieces(row.text(column), separator)) == skins, column,
                       "needs an entry for each skin");
        for (int skin = 1; skin <= skins; ++skin) {
            const std::string look = fmt::format("{}_{}", row["fishid"], skin);
            job.require(Kind::Model, "Fish/" + look, row.where);
            job.require(Kind::Template, "Roles/" + look, row.where);
            job.require(Kind::Picture, "FishCards/Card_" + look, row.where);
            job.require(Kind::Picture, "FishIcons/Fish_" + look, row.where);
        }
    }
}

Form skinConditions() {
    const Form price = parts(':', {anything, whole(1)});
    const Form condition = byKind(':', {{"1", exactly("1:0")},
                                        {"2", price},
                                        {"3", price},
                                        {"4", parts(':', {anything, whole(1, 3)})},
                                        {"5", exactly("5:0")}});
    // The list checks each condition by itself, the pattern what may be joined: 2:50#3:10 passes,
    // while 3:10#2:50 and 1:0#5:0 fail.
    return all({list('#', condition), matching("[^#]*|2:[0-9]+#3:[0-9]+", "one condition, or pearls and then cards")});
}

/// The game looks no further in a cell than its number of entries, so each adornment of the slot must be there.
Form seatsFor(int slot) {
    return [=](const std::string& cell, const Place& place) {
        list('#', parts(':', {whole(1), vector3, vector3, vector3, whole(1)}))(cell, place);
        for (const Row& adornment : place.tables("DAdorn").rows) {
            const std::string number = adornment.text("toDataId");
            // The added # lets the first entry match like the others, and the colon ends the
            // number, so a seat for 12 does not pass for 1.
            const bool seated = ("#" + cell).find("#" + number + ":") != cell.npos;
            // An adornment of another type needs no seat in this column.
            place.expect(adornment["type"] != slot || seated, "there is no seat for adornment " + number);
        }
    };
}

void addPoseRules(RuleBook& book) {
    const std::vector<Columns> hundredths{integer("scale", whole(1)), integer(Pose)};
    // The left angle must be above 0 and the right one below, so the two lie on either side of
    // zero.
    const std::vector<Columns> swing{number("autoRotSpeed autoAngleLeft", positive), number("autoRotTime"),
                                     number("autoAngleRight", matching("-.*", "below 0"))};
    const std::vector<Columns> speeds{
        {"turnDelay RunSpeed AtkSpeed WrestleSpeed TurnSpeed", CellType::Float, positive, true}};
    const std::vector<Columns> byFish{integer("preId", fish)};

    book["DFishOffset"] = {hundredths + swing, {rowPerRowOf("DFish")}};
    book["DAniSpeed"] = {speeds, {rowPerRowOf("DFish")}};
    // Holds in one table what DFishOffset and DAniSpeed hold apart for the fish of DFish, and ties
    // each preId to DSkin.
    book["DSpecialFish"] = {hundredths + swing + speeds + std::vector{integer("preId", rowOf("DSkin", "preId"))},
                            {rowPerRowOf("DSkin"), unique("preId")}};
    book["DAdornOffset"] = {byFish + hundredths, {rowPerFish("preId")}};
    book["DFishHarpoon"] = {byFish + std::vector{number("scale", positive), number(Pose)}, {rowPerFish("preId")}};
    book["DFishSeat"] = {{text("position dbPosition", vector3), number("scale dbScale", positive)},
                         {rowPerRowOf("DFish")}};
    book["DMainSpeed"] = {{number("Speed", positive), text("Time", span(',', positive))}};
    // The slot numbers are matched against `type` in DAdorn: type 1 is seated in headdressInfo and
    // type 2 in pendantInfo.
    book["DAdornSeat"] = {
        {integer("fishId", fish), text("headdressInfo", seatsFor(1)), text("pendantInfo", seatsFor(2))},
        {rowPerFish("fishId")}};
    book["DAniTiming"] = {
        {integer("fishId"), text("colliderCenter", vector3), number("colliderRadius colliderHeight", positive),
         text("levelInfo_1 levelInfo_2 levelInfo_3 levelInfo_4 levelInfo_5 levelInfo_6 levelInfo_7 levelInfo_8 "
              "levelInfo_9",
              parts(':', {vector3, positive, positive}))},
        {rowPerFish("fishId"), [](const Table& table, const Tables&, Job&) {
             // With 31 rows the last fishId must be 31. back() needs at least one row.
             const Row& boss = table.rows.back();
             boss.expect(boss["fishId"] == table.size(), "fishId",
                         "the carnival boss comes last, with the row count as its id");
         }}};
}

}  // namespace

void addFishRules(RuleBook& book) {
    // Allows no leading zero and at most two digits after #: 1.5#12 passes, 0.5 and 05 fail. gold
    // can read whatever has this shape.
    const Form bigNumber = matching("[1-9][0-9]*(\\.[0-9]+)?(#[0-9]{1,2})?", "an amount of gold");

    book["DSuffix"] = {{text("Order", matching("[A-Za-z]{1,2}", "one or two letters")), integer("Indes")},
                       {rowCount(30), unique("Order"), eachRow("Indes", "must be 3 x id", [](const Row& row) {
                            return row["Indes"] == 3 * row.id();
                        })}};
    // The columns set the general bounds and the rules tighten them for certain rows: gridUnlock
    // must be 0 in row 1 and at least 1 in row 2, and from row 5 on diamondConsume must be at
    // least 2.
    book["DFish"] = {
        collectionColumns() + std::vector{text("baseConsume AddGold", bigNumber), text("buyMultiple", whole(1001)),
                                          integer("gridUnlock reward talent diamondConsume", whole(0)),
                                          integer("systemUnlock", orNone(rowOf("DPopup")))},
        {checkBoardGrowth, rewardsOwnAvatar("id"), onRow(1, "gridUnlock", exactly("0")),
         onRow(2, "gridUnlock", whole(1)), onRows(5, Unbounded, "diamondConsume", whole(2))}};
    book["DRole"] = {{text("name synthesisText", key), text("battlespeed attackInterval lensDistance", real),
                      number("livespeed"), integer("maxBlood needExp attack dieExp meat evolutionNumber")}};
    book["DSkin"] = {collectionColumns() + std::vector{integer("preId", whole(1 - SpecialFish, 0)),
                                                       integer("isTerm isPasseffect", whole(0, 1))},
                     {rowCount(SpecialFish, SpecialFish), unique("preId"), rewardsOwnAvatar("preId")}};
    book["DFishSkin"] = {
        {integer("fishid", fish), integer("haveSkin", whole(1)), text("unlock", list(',', skinConditions())),
         integer("howPassCheck", whole(0, 4)), text("festivalUnlock", list(',', parts(':', {whole(1), orNone(key)}))),
         number("skinScale", positive), text("skinPos skinAngle", vector3), text("showName showDes", list(':', key))},
        {rowPerFish("fishid"), rising("fishid"), checkLooks,
         eachRow("howPassCheck", "a pass skin needs its season", [](const Row& row) {
             // Searches the conditions of all skins at once: 1:0,4:2 contains one of kind 4, so
             // howPassCheck must be above 0.
             return row.text("unlock").find("4:") == std::string::npos || row["howPassCheck"] > 0;
         })}};
    addPoseRules(book);
}

}  // namespace bake::tables
