#pragma once

#include <algorithm>
#include <initializer_list>
#include <utility>
#include <vector>

namespace dewdrop {

/// A small map that keeps its entries in the order in which they were added.
/// Adding or removing an entry moves the others.
template <class Key, class Value>
class OrderedMap {
public:
    using Entry = std::pair<Key, Value>;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<Entry> initial) : entries(initial) {}

    /// Null when the key is missing.
    const Value* Find(const Key& key) const
    {
        for (const Entry& entry : entries) {
            if (entry.first == key)
                return &entry.second;
        }
        return nullptr;
    }
    Value* Find(const Key& key) { return const_cast<Value*>(std::as_const(*this).Find(key)); }

    Value& operator[](const Key& key)
    {
        Value* found = Find(key);
        return found ? *found : entries.emplace_back(key, Value{}).second;
    }

    bool contains(const Key& key) const { return Find(key) != nullptr; }
    void erase(const Key& key)
    {
        std::erase_if(entries, [key](const Entry& entry) { return entry.first == key; });
    }
    void clear() { entries.clear(); }
    bool empty() const { return entries.empty(); }
    std::size_t size() const { return entries.size(); }
    auto begin() { return entries.begin(); }
    auto end() { return entries.end(); }
    auto begin() const { return entries.begin(); }
    auto end() const { return entries.end(); }
    bool operator==(const OrderedMap&) const = default;

private:
    std::vector<Entry> entries;
};

} // namespace dewdrop
