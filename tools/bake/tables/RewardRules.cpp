// What hands out goods: the pass, the shops, sign-in, the raffle and the party league.

#include <fmt/format.h>

#include "bake/tables/Rules.h"
#include "bake/text/Pieces.h"

namespace bake::tables {
namespace {

constexpr int PassLevels = 50;
constexpr int PassFrameLevel = 15;
constexpr int LeaguePlaces = 50;
// The first index is the season minus 1, the second the track minus 1: DPassCheck2_3 takes [1][2],
// which is -12.
constexpr int PassFish[4][3] = {{-5, -6, -7}, {-10, -11, -12}, {-13, -14, -15}, {-17, -18, -19}};

/// Only what claiming everything at once hands out.
Form passGoods() {
    const auto item = [](const std::string& pair, const Place& place) {
        oneOf({1, 2, 5, 6, 10, 11, 16, 17, 21})(pair.substr(0, pair.find(':')), place);
    };
    // Pairs are split at semicolons because a comma already separates the ends of a range:
    // "1:5;2:3,6" is 5 of item 1 and 3 to 6 of item 2.
    return list(';', all({item, itemPair(true)}));
}

// The row's payIcon decides whether the cell is a single prize, read by the kind before its colon,
// or ordinary pass goods. Kinds 9, 22 and 23 must name this track's fish.
Form premiumReward(const std::string& trackFish) {
    const Form ownFish = exactly(trackFish);
    const Form prize = byKind(':', {{"9", parts(':', {anything, ownFish})},
                                    {"22", parts(':', {anything, parts(',', {ownFish, whole(1, 3)})})},
                                    {"23", parts(':', {anything, all({parts(',', {ownFish, anything}), look(',')})})},
                                    {"27", parts(':', {anything, parts(',', {rowOf("DAdorn"), whole()})})}});
    return [=](const std::string& cell, const Place& place) {
        const int icon = place.row["payIcon"];
        const bool showsPrize = icon == 8 || (icon >= 18 && icon <= 23);
        (showsPrize ? prize : passGoods())(cell, place);
        // The equality works both ways: level 1 without a "9:" prize fails, and so does a "9:"
        // prize on level 2.
        place.expect(cell.starts_with("9:") == (place.row.id() == 1), "the track's fish belongs on level 1 alone");
    };
}

// Rows are matched by id with DPassCheck1_1, so later seasons must follow it too. If that table is
// absent or shorter, the row lookup itself fails the bake.
void checkSeniorLevels(const Table& table, const Tables& tables, Job&) {
    for (const Row& row : table.rows)
        row.expect(row["SeniorSign"] == tables("DPassCheck1_1").row(row.id())["SeniorSign"], "SeniorSign",
                   "must be the same on all tracks");
}

Rules passRules(int trackFish) {
    // freeReward accepts anything as a column because its form depends on the level, which the row
    // rules below settle. NextCost may be 0 on level 50 but must be at least 1 before it.
    return {{integer("freeIcon payIcon", picture("PassCheck/{}")), text("freeName payName", key),
             text("freeReward", anything), text("PayReward", premiumReward(std::to_string(trackFish))),
             integer("needExp NextCost", whole(0)), integer("SeniorSign", whole(0, 1))},
            {rowCount(PassLevels, PassLevels), checkSeniorLevels, onRows(1, PassLevels - 1, "NextCost", whole(1)),
             onRows(1, PassFrameLevel - 1, "freeReward", passGoods()),
             onRow(PassFrameLevel, "freeReward", parts(':', {exactly("20"), rowOf("DFrame")})),
             onRows(PassFrameLevel + 1, PassLevels, "freeReward", passGoods())}};
}

// Walks each ticket's rows in file order and keeps the last place covered so far. After "1" and
// "2#3" that is 3, so the next region must start at 4. std::stoi relies on the column forms having
// been checked first, as Rules::check does.
void checkLeagueBands(const Table& table, const Tables&, Job&) {
    for (int ticket = 1; ticket <= 3; ++ticket) {
        int covered = 0;
        int band = 0;
        for (const Row& row : table.rows) {
            if (row["type"] != ticket) continue;
            const auto places = pieces(row.text("rewardRegion"), '#');
            row.expect(std::stoi(places.front()) == covered + 1, "rewardRegion",
                       fmt::format("must start at place {}", covered + 1));
            covered = std::stoi(places.back());
            ++band;
            // The band was just counted, so the first one is 1: gems may be given in bands 1 to 3,
            // money in bands 1 to 6.
            row.expect(band < 4 || row["rewardGem"] == 0, "rewardGem", "the window shows none from the fourth band");
            row.expect(band < 7 || row["rewardMoney"] == 0, "rewardMoney",
                       "the window shows none from the seventh band");
        }
        // This also catches a ticket without rows, since covered is then still 0.
        table.expect(covered == LeaguePlaces, fmt::format("ticket {} must cover places 1 to {}", ticket, LeaguePlaces));
    }
}

}  // namespace

Form directItem() {
    return all({oneOf({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 15, 16, 17, 18, 21, 24, 25, 26}), picture("Item/{}")});
}

Form itemPair(bool ranges) {
    return [=](const std::string& pair, const Place& place) {
        Form amount = whole(1, pair.starts_with("24:") ? 50 : Unbounded);
        // For items 8 and 9 the second half is a preId from DSkin, not a count, so 0 or a negative
        // number can be right, as in "9:-1".
        if (pair.starts_with("8:") || pair.starts_with("9:")) {
            amount = rowOf("DSkin", "preId");
        } else if (ranges && pair.find(',') != pair.npos && !pair.starts_with("26:")) {
            // The range is built on the form chosen above. Item 26 is left out, so its amount
            // stays a single number even where ranges are allowed.
            amount = span(',', amount);
        }
        parts(':', {directItem(), amount})(pair, place);
    };
}

void addRewardRules(RuleBook& book) {
    for (int season = 1; season <= 4; ++season) {
        for (int track = 1; track <= 3; ++track)
            book[fmt::format("DPassCheck{}_{}", season, track)] = passRules(PassFish[season - 1][track - 1]);
    }

    // Commas split the pairs here, so itemPair is built without ranges: "1:5,2:3" is two items.
    const Form pairs = list(',', itemPair());
    // Number 27 is not a direct item, so itemPair would refuse it.
    const Form adornment = parts(':', {exactly("27"), rowOf("DAdorn")});
    // The columns say what a cell may hold, and the row rules then demand the goods that certain
    // rows must have. The check for two tickets uses anything because the column form has already
    // checked the pairs. More than 22 rows are allowed.
    book["DShop"] = {
        {text("name", key), integer("type", whole(1, 4)), text("money", whole(0)),
         integer("buff rewardDiamond", whole(0)), integer("frameId", orNone(rowOf("DFrame"))),
         text("shopGold shopSkin shopRoll shopPearl", orNone(itemPair())), text("shopTickets", orNone(pairs)),
         text("adorn", orNone(adornment))},
        {rowCount(22), onRow(1, "money", whole(1)), onRows(1, 6, "rewardDiamond", whole(1)),
         onRows(8, 9, "shopGold", itemPair()), onRows(8, 9, "shopSkin", itemPair()),
         onRows(8, 9, "shopTickets", list(',', anything, 2, 2)), onRows(11, 12, "buff", whole(1)),
         onRows(19, 20, "adorn", adornment),
         eachRow("type", "must be 1 on row 1, 3 on rows 7 and 10, 4 on rows 11 and 12, else 2", [](const Row& row) {
             const std::map<int, int> types{{1, 1}, {7, 3}, {10, 3}, {11, 4}, {12, 4}};
             return row["type"] == (types.contains(row.id()) ? types.at(row.id()) : 2);
         })}};
    // The shop's gifts in another frame: as strict as the novice and festival gifts of DShop.
    book["DGift"] = {{text("limit", parts(':', {whole(), whole()})), integer("buff rewardDiamond", whole(0)),
                      text("shopGold shopSkin", itemPair()), text("shopTickets", list(',', itemPair(), 2, 2))},
                     {rowCount(3, 3)}};
    // The optional groups let the fish pair stand anywhere in the list, as in "1:5,9:0".
    book["DSignIn"] = {{text("name", anything), text("reward", pairs)},
                       {rowCount(7, 7), onRow(2, "reward", matching("(.*,)?9:0(,.*)?", "a reward with fish 0")),
                        onRow(7, "reward", matching("(.*,)?9:-1(,.*)?", "a reward with fish -1"))}};
    book["DTurntable"] = {{text("name", key), text("reward", itemPair()), integer("probability", whole(1))},
                          {rowCount(8, 8)}};
    book["DPartyGoods"] = {
        {text("name", key), integer("propID", directItem()), integer("number use", whole(1)), integer("show")},
        {rowCount(6, 6)}};

    const Form frame = all({rowOf("DFrame"), picture("Festival/{}")});
    // The propType of the row selects the form of both propID and number: looks and frames come
    // singly, direct items in any number from 1.
    book["DFestival"] = {{text("name", key), integer("propType", whole(0, 2)),
                          text("propID", dependingOn("propType", {{0, look()}, {1, directItem()}, {2, frame}})),
                          integer("use", whole(1)),
                          integer("number exchangeNumber",
                                  dependingOn("propType", {{0, exactly("1")}, {1, whole(1)}, {2, exactly("1")}}))},
                         {rowCount(7, 7), onRow(1, "propID", exactly("17_2"))}};
    book["DPartyReward"] = {
        {integer("type", whole(1, 3)), text("rewardRegion", list('#', whole(1, LeaguePlaces), 1, 2)),
         text("rewardTicket", parts('#', {whole(1, 3), whole(0)})), integer("rewardMoney rewardGem", whole(0))},
        {checkLeagueBands}};
}

}  // namespace bake::tables
