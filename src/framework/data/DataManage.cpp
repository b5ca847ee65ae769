/*
 * Reads JSON tables into typed rows and keeps them by name behind a type-erased pointer. The load
 * template in the header supplies a sink that knows the row class; the code here parses the text,
 * wraps each row's cells as a RowSource and calls that sink once per table. Lookups come back
 * through the same map, where the stored row class is checked before the header casts the pointer.
 */
#include "framework/data/DataManage.h"

#include <nlohmann/json.hpp>

#include "engine/core/Fault.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"

namespace {

class JsonRow final : public RowSource {
public:
    // Throws when a row is not a JSON object. The cells are only referenced, so the parsed
    // document must outlive this.
    explicit JsonRow(const nlohmann::json& cells) : cells_(cells.get_ref<const nlohmann::json::object_t&>()) {}

    void read(const char* column, int& value) const override { readCell(column, value); }
    void read(const char* column, float& value) const override { readCell(column, value); }
    void read(const char* column, std::string& value) const override { readCell(column, value); }

private:
    template <class Value>
    void readCell(const char* column, Value& value) const {
        // An absent column keeps the field's default, but text in a number column throws and so
        // costs the whole table.
        if (const auto found = cells_.find(column); found != cells_.end()) found->second.get_to(value);
    }

    const nlohmann::json::object_t& cells_;
};

}  // namespace

void DataManage::laodDataTable(const std::string& tablePath, const std::function<void(const std::string&)>& callback) {
    const std::optional<std::string> text = Resources::read(tablePath + ".json");
    if (!text) fail("the table {} is missing from the game's files", tablePath);
    callback(*text);
}

void DataManage::readTables(const std::string& tablePath, std::string_view tableName, bool isTableArray,
                            const TableSink& sink) {
    const auto readTable = [&](std::string_view name, const nlohmann::json& table) {
        const auto& array = table.at("dataArray");
        // Built in full before the pointers below are taken, since a vector that grew would move
        // its rows.
        const std::vector<JsonRow> rows(array.begin(), array.end());
        std::vector<const RowSource*> sources;
        sources.reserve(rows.size());
        for (const JsonRow& row : rows) sources.push_back(&row);
        sink(name, sources);
    };
    // The failure for a missing resource is raised outside the try below, so it is not turned into
    // a log line.
    laodDataTable(tablePath, [&](const std::string& text) {
        if (text.empty()) return;
        try {
            const auto document = nlohmann::json::parse(text);
            if (!isTableArray) return readTable(tableName, document);
            // Tables are handed over one by one, so those before a bad one stay cached while it
            // and those after it are lost.
            for (const auto& table : document.at("tableArray"))
                readTable(table.at("tableName").get<std::string>(), table);
        } catch (const std::exception& failure) {
            Log::error("{} 解析失败！   {}", tablePath, failure.what());
        }
    });
}

int DataManage::getDataCount(std::string_view tableName) const {
    const auto found = dataTables_.find(tableName);
    return found == dataTables_.end() ? 0 : found->second.count;
}

void DataManage::add(std::string_view tableName, Entry entry) {
    if (!dataTables_.emplace(tableName, std::move(entry)).second) fail("there is already a table {}", tableName);
}

const void* DataManage::rowsOf(std::string_view tableName, std::string_view rowClass) const {
    const auto found = dataTables_.find(tableName);
    if (found == dataTables_.end()) return nullptr;
    // This check is what makes the header's cast from void valid. It compares row classes, not
    // table names, so one class can serve several tables.
    if (found->second.rowClass != rowClass) fail("the table {} holds no {} rows", tableName, rowClass);
    return found->second.rows.get();
}

void DataManage::logMiss(std::string_view tableName, int id) {
    Log::info("没有找到 {} {} 的数据", tableName, id);
}

void DataManage::throwMiss(std::string_view tableName, int id) {
    fail("the table {} has no row {}", tableName, id);
}
