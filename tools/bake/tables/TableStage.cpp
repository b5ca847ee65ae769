/*
 * Reads the design tables while planning, adds the derived role table, and then plans one job per
 * table that checks it and writes its resource. The tables are shared by those jobs, because a
 * rule may look into other tables. Shipped tables that nothing provides get a job that fails, so
 * their absence is reported as well.
 */
#include <memory>
#include <set>

#include "bake/Stage.h"
#include "bake/tables/Rules.h"
#include "framework/data/ShippedTables.h"

namespace bake::tables {
namespace {

const RuleBook& ruleBook() {
    static const RuleBook book = [] {
        RuleBook rules;
        for (const auto add : {addFishRules, addMatchRules, addProgressRules, addRewardRules}) add(rules);
        return rules;
    }();
    return book;
}

std::vector<std::string> shippedTableFiles() {
    std::vector<std::string> files;
    forEachShippedTable([&]<class Row>(std::string_view file, std::string_view) { files.emplace_back(file); });
    return files;
}

/// A role is an ordinary fish that fights as any other does at the first level, so nobody has to write this table.
Table deriveRoles(const Table& fish, const Table& levels) {
    Table roles{"DRole", fish.where};
    const Row& level = levels.row(1);
    for (const Row& species : fish.rows) {
        Row role{roles.name, species.where};
        const auto copy = [&](const Row& from, CellType type, std::initializer_list<const char*> columns) {
            for (const char* column : columns) {
                // The cell takes the type given here, not the one it had. A battlespeed authored
                // as the number 1.5 is thus written in quotes. Cells that the source lacks stay
                // out of the role.
                if (from.cells.contains(column)) role.cells[column] = {type, from.text(column)};
            }
        };
        // Roles do not pass through Table::read, so their gapless ids come from keeping those of
        // DFish.
        copy(species, CellType::Integer, {"id"});
        copy(species, CellType::Text, {"name", "synthesisText"});
        copy(level, CellType::Text, {"battlespeed", "attackInterval", "lensDistance"});
        copy(level, CellType::Float, {"livespeed"});
        copy(level, CellType::Integer, {"maxBlood", "needExp", "attack", "dieExp", "meat"});
        roles.rows.push_back(std::move(role));
    }
    return roles;
}

void plan(Stage& stage) {
    const std::vector<Source> sources = stage.sources("tables", ".json");
    // The jobs hold on to the tables beyond the end of this function, hence the shared pointer.
    const auto tables = std::make_shared<Tables>();
    for (const Source& source : sources) (*tables)[source.name] = Table::read(source);
    // This replaces a DRole read from a file. Without both sources no role table is made, and the
    // loop below reports it if the game loads one.
    if (tables->contains("DFish") && tables->contains("DBattle"))
        (*tables)["DRole"] = deriveRoles(tables->at("DFish"), tables->at("DBattle"));

    for (const std::string& file : shippedTableFiles()) {
        if (tables->contains(file)) continue;
        stage.add(file, sources, [file](Job&) {
            throw BakeError({"content/tables/" + file + ".json"},
                            "the game loads table " + file + ", but no file makes it");
        });
    }

    // Any table may refer to any other, so each job depends on them all.
    for (const auto& [file, table] : *tables) {
        // The references point into the map that the captured pointer keeps alive. Entries must
        // not be removed from it once jobs are planned.
        stage.add(file, sources, [tables, &file = file, &table = table](Job& job) {
            const auto rules = ruleBook().find(file);
            // This must come before the next line, which would otherwise follow the end iterator.
            table.expect(rules != ruleBook().end(), "the game has no table of this file name");
            rules->second.check(table, *tables, job);
            job.write("Data/" + file + ".json", table.resource());
        });
    }
}

const Stage::Registration registration(StageOrder::Tables, {"tables", "text"}, plan);

}  // namespace
}  // namespace bake::tables
