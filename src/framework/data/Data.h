#pragma once

#include <string>
#include <string_view>

#include "framework/data/Cell.h"

/// The cells of one row while it is being read. A cell that is not there leaves `value` as it is.
class RowSource {
public:
    virtual void read(const char* column, int& value) const = 0;
    virtual void read(const char* column, float& value) const = 0;
    virtual void read(const char* column, std::string& value) const = 0;

protected:
    ~RowSource() = default;
};

/// Declares a field of a row class and fills it from the cell of the same name: type, name and, if wanted, a default.
#define COLUMN(Type, name, ...) Type name = column<Type>(#name __VA_OPT__(, ) __VA_ARGS__)

/// The base of every design-table row. A row class is a plain struct with a `TableName` and a COLUMN for each field.
class Data {
public:
    Data() = default;

    template <class Row>
    static Row read(const RowSource& source) {
        // A row derived from another row reaches its Data through brace elision, which is sound.
        Row row{{Data(source)}};  // NOLINT(clang-diagnostic-missing-braces)
        row.source_ = nullptr;
        return row;
    }

protected:
    template <class Value>
    Value column(const char* name, Value value = {}) const {
        if (source_) source_->read(name, value);
        return value;
    }

private:
    explicit Data(const RowSource& source) : source_(&source) {}

    const RowSource* source_ = nullptr;

public:
    COLUMN(int, id);
};
