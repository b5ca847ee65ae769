#pragma once

#include <cstddef>
#include <iterator>
#include <map>

/// The rows of one design table in id order, without their ids, for a range-for or a ranges algorithm. It stands in
/// for `std::views::values`, which the static checker's compiler cannot read over a map. It holds the table by
/// reference: the table outlives it, as every table lives for the whole run.
template <class Row>
class TableRows {
    using Entry = typename std::map<int, Row>::const_iterator;

public:
    class iterator {
    public:
        using value_type = Row;
        using difference_type = std::ptrdiff_t;
        using iterator_category = std::forward_iterator_tag;

        iterator() = default;
        explicit iterator(Entry at) : at_(at) {}

        const Row& operator*() const { return at_->second; }
        const Row* operator->() const { return &at_->second; }
        iterator& operator++() {
            ++at_;
            return *this;
        }
        iterator operator++(int) {
            iterator was = *this;
            ++at_;
            return was;
        }
        bool operator==(const iterator&) const = default;

    private:
        Entry at_;
    };

    explicit TableRows(const std::map<int, Row>& table) : table_(&table) {}

    iterator begin() const { return iterator(table_->begin()); }
    iterator end() const { return iterator(table_->end()); }
    size_t size() const { return table_->size(); }
    bool empty() const { return table_->empty(); }

private:
    const std::map<int, Row>* table_;
};
