#pragma once

#include "platform/app/Log.h"
#include "platform/core/OrderedMap.h"

#include <vector>

namespace dewdrop {

/// A dictionary that lives in a plain list of pairs, in the order in which they were added.
template <class TKey, class TValue>
class SerializableDictionary : public OrderedMap<TKey, TValue> {
public:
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
        const bool wasThere = ContainsKey(key);
        this->erase(key);
        return wasThere;
    }

    bool ContainsKey(const TKey& key) const { return this->contains(key); }

    bool TryGetValue(const TKey& key, TValue& value) const
    {
        const TValue* found = this->Find(key);
        value = found ? *found : TValue{};
        return found != nullptr;
    }

    std::vector<TKey> Keys() const
    {
        std::vector<TKey> keys;
        for (const auto& entry : *this)
            keys.push_back(entry.first);
        return keys;
    }

    std::vector<TValue> Values() const
    {
        std::vector<TValue> values;
        for (const auto& entry : *this)
            values.push_back(entry.second);
        return values;
    }
};

} // namespace dewdrop
