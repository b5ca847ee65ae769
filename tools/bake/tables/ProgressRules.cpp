// How the player gets on: ladder, road, talents, pop-ups, tutorial, tasks and what there is to wear.

#include <fmt/format.h>

#include <set>

#include "bake/tables/Rules.h"
#include "bake/text/Pieces.h"

namespace bake::tables {
namespace {

/// The features the code opens by itself, as pop-up id and the fish or star that it waits for.
const std::map<int, int> FishGates{{1, 3}, {2, 4}, {3, 5}, {4, 8}, {5, 10}};
// No two gates may share a star, because checkStarGates wants each gate to be the last row of its
// star.
const std::map<int, int> StarGates{{20, 2}, {22, 4},  {6, 6},   {12, 8},  {24, 9},  {23, 10},
                                   {7, 15}, {21, 25}, {10, 30}, {11, 40}, {13, 300}};

void checkFishGates(const Table&, const Tables& tables, Job&) {
    for (const auto& [popup, fishId] : FishGates) {
        // Runs with the DPopup rules but reads DFish, so a mismatch is reported on the fish's row.
        // Fish outside the map are not looked at.
        const Row& row = tables("DFish").row(fishId);
        row.expect(row["systemUnlock"] == popup, "systemUnlock", fmt::format("must be {}", popup));
    }
}

void checkStarGates(const Table& road, const Tables&, Job&) {
    for (const auto& [popup, star] : StarGates) {
        // The expect that follows must stop a null result, since gate is dereferenced right after
        // it.
        const Row* gate = road.find("taskType", std::to_string(popup));
        road.expect(gate, fmt::format("no row opens feature {}", popup));
        gate->expect((*gate)["star"] == star, "star", fmt::format("the game opens this feature at star {}", star));
        // The size test comes first so that the row after the last is never asked for. Gate 6 at
        // star 6 needs a next row with star 7 or more.
        gate->expect(gate->id() == road.size() || road.row(gate->id() + 1)["star"] > star, "star",
                     "a gate must be the last row of its star");
    }
    for (const Row& row : road.rows) {
        // Comparing addresses catches a second row with the same gate: its taskType is known, but
        // find returns another row.
        const bool isGate = StarGates.contains(row["taskType"]) && road.find("taskType", row.text("taskType")) == &row;
        row.expect(row["taskType"] == 0 || isGate, "taskType", "must be 0 except on each gate's one row");
    }
}

void checkSegmentStarts(const Table& table, const Tables&, Job&) {
    for (const Row& row : table.rows) {
        // A segment starts where the row before it ends. Stars of 5, 12 and 0 need showStar values
        // of 0, 5 and 12.
        const int start = row.id() == 1 ? 0 : table.row(row.id() - 1)["star"];
        row.expect(row["showStar"] == start, "showStar", fmt::format("the segment starts at {}", start));
        // A star of 0 is accepted on the last row only, which then has no upper end.
        row.expect(row["star"] > start || (row.id() == table.size() && row["star"] == 0), "star", "must rise");
    }
}

void checkGuideChains(const Table& table, const Tables&, Job&) {
    for (const Row& first : table.rows) {
        const Row* step = &first;
        // Follows next until it is 0. A chain without repeats cannot take more hops than the table
        // has rows, so exceeding that proves a circle. Every row serves as a start, and the error
        // is reported on that start. The next values must name existing rows, which the column's
        // form demands.
        for (int length = 0; (*step)["next"] != 0; step = &table.row((*step)["next"]))
            first.expect(++length <= table.size(), "next", "the steps run in a circle");
    }
}

/// The draws need this many different task types among the ids, counting only tasks a new player may get.
Structure taskVariety(int first, int last, size_t types) {
    return [=](const Table& table, const Tables&, Job&) {
        std::set<int> found;
        for (int id = first; id <= last; ++id) {
            // A row of type 1 counts only with a limit of 1 or less; rows of other types count
            // whatever their limit. The set drops repeats, so task types 1, 1, 4 and 9 make three.
            if (table.row(id)["limit"] <= 1 || table.row(id)["type"] != 1) found.insert(table.row(id)["taskType"]);
        }
        table.expect(found.size() >= types,
                     fmt::format("rows {} to {} need {} different task types", first, last, types));
    };
}

void taskLook(const std::string& fishId, const Place& place) {
    // Task types 28 to 31 name a fish and a skin; for the rest the fish must be "0".
    const bool needsLook = place.row["taskType"] >= 28 && place.row["taskType"] <= 31;
    if (!needsLook) return exactly("0")(fishId, place);
    rowOf("DFish")(fishId, place);
    // Joins two columns of the row: fish 17 with fishTypeSkin 2 is checked as "17_2". A skin of 0,
    // which the column's own form allows, is thereby refused for these tasks.
    look()(fishId + "_" + place.row.text("fishTypeSkin"), place);
}

void checkAdornmentSlots(const Table& table, const Tables&, Job& job) {
    const std::map<int, std::string> folders{{1, "Headdress"}, {2, "Pendant"}, {3, "Trailing"}};
    std::map<int, int> counts;
    for (const Row& row : table.rows) {
        // Each slot has its own counter, so slots may be mixed: types 1, 2, 1 need toDataId 1, 1,
        // 2.
        const int number = ++counts[row["type"]];
        row.expect(row["toDataId"] == number, "toDataId", "must count up from 1 within the slot");
        // Slots without a folder here need no template. The second row of type 2 asks for
        // "Adorn/Pendant/2".
        if (folders.contains(row["type"]))
            job.require(Kind::Template, fmt::format("Adorn/{}/{}", folders.at(row["type"]), number), row.where);
    }
    // The type column allows 1 to 5, so five different counters mean that no slot is empty.
    table.expect(counts.size() == 5, "every slot needs an adornment");
}

void addLadderRules(RuleBook& book) {
    const Form badge = all({whole(1), picture("Grade/{}")});
    // iconID has to satisfy two lookups: 4 needs both the picture "Grade/4" and the object
    // "Grade/Unlock/4".
    book["DSegment"] = {
        {text("name showName describe", key), integer("star showStar taskType"),
         text("robotID", list(',', whole(1, 78), 1, 9)), integer("iconID", all({badge, object("Grade/Unlock/{}")})),
         integer("Romanicon", whole(1)), text("RomanLevel", picture("Grade/{}")),
         text("color", matching("#[0-9A-Fa-f]{6}", "a colour"))},
        {rowCount(10), checkSegmentStarts, rising("iconID", 0)}};

    // The prefixes include the ':', so a reward like "200:5" is not mistaken for kind 20 and goes
    // to the item list. Kinds 20 and 27 take a single reward whose id must exist in DFrame or
    // DAdorn.
    const auto roadReward = [](const std::string& cell, const Place& place) {
        if (cell.starts_with("20:")) return parts(':', {anything, rowOf("DFrame")})(cell, place);
        if (cell.starts_with("27:")) return parts(':', {anything, rowOf("DAdorn")})(cell, place);
        list(';', itemPair(true))(cell, place);
    };
    // Some fixed rows lean on other rules: row 7 carries gate 24, which StarGates puts at star 9,
    // so its star must be 9. Row 38 hands out frame 12 and row 7 adornment 1, both of which have
    // fixed rows in their own tables.
    book["DStarLevel"] = {
        {integer("star", whole(1)), integer("taskType BottomFrame Romanicon", whole(0)),
         integer("rewardIconID", all({picture("Grade/Reward/{}"), object("Grade/Unlock/{}")})),
         text("reward", orNone(roadReward)), text("showName", key), integer("iconID", badge)},
        {rowCount(40), rising("star", 0), checkStarGates, onRow(7, "taskType", exactly("24")),
         onRow(7, "reward", exactly("27:1")), onRow(38, "star", exactly("38")), onRow(38, "reward", exactly("20:12"))}};
}

void addLobbyRules(RuleBook& book) {
    // Type 7 fits only rows 9 and 10, as rows 1 to 8 stop at 6. On row 7 each number must also
    // start with a minus sign.
    book["DTalent"] = {{integer("id", picture("Talent/Talent_{}")), text("name text textui", key),
                        text("lvDescription", list(':', key, 3, 3)), text("lvNumerical", list(':', real, 3, 3)),
                        integer("type", whole(1, 7)), number("initialValue"), integer("basics", whole(1))},
                       {rowCount(10, 10), onRows(1, 8, "type", whole(1, 6)),
                        onRow(7, "lvNumerical", list(':', matching("-.*", "below 0")))}};

    const auto button = [](const char* kind) { return parts(':', {exactly(kind), key}); };
    const Form gems = parts(':', {exactly("4"), whole(1)});
    const Form skip = exactly("0");
    // Stands for a cell like "3:someKey,0". Row 15 puts a gem price between the two parts, as in
    // "3:someKey,4:20,0".
    const Form video = parts(',', {button("3"), skip});
    const Form confirm = button("5");
    // Button is open per column because its layout depends on the row; the row rules below cover
    // every row from 1 on, so a new pop-up inserted before row 19 shifts them.
    book["DPopup"] = {
        {text("title describe increment", key), integer("titleID", oneOf({1, 3, 4, 5, 6, 7})),
         integer("type", whole(0, 1)), integer("popupIcon", picture("RewardIcon/{}")), text("Button", anything)},
        {rowCount(24), checkFishGates, onRows(1, 13, "Button", confirm), onRow(14, "Button", video),
         onRow(15, "Button", parts(',', {button("3"), gems, skip})), onRow(16, "Button", video),
         onRow(17, "Button", confirm), onRow(18, "Button", parts(',', {button("1"), gems, skip})),
         onRows(19, Unbounded, "Button", confirm)}};

    // Rows 7, 8, 10 and 11 may not end a chain, so their next must be at least 1. btnPath takes
    // any text but an empty one.
    book["DGuide"] = {
        {integer("type", whole(1, 2)), integer("next", orNone(rowOf("DGuide"))), integer("isTalk", whole(0, 2)),
         text("btnPath", matching(".+", "a path, or 0")), text("tipsText", orNone(key))},
        {rowCount(27), checkGuideChains, onRow(5, "type", exactly("2")), onRows(7, 8, "next", whole(1)),
         onRows(10, 11, "next", whole(1))}};

    // Exactly two rewards, such as "1:100,3:5".
    const Form bundle = list(',', parts(':', {whole(1, 5), whole(1)}), 2, 2);
    // The reward type decides how rewardNumber reads: 4 takes a bundle, the others one number,
    // capped at 50 for type 3. Rows 1 to 27 are of type 1, so limit matters to the first two
    // variety rules. Asking for six types in the six rows 55 to 60, and again in 111 to 116,
    // leaves no room for a repeat there.
    book["DTask"] = {
        {text("name describe", key), integer("type limit fishTypeSkin", whole(0)), integer("fishType", taskLook),
         integer("param", all({whole(1), dependingOn("taskType", {{24, exactly("1")}})})),
         integer("taskType", oneOf({1,  2,  3,  4,  5,  6,  7,  8,  9,  11, 12, 13, 16, 17,
                                    18, 19, 20, 24, 25, 26, 27, 28, 29, 30, 31, 33, 34})),
         integer("rewardType", whole(1, 5)),
         text(
             "rewardNumber",
             dependingOn("rewardType", {{1, whole(1)}, {2, whole(1)}, {3, whole(1, 50)}, {4, bundle}, {5, whole(1)}}))},
        {rowCount(116), onRows(1, 27, "type", exactly("1")), onRows(28, 54, "type", exactly("2")),
         onRows(55, 110, "type", exactly("3")), onRows(111, Unbounded, "type", exactly("4")), taskVariety(1, 9, 4),
         taskVariety(1, 16, 7), taskVariety(55, 60, 6), taskVariety(111, 116, 6)}};
}

void addWardrobeRules(RuleBook& book) {
    // Applied where a row is unlocked that way: getType 9 for avatars and frames, unlockType 4 for
    // adornments.
    const Form season = whole(1, 4);
    // getType decides what avatarId may be: "1" for 0, a fish for 5, and -1001 or lower for 8 and
    // 9, which name their fish in avatarConsume instead. As ids are unique, one row at most can
    // have getType 0. moreConsume may be "0" in general, but getType 9 needs three parts such as
    // "2,1,30". The last rule works both ways: neither avatar -1013 nor skin 17_2 may appear
    // without the other.
    book["DAvatar"] = {
        {integer("propType avatarType"), integer("getType", oneOf({0, 5, 8, 9})), integer("isTurn", whole(0, 1)),
         text("unlockText", key),
         integer("avatarId", all({picture("HeadInfo/{}"), dependingOn("getType", {{0, exactly("1")},
                                                                                  {5, fish},
                                                                                  {8, whole(-Unbounded, -1001)},
                                                                                  {9, whole(-Unbounded, -1001)}})})),
         integer("avatarConsume", dependingOn("getType", {{8, fish}, {9, fish}})), text("forFishSkin", orNone(look())),
         integer("howPassCheck", dependingOn("getType", {{9, season}})),
         text("moreConsume",
              all({orNone(list(',', whole(), 3, 3)),
                   dependingOn("getType", {{9, parts(',', {whole(1, 3), whole(0, 1), whole(1, 50)})}})}))},
        {unique("avatarId"), rowPerFish("avatarId"),
         eachRow("forFishSkin", "the festival exchange pairs avatar -1013 with 17_2",
                 [](const Row& row) { return (row["avatarId"] == -1013) == (row.text("forFishSkin") == "17_2"); })}};

    // Frame 12 has getType 8, which fixes its avatarConsume at 38. That agrees with DStarLevel,
    // where row 38 has star 38 and the reward "20:12"; change these together.
    book["DFrame"] = {
        {integer("propType isTurn festivalLimit"), integer("getType", oneOf({0, 3, 4, 5, 6, 7, 8, 9, 10, 11})),
         integer("frameId", object("HeadFrame/{}")), text("unlockText", key),
         integer("avatarConsume",
                 dependingOn("getType", {{3, whole(1)}, {4, whole(1)}, {8, exactly("38")}, {9, whole(1, 3)}})),
         integer("howPassCheck", dependingOn("getType", {{9, season}})),
         integer("festivalId", dependingOn("getType", {{10, rowOf("DFestival")}}))},
        {rowCount(12), onRow(1, "getType", exactly("0")), onRow(12, "getType", exactly("8")),
         eachRow("frameId", "must be the row's id", [](const Row& row) { return row["frameId"] == row.id(); })}};

    // A cost is demanded for unlockType 1 only. Types 4 and 5 cannot be limited to certain fish,
    // while the others may list looks such as "17_1,17_2". Row 1 is pinned because row 7 of
    // DStarLevel gives it as "27:1".
    book["DAdorn"] = {
        {integer("systemType toDataId festivalLimit"), integer("type unlockType", whole(1, 5)),
         integer("cost", dependingOn("unlockType", {{1, whole(1)}})), text("name des", key),
         integer("icon", picture("Adorn/{}")), integer("howPassCheck", dependingOn("unlockType", {{4, season}})),
         text("fishlimit",
              all({orNone(list(',', look())), dependingOn("type", {{4, exactly("0")}, {5, exactly("0")}})}))},
        {checkAdornmentSlots, onRow(1, "type", exactly("1")), onRow(1, "unlockType", exactly("3")),
         onRow(1, "fishlimit", exactly("0"))}};
}

}  // namespace

void addProgressRules(RuleBook& book) {
    addLadderRules(book);
    addLobbyRules(book);
    addWardrobeRules(book);
}

}  // namespace bake::tables
