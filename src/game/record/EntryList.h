#pragma once

#include <list>
#include <map>
#include <utility>

/// A stored list of entries, each under a `lookupKey()` of its own. An entry keeps its address however the list is
/// reordered, so a window may hold on to one.
template <class Entry>
class EntryList {
public:
    using value_type = Entry;
    using Key = decltype(std::declval<Entry>().lookupKey());

    EntryList() = default;
    EntryList(EntryList&&) noexcept = default;
    EntryList& operator=(EntryList&&) noexcept = default;

    /// Null when there is none.
    Entry* find(const Key& key) {
        const auto found = index_.find(key);
        return found == index_.end() ? nullptr : &*found->second;
    }

    /// As `find`, for an entry about to be changed: it moves to the end of the list.
    Entry* touch(const Key& key) {
        const auto found = index_.find(key);
        if (found == index_.end()) return nullptr;
        entries_.splice(entries_.end(), entries_, found->second);
        return &entries_.back();
    }

    /// Appends the entry unless its key is taken, and answers the one that is in the list.
    Entry& findOrAdd(Entry entry) {
        const auto [slot, isNew] = index_.try_emplace(entry.lookupKey());
        if (isNew) slot->second = entries_.insert(entries_.end(), std::move(entry));
        return *slot->second;
    }

    /// Makes these the values of their key's entry, at the end of the list.
    Entry& put(Entry entry) {
        Entry* existing = touch(entry.lookupKey());
        return existing ? *existing = std::move(entry) : findOrAdd(std::move(entry));
    }

    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }

private:
    std::list<Entry> entries_;
    std::map<Key, typename std::list<Entry>::iterator> index_;
};
