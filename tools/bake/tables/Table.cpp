/*
 * Turns a JSON source into rows of cells, and writes such rows back as the resource. Reading ties
 * each row to its line in the source, so that a later failure can point there. It also proves that
 * the ids run from 1 without gaps, which is what lets a row be fetched by its id as an index.
 * Cells stay text throughout and become numbers when they are asked for.
 */
#include "bake/tables/Table.h"

#include <fmt/format.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "bake/text/Pieces.h"

namespace bake::tables {
namespace {

using nlohmann::json;

json parse(const Source& source, const std::string& text) {
    try {
        return json::parse(text);
    } catch (const json::parse_error& error) {
        const auto line = std::ranges::count(std::string_view(text).substr(0, error.byte), '\n') + 1;
        throw BakeError(source.at(static_cast<int>(line)), error.what());
    }
}

// A line counts as a row when it holds "id" with its quotes, so a column such as "frameId" does
// not match. Two rows on one line count once, which read notices by comparing the totals.
std::vector<int> rowLines(const std::string& text) {
    std::vector<int> numbers;
    int number = 0;
    for (const std::string& line : lines(text)) {
        ++number;
        if (line.find("\"id\"") != line.npos) numbers.push_back(number);
    }
    return numbers;
}

void addCells(Row& row, const json& cells) {
    for (const auto& [column, value] : cells.items()) {
        row.expect(value.is_string() || value.is_number(), column, "must be a number or a text");
        const CellType number = value.is_number_integer() ? CellType::Integer : CellType::Float;
        // A column that is already there is kept. This is why read adds the row's own cells before
        // those of "everyRow".
        row.cells.try_emplace(column, value.is_string() ? Cell{CellType::Text, value} : Cell{number, value.dump()});
    }
}

}  // namespace

std::string Row::text(const std::string& column) const {
    const auto found = cells.find(column);
    return found == cells.end() ? "" : found->second.value;
}

// Text that does not start with a number gives 0 instead of an error, and "12#30" gives 12.
double Row::number(const std::string& column) const {
    return std::atof(text(column).c_str());
}

void Row::expect(bool holds, const std::string& column, const std::string& rule) const {
    if (!holds) throw BakeError(where, fmt::format("{} row {}, {}: {}", table, id(), column, rule));
}

Table Table::read(const Source& source) {
    const std::string text = source.read();
    const json document = parse(source, text);
    // The keys must be tested before they are used, because [] on a const json object is undefined
    // for a missing key.
    if (!document.contains("dataArray") || !document.contains("tableName") || !document["tableName"].is_string())
        throw BakeError(source.at(1), "a table needs a \"tableName\" and a \"dataArray\"");

    Table table{document["tableName"], source.at(1)};
    const std::vector<int> numbers = rowLines(text);
    // The loop below takes its line numbers by row index, so the two counts must agree before it
    // starts.
    table.expect(numbers.size() == document["dataArray"].size(), "every row needs an id and a line of its own");
    for (const json& cells : document["dataArray"]) {
        Row row{table.name, source.at(numbers[table.size()])};
        addCells(row, cells);
        addCells(row, document.value("everyRow", json::object()));
        // The current row is not yet in the table, so the first one must have id 1.
        row.expect(row.id() == table.size() + 1, "id", fmt::format("must be {}: ids have no gaps", table.size() + 1));
        table.rows.push_back(std::move(row));
    }
    return table;
}

// Cells come out sorted by column name, since they are kept in a map. Texts are quoted and escaped
// again, numbers are written as they are stored, and cells from "everyRow" appear in every row
// that lacked them.
std::string Table::resource() const {
    std::vector<std::string> written;
    for (const Row& row : rows) {
        std::vector<std::string> cells;
        for (const auto& [column, cell] : row.cells) {
            const std::string value = cell.type == CellType::Text ? json(cell.value).dump() : cell.value;
            cells.push_back(fmt::format("\"{}\":{}", column, value));
        }
        written.push_back(fmt::format("{{{}}}", fmt::join(cells, ",")));
    }
    return fmt::format("{{\"tableName\":\"{}\",\"dataArray\":[\n{}\n]}}\n", name, fmt::join(written, ",\n"));
}

const Row& Table::row(int id) const {
    expect(id >= 1 && id <= size(), fmt::format("row {} is needed", id));
    return rows[id - 1];
}

// Values are compared as text, so "1" does not find "1.0", and "" finds a row without the cell.
// The pointer is good as long as the rows are not changed.
const Row* Table::find(const std::string& column, const std::string& value) const {
    const auto found = std::ranges::find_if(rows, [&](const Row& row) { return row.text(column) == value; });
    return found == rows.end() ? nullptr : &*found;
}

void Table::expect(bool holds, const std::string& rule) const {
    if (!holds) throw BakeError(where, fmt::format("{}: {}", name, rule));
}

const Table& Tables::operator()(const std::string& file) const {
    // The empty table is static so that the reference outlives the call. Asking it for a row fails
    // the bake.
    static const Table none{"a missing table", {"content/tables"}};
    const auto found = find(file);
    return found == end() ? none : found->second;
}

}  // namespace bake::tables
