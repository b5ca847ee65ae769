#pragma once

#include "bake/tables/Form.h"

namespace bake::tables {

/// Columns that share a type and a form. `names` are joined by spaces.
struct Columns {
    std::string names;
    CellType type;
    Form form;
    /// A cell that is left out is normally checked as 0 or "". These have a default of their own in the game.
    bool mayBeLeftOut = false;
};

inline Columns integer(std::string names, Form form = whole()) {
    return {std::move(names), CellType::Integer, std::move(form)};
}
inline Columns number(std::string names, Form form = real) {
    return {std::move(names), CellType::Float, std::move(form)};
}
inline Columns text(std::string names, Form form) {
    return {std::move(names), CellType::Text, std::move(form)};
}

/// A rule that spans cells, rows or tables. It runs after the table's own cells have passed.
using Structure = std::function<void(const Table& table, const Tables& tables, Job& job)>;

Structure rowCount(int least, int most = Unbounded);
/// As many rows as another table has.
Structure rowPerRowOf(const std::string& file);
/// Each fish, ordinary or special, has a row with its id in `column`.
Structure rowPerFish(const std::string& column);
Structure unique(const std::string& column);
/// From row to row the column gains at least `step`.
Structure rising(const std::string& column, double step = 1);
/// A further form for the cells of some rows.
Structure onRows(int first, int last, const std::string& column, const Form& form);
inline Structure onRow(int id, const std::string& column, const Form& form) {
    return onRows(id, id, column, form);
}
Structure eachRow(const std::string& column, const std::string& rule, const std::function<bool(const Row&)>& holds);

/// Everything the game relies on in one table.
struct Rules {
    void check(const Table& table, const Tables& tables, Job& job) const;

    std::vector<Columns> columns;
    std::vector<Structure> structure;
};

/// By the table's file name.
using RuleBook = std::map<std::string, Rules>;

void addFishRules(RuleBook& book);
void addMatchRules(RuleBook& book);
void addProgressRules(RuleBook& book);
void addRewardRules(RuleBook& book);

/// Items that any reward list may hold.
Form directItem();
/// "item:amount" for a direct item; with `ranges` the amount may be "low,high".
Form itemPair(bool ranges = false);

}  // namespace bake::tables
