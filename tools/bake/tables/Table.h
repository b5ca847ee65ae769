#pragma once

#include <map>
#include <string>
#include <vector>

#include "bake/Source.h"

namespace bake::tables {

enum class CellType { Integer, Float, Text };

struct Cell {
    CellType type = CellType::Integer;
    /// A text without its quotes, or a number as written.
    std::string value;
};

/// One row as authored. A cell it lacks reads as 0 or "".
struct Row {
    std::string text(const std::string& column) const;
    double number(const std::string& column) const;
    int operator[](const std::string& column) const { return static_cast<int>(number(column)); }
    int id() const { return (*this)["id"]; }

    /// Fails the bake, naming file, line, table, row and column, unless `holds`.
    void expect(bool holds, const std::string& column, const std::string& rule) const;

    std::string table;
    Where where;
    std::map<std::string, Cell> cells;
};

/// A design table as the bake sees it. Its ids run from 1 without gaps, or it would not have been read.
struct Table {
    /// Reads a JSON table with a row a line. The cells of its "everyRow" object stand in for those a row leaves out.
    static Table read(const Source& source);

    /// The resource the game loads.
    std::string resource() const;

    int size() const { return static_cast<int>(rows.size()); }
    const Row& row(int id) const;
    /// The first row with that cell, or null.
    const Row* find(const std::string& column, const std::string& value) const;
    void expect(bool holds, const std::string& rule) const;

    std::string name;
    Where where;
    std::vector<Row> rows;
};

/// All tables by their file names.
class Tables : public std::map<std::string, Table> {
public:
    /// A table that is not there has no rows.
    const Table& operator()(const std::string& file) const;
};

}  // namespace bake::tables
