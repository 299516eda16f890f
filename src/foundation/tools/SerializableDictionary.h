#pragma once

#include "platform/app/Log.h"

#include <algorithm>
#include <map>
#include <optional>
#include <span>
#include <vector>

namespace dewdrop {

template <class TKey, class TValue>
struct SerializableKeyValuePair {
    TKey Key{};
    TValue Value{};
};

/// A dictionary that lives in a plain list of pairs, in the order in which they were added.
/// Adding or removing a pair moves the others.
template <class TKey, class TValue>
class SerializableDictionary {
public:
    using Pair = SerializableKeyValuePair<TKey, TValue>;

    static constexpr bool IsReadOnly = false;

    /// A new key goes last, with a default value.
    TValue& operator[](const TKey& key)
    {
        const auto [place, isNew] = KeyPositions().emplace(key, list.size());
        return isNew ? list.emplace_back(Pair{key}).Value : list[place->second].Value;
    }

    /// A key that is already there is reported and keeps its value.
    bool Add(const TKey& key, TValue value)
    {
        if (ContainsKey(key)) {
            ReportError("An element with the same key already exists in the dictionary.");
            return false;
        }
        (*this)[key] = std::move(value);
        return true;
    }

    bool Remove(const TKey& key)
    {
        if (!ContainsKey(key))
            return false;
        list.erase(list.begin() + static_cast<std::ptrdiff_t>(KeyPositions().at(key)));
        _keyPositions.reset();
        return true;
    }

    bool ContainsKey(const TKey& key) const { return KeyPositions().contains(key); }

    bool TryGetValue(const TKey& key, TValue& value) const
    {
        value = ContainsKey(key) ? list[KeyPositions().at(key)].Value : TValue{};
        return ContainsKey(key);
    }

    // Only the keys of pairs are compared.
    bool Add(Pair pair) { return Add(pair.Key, std::move(pair.Value)); }
    bool Contains(const Pair& pair) const { return ContainsKey(pair.Key); }
    bool Remove(const Pair& pair) { return Remove(pair.Key); }

    /// Reports an array that is too short, and leaves it as it is.
    void CopyTo(std::span<Pair> array, std::size_t arrayIndex) const
    {
        if (arrayIndex > array.size() || array.size() - arrayIndex < Count())
            return ReportError("arrayIndex leaves too few places for the dictionary.");
        std::ranges::copy(list, array.subspan(arrayIndex).begin());
    }

    void Clear() { *this = {}; }
    std::size_t Count() const { return list.size(); }
    std::vector<TKey> Keys() const { return Column(&Pair::Key); }
    std::vector<TValue> Values() const { return Column(&Pair::Value); }

    auto begin() { return list.begin(); }
    auto end() { return list.end(); }
    auto begin() const { return list.begin(); }
    auto end() const { return list.end(); }

    /// For whoever has filled `list` directly.
    void AfterLoad() { _keyPositions.reset(); }

    /// All that needs storing.
    std::vector<Pair> list;

private:
    /// Of a key that the list holds twice, the later pair counts.
    std::map<TKey, std::size_t>& KeyPositions() const
    {
        if (!_keyPositions) {
            _keyPositions.emplace();
            for (std::size_t i = 0; i < list.size(); ++i)
                (*_keyPositions)[list[i].Key] = i;
        }
        return *_keyPositions;
    }

    template <class T>
    std::vector<T> Column(T Pair::* member) const
    {
        std::vector<T> column;
        column.reserve(list.size());
        for (const Pair& pair : list)
            column.push_back(pair.*member);
        return column;
    }

    mutable std::optional<std::map<TKey, std::size_t>> _keyPositions;
};

} // namespace dewdrop
