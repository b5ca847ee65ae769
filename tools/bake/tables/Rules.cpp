/*
 * Checks a table in two passes: first the cells of every row against the forms of their columns,
 * then the structure rules in the order they are listed. The factory functions below return those
 * rules as closures that keep copies of their arguments, so a rule book can be built once and run
 * later on. Failures are thrown by expect, so the first broken rule ends the check of that table.
 */
#include "bake/tables/Rules.h"

#include <fmt/format.h>

#include <set>

#include "bake/text/Pieces.h"

namespace bake::tables {
namespace {

void checkCell(const Columns& columns, const Place& place) {
    const auto found = place.row.cells.find(place.column);
    if (found == place.row.cells.end()) {
        // The form still runs on a cell that is left out, so a column with whole(1) is in effect
        // required: 0 fails it.
        if (!columns.mayBeLeftOut) columns.form(columns.type == CellType::Text ? "" : "0", place);
        return;
    }
    const Cell& cell = found->second;
    const bool wantsText = columns.type == CellType::Text;
    // Just text and number are told apart here, so a Float column also takes 3. The next step is
    // what keeps 2.5 out of an Integer column.
    place.expect(wantsText == (cell.type == CellType::Text), wantsText ? "must be in quotes" : "must not be in quotes");
    if (columns.type == CellType::Integer) whole()(cell.value, place);
    columns.form(cell.value, place);
}

}  // namespace

void Rules::check(const Table& table, const Tables& tables, Job& job) const {
    table.expect(table.size() > 0, "there are no rows");
    std::set<std::string> known{"id"};
    for (const Columns& group : columns) {
        for (const std::string& name : pieces(group.names, ' ')) known.insert(name);
    }
    for (const Row& row : table.rows) {
        checkCell(integer("id"), {tables, job, row, "id"});
        // A misspelt column would otherwise pass unnoticed, since the correct name would merely be
        // checked as left out.
        for (const auto& [name, cell] : row.cells) row.expect(known.contains(name), name, "there is no such column");
        for (const Columns& group : columns) {
            for (const std::string& name : pieces(group.names, ' ')) checkCell(group, {tables, job, row, name});
        }
    }
    for (const Structure& rule : structure) rule(table, tables, job);
}

Structure rowCount(int least, int most) {
    return [=](const Table& table, const Tables&, Job&) {
        table.expect(table.size() >= least, fmt::format("at least {} rows are needed", least));
        table.expect(table.size() <= most, fmt::format("at most {} rows are allowed", most));
    };
}

Structure rowPerRowOf(const std::string& file) {
    // A missing table counts as 0 rows, which no checked table can match, as empty ones have been
    // refused by then.
    return [file](const Table& table, const Tables& tables, Job&) {
        table.expect(table.size() == tables(file).size(), fmt::format("it needs as many rows as {}", file));
    };
}

Structure rowPerFish(const std::string& column) {
    return [column](const Table& table, const Tables& tables, Job&) {
        // Special fish have the ids from 0 downwards, one for each row of DSkin. With 20 skins and
        // 30 fish the ids run from -19 to 30.
        for (int id = 1 - tables("DSkin").size(); id <= tables("DFish").size(); ++id)
            table.expect(table.find(column, std::to_string(id)), fmt::format("no row has {} {}", column, id));
    };
}

// The first row with a given text finds itself and passes, later ones find that first row and
// fail. Cells left out read as "", so two of them clash.
Structure unique(const std::string& column) {
    return [column](const Table& table, const Tables&, Job&) {
        for (const Row& row : table.rows)
            row.expect(table.find(column, row.text(column)) == &row, column, "an earlier row has the same");
    };
}

Structure rising(const std::string& column, double step) {
    return [column, step](const Table& table, const Tables&, Job&) {
        for (int id = 2; id <= table.size(); ++id) {
            const double least = table.row(id - 1).number(column) + step;
            table.row(id).expect(table.row(id).number(column) >= least, column,
                                 fmt::format("must be at least {} after the row before", least));
        }
    };
}

Structure onRows(int first, int last, const std::string& column, const Form& form) {
    return [first, last, column, form](const Table& table, const Tables& tables, Job& job) {
        // A fixed last row must exist, because Table::row fails the bake when the table is
        // shorter.
        for (int id = first; id <= (last == Unbounded ? table.size() : last); ++id) {
            const Row& row = table.row(id);
            form(row.cells.contains(column) ? row.text(column) : "0", {tables, job, row, column});
        }
    };
}

Structure eachRow(const std::string& column, const std::string& rule, const std::function<bool(const Row&)>& holds) {
    return [column, rule, holds](const Table& table, const Tables&, Job&) {
        for (const Row& row : table.rows) row.expect(holds(row), column, rule);
    };
}

}  // namespace bake::tables
