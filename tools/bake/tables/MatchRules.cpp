// What a match is made of: levels, bots, food and harpoons.

#include <fmt/format.h>

#include "bake/tables/Rules.h"
#include "bake/text/Pieces.h"

namespace bake::tables {
namespace {

// Doubles as the offset for school kinds: schoolPlans allows as many kinds as DFood has rows
// beyond these.
constexpr int PreyKinds = 7;
constexpr int BattleSchoolAreas = 8;
constexpr int PartySchoolAreas = 6;
// Splits DBehavior into rows 1 to 88, 89 to 118 and 119 alone, each range with its own action
// types. Inserting or removing bots means moving these two constants along.
constexpr int FirstPartyBot = 89;
constexpr int HarpoonBoss = 119;

Structure growsTo(const std::string& scaleColumn) {
    return eachRow("scaleAni", "must end on 10 x " + scaleColumn, [scaleColumn](const Row& row) {
        // Rounding keeps a product such as 22.999999 from missing 23. A scale of 1.26 gives 12.6
        // and so asks for a last entry of 13.
        return std::stoi(pieces(row.text("scaleAni"), ',').back()) == std::lround(row.number(scaleColumn) * 10);
    });
}

/// A list of DAction ids, each of a type that the bot's kind of match runs.
Form actionsOfTypes(const std::vector<int>& types) {
    // "0" entries are skipped. The row lookup takes the id as given; that it names an action is
    // the job of the control column's own form. The place passed on is the bot's, so a wrong type
    // is reported on the bot's row and not on the action's.
    return list(':', orNone([types](const std::string& id, const Place& place) {
                    oneOf(types)(place.tables("DAction").row(std::stoi(id)).text("actionType"), place);
                }));
}

void botSkins(const std::string& cell, const Place& place) {
    // The third part is let through here because its skins can only be judged together with the
    // fish. "50:17:1#2" then checks "17_1" and "17_2", so the fish also needs a row in DFishSkin,
    // which the fish form alone does not ask for.
    parts(':', {whole(0, 100), fish, anything})(cell, place);
    const auto choice = pieces(cell, ':');
    list('#', [&](const std::string& skin, const Place&) { look()(choice[1] + "_" + skin, place); })(choice[2], place);
}

void botAdornments(const std::string& entry, const Place& place) {
    // Proves that the ids exist before their rows are read below. For "2:5,6" both adornment 5 and
    // adornment 6 must have type 2.
    parts(':', {whole(1, 3), list(',', rowOf("DAdorn"))})(entry, place);
    const auto choice = pieces(entry, ':');
    for (const std::string& id : pieces(choice[1], ','))
        place.expect(place.tables("DAdorn").row(std::stoi(id)).text("type") == choice[0],
                     "adornment " + id + " is of another slot");
}

Form leavesSome(const std::string& battleColumn) {
    return [battleColumn](const std::string& bonus, const Place& place) {
        // The bonus plus the value in row 1 of DBattle must come to at least 1: with a maxBlood of
        // 150 the lowest bonus is -149. The limit is worked out per check, because the tables are
        // not at hand when the rule is built.
        whole(1 - place.tables("DBattle").row(1)[battleColumn])(bonus, place);
    };
}

void startingPrey(const std::string& cell, const Place& place) {
    list(',', parts(':', {all({whole(1, PreyKinds), object("Monster/Monster_20{}")}), whole(0)}))(cell, place);
    int kind = 0;
    // stoi stops at the ':', so "1:30,2:12" reads as kinds 1 and 2, while "1:30,3:12" fails at its
    // second pair. Together with the upper limit on kinds this rules out duplicates and more than
    // seven pairs.
    for (const std::string& pair : pieces(cell, ','))
        place.expect(std::stoi(pair) == ++kind, "kinds must count up from 1");
}

Form schoolPlans(int areas) {
    return [=](const std::string& cell, const Place& place) {
        // Built per check, since the limit depends on DFood: 12 rows allow kinds 1 to 5.
        const Form kinds = list(':', whole(1, place.tables("DFood").size() - PreyKinds));
        // One plan per area, no more and no fewer. A plan such as "1:2,3:5,45" holds the kinds 1
        // and 2, a count from 3 to 5 and a last number of at most 89.
        list(';', parts(',', {kinds, list(':', whole(1), 1, 2), whole(0, 89)}), areas, areas)(cell, place);
        for (const std::string& plan : pieces(cell, ';')) {
            // The count is one number or a range. Unlike span, the range must really widen: "5:5"
            // is refused and has to be written "5".
            const auto counts = pieces(pieces(plan, ',')[1], ':');
            place.expect(counts.size() == 1 || std::stoi(counts[0]) < std::stoi(counts[1]),
                         "a count's high end must be above its low end");
        }
    };
}

void addLevelRules(RuleBook& book) {
    // Shared by the three level tables. growsTo reads the last of these seven entries.
    const Columns growth = text("scaleAni", list(',', whole(1), 7, 7));

    // The row rules are strict: a battlespeed of exactly 2 or 17 fails, and an attack of 30 asks
    // for a maxBlood of at least 121.
    book["DBattle"] = {
        {integer("maxBlood attack dieExp lensDistance", whole(1)), integer("needExp", whole(8)),
         integer("meat", whole(5)), integer("evolution", exactly("0")),
         number("battlespeed attackInterval scale", positive), number("livespeed"), growth},
        {rowCount(9, 9), growsTo("scale"), rising("lensDistance", 0), onRow(1, "maxBlood", whole(150)),
         eachRow("battlespeed", "must lie between 2 and the speed-up's 17",
                 [](const Row& row) { return row.number("battlespeed") > 2 && row.number("battlespeed") < 17; }),
         eachRow("meat", "must share out into five chunks", [](const Row& row) { return row["meat"] % 5 == 0; }),
         eachRow("maxBlood", "must outlast two bites of the boss: 4 x attack",
                 [](const Row& row) { return row["maxBlood"] > 4 * row["attack"]; })}};
    // The scale to match stands in fishscale here; harpoonscale plays no part in growsTo.
    book["DHarpoonBattle"] = {
        {integer("needExp", whole(1, 5)), integer("lensDistance", whole(11)), integer("meatNumber"),
         number("battlespeed sprintspeed fishscale", positive), number("harpoonscale"), growth},
        {rowCount(3, 3), growsTo("fishscale"), eachRow("sprintspeed", "must be above battlespeed", [](const Row& row) {
             return row.number("sprintspeed") > row.number("battlespeed");
         })}};
    book["DBattleboss"] = {
        {integer("needExp lensDistance", whole(1)), number("battlespeed scale scaleEffects", positive), growth},
        {growsTo("scale"), rising("lensDistance", 0)}};
}

void addBotRules(RuleBook& book) {
    // A skillsCD above 0 is demanded for actionType 13 alone; dependingOn lets the other types
    // pass.
    book["DAction"] = {{integer("actionType", whole(0, 13)), integer("actionValue"),
                        integer("sprintPercent", whole(0, 100)), number("sprintTime sprintCD"),
                        number("skillsCD", dependingOn("actionType", {{13, positive}}))}};
    // The column form of control accepts any existing action or "0"; the row rules then narrow the
    // types by range. "0" is also a way out for fishSkin and fishAdorn, but not for specialSkin,
    // which needs both of its parts.
    book["DBehavior"] = {{integer("HPcontrol", leavesSome("maxBlood")), integer("Atkcontrol", leavesSome("attack")),
                          integer("aiTeam harpoonLvl harpoonExp harpoonId"), number("moveSpeed field", positive),
                          text("control", list(':', orNone(rowOf("DAction")))),
                          text("specialSkin", parts(':', {whole(0, 100), list(',', rowOf("DSkin", "preId"))})),
                          text("fishSkin", orNone(botSkins)), text("fishAdorn", orNone(list(';', botAdornments)))},
                         {rowCount(HarpoonBoss),
                          onRows(1, FirstPartyBot - 1, "control", actionsOfTypes({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10})),
                          onRows(FirstPartyBot, HarpoonBoss - 1, "control", actionsOfTypes({0, 1, 10, 11, 12, 13})),
                          onRow(HarpoonBoss, "control", actionsOfTypes({1, 10, 11, 12, 13})),
                          onRows(FirstPartyBot, HarpoonBoss, "HPcontrol", exactly("0")),
                          onRows(FirstPartyBot, HarpoonBoss - 1, "harpoonId", rowOf("DHorn")),
                          onRows(FirstPartyBot, HarpoonBoss - 1, "harpoonLvl", exactly("1"))}};
    book["DCountryName"] = {{integer("Country", all({whole(1), picture("Country/{}")})),
                             text("Name", matching(".{1,14}", "a name that fits a name plate"))},
                            {rowCount(50), unique("Name")}};
}

}  // namespace

void addMatchRules(RuleBook& book) {
    addLevelRules(book);
    addBotRules(book);

    // One row beyond the prey kinds leaves schoolPlans at least one kind to allow: 8 - 7 = 1.
    book["DFood"] = {{integer("speed", whole(1, 25)), integer("exp blood LiveBlood", whole(1)),
                      integer("type beEaten weight"), text("role", whole())},
                     {rowCount(PreyKinds + 1)}};
    // The texts are left open per column because their form depends on the row: rows 1 and 2 list
    // starting prey and a time, while rows 2 and 3 plan schools for eight and six areas.
    book["DScenefood"] = {
        {integer("type number"), text("foodnumber time fishSchool", anything)},
        {rowCount(3, 3), onRows(1, 2, "number", whole(10)), onRows(1, 2, "foodnumber", startingPrey),
         onRows(1, 2, "time", parts(':', {positive, whole(1)})), onRow(2, "fishSchool", schoolPlans(BattleSchoolAreas)),
         onRow(3, "fishSchool", schoolPlans(PartySchoolAreas))}};
    // In "0:5,1:3" the first range may start at 0 and the second at 1, and either may have equal
    // ends.
    book["DLive"] = {{number("time speedUp"),
                      text("obstacle festivalCandy", orNone(parts(',', {span(':', whole(0)), span(':', whole(1))}))),
                      text("shark", orNone(parts(',', {span(':', whole(0, 5)), real})))},
                     {rising("time")}};

    // One id needs three objects: 3 asks for Harpoons_3_1, Harpoons_3_2 and Harpoons_3_3.
    const Form harpoons =
        all({object("Harpoons/Harpoons_{}_1"), object("Harpoons/Harpoons_{}_2"), object("Harpoons/Harpoons_{}_3")});
    // The range 5 to 7 is written out both in the onRows rules and in the isUnlock check, so they
    // must change together. The minimum of seven rows keeps that range present. A cost of 0 passes
    // only with getType 0.
    book["DHorn"] = {
        {integer("id", harpoons), text("name", key), integer("getType", whole(0, 3)),
         integer("icon", picture("HornIcon/{}")), integer("cost isUnlock unlockCost unlockNumber", whole(0))},
        {rowCount(7, 10), onRow(1, "getType", exactly("0")), onRows(5, 7, "getType", whole(1)),
         onRows(5, 7, "unlockNumber", whole(1)), onRows(5, 7, "unlockCost", whole(1, 90)),
         eachRow("cost", "must be at least 1 unless the harpoon is owned",
                 [](const Row& row) { return row["getType"] == 0 || row["cost"] > 0; }),
         eachRow("isUnlock", "must be set on rows 5 to 7 and no others",
                 [](const Row& row) { return (row["isUnlock"] > 0) == (row.id() >= 5 && row.id() <= 7); })}};
}

}  // namespace bake::tables
