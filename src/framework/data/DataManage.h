#pragma once

#include <functional>
#include <map>
#include <memory>
#include <ranges>
#include <string>
#include <vector>

#include "framework/core/Singleton.h"
#include "framework/data/Data.h"
#include "framework/data/TableRows.h"

/// The design tables, by name and row id. They are loaded once at start and never change, so a row's address holds
/// for the whole run. A table is named after its row class unless it was loaded under another name.
class DataManage : public Singleton<DataManage> {
public:
    template <class Row>
    using Table = std::map<int, Row>;

    /// Loads every table the game ships with.
    void loadShippedTables();

    /// Loads the JSON resource `tablePath`, given without its extension. With `isTableArray` it holds several tables,
    /// each under its own name. A table that does not parse, or whose name is taken, is logged and dropped whole.
    template <class Row>
    void laodDataTable(const std::string& tablePath, std::string_view tableName = {}, bool isTableArray = false) {
        const auto cache = [this](std::string_view name, const std::vector<const RowSource*>& sources) {
            std::vector<Row> rows;
            rows.reserve(sources.size());
            for (const RowSource* source : sources) rows.push_back(Data::read<Row>(*source));
            cacheTable(name, std::move(rows));
        };
        readTables(tablePath, tableName.empty() ? Row::TableName : tableName, isTableArray, cache);
    }

    /// Hands over the resource's whole text. A missing resource is a Fault.
    void laodDataTable(const std::string& tablePath, const std::function<void(const std::string&)>& callback);

    /// The first row of an id wins. A name that is taken is a Fault.
    template <class Row>
    void cacheTable(std::string_view tableName, std::vector<Row> rows) {
        auto table = std::make_shared<Table<Row>>();
        for (Row& row : rows) table->try_emplace(row.id, std::move(row));
        add(tableName, {table, Row::TableName, static_cast<int>(table->size())});
    }

    /// Null, and logged, when the table or the row is missing.
    template <class Row>
    const Row* getData(std::string_view tableName, int id) const {
        if (const Table<Row>* table = getTable<Row>(tableName)) {
            if (const auto found = table->find(id); found != table->end()) return &found->second;
        }
        logMiss(tableName, id);
        return nullptr;
    }
    template <class Row>
    const Row* getData(int id) const {
        return getData<Row>(Row::TableName, id);
    }

    /// Null when no table has that name.
    template <class Row>
    const Table<Row>* getTable(std::string_view tableName = Row::TableName) const {
        return static_cast<const Table<Row>*>(rowsOf(tableName, Row::TableName));
    }

    /// 0 when no table has that name.
    int getDataCount(std::string_view tableName) const;

    /// For callers that rely on the row: a missing one is a Fault.
    template <class Row>
    static const Row& row(std::string_view tableName, int id) {
        const Row* found = Instance().getData<Row>(tableName, id);
        if (!found) throwMiss(tableName, id);
        return *found;
    }
    template <class Row>
    static const Row& row(int id) {
        return row<Row>(Row::TableName, id);
    }

    /// Every row in id order, to loop over; none when the table is missing.
    template <class Row>
    static auto rows(std::string_view tableName = Row::TableName) {
        static const Table<Row> none;
        const Table<Row>* table = Instance().getTable<Row>(tableName);
        return TableRows<Row>(table ? *table : none);
    }

    /// The first row whose column holds `value`, or null: `DataManage::find(&DSkin::preId, fishId)`.
    template <class Row, class Column>
    static const Row* find(Column Row::*column, const std::type_identity_t<Column>& value) {
        for (const Row& row : rows<Row>()) {
            if (row.*column == value) return &row;
        }
        return nullptr;
    }

    template <class Row>
    static int count() {
        return Instance().getDataCount(Row::TableName);
    }

private:
    struct Entry {
        std::shared_ptr<const void> rows;
        std::string_view rowClass;
        int count = 0;
    };
    using TableSink = std::function<void(std::string_view name, const std::vector<const RowSource*>&)>;

    void readTables(const std::string& tablePath, std::string_view tableName, bool isTableArray, const TableSink& sink);
    void add(std::string_view tableName, Entry entry);
    const void* rowsOf(std::string_view tableName, std::string_view rowClass) const;
    static void logMiss(std::string_view tableName, int id);
    [[noreturn]] static void throwMiss(std::string_view tableName, int id);

    std::map<std::string, Entry, std::less<>> dataTables_;
};
