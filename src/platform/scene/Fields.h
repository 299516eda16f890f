#pragma once

#include "platform/core/Enum.h"
#include "platform/core/Json.h"
#include "platform/core/Math.h"
#include "platform/core/OrderedMap.h"
#include "platform/scene/Object.h"
#include "platform/scene/Reader.h"

#include <optional>
#include <string>
#include <vector>

/// Lists the members of a plain struct, in their written order, so that it can be read from JSON,
/// written to it, and be a field itself: `DEW_RECORD(foodType, coins, time)`.
#define DEW_RECORD(...)                                                                            \
    using IsRecord = void;                                                                         \
    template <class List>                                                                          \
    void ListFields(List& list)                                                                    \
    {                                                                                              \
        list.Add(#__VA_ARGS__, __VA_ARGS__);                                                       \
    }

namespace dewdrop {

/// How a type is read, written and copied. Specialise it to make a new type usable as a field:
///
///     static bool Read(const Json&, T&, Reader&);      // on failure: `return reader.Fail(...)`
///     static Json Write(const T&);                     // only if it is ever saved
///     static void Copy(const T&, T&, const CopyMap&);  // only if it holds `Ref`s
template <class T>
struct Codec;

/// A value that cannot be read stays as it was; a list or map loses only its bad entries.
template <class T>
bool ReadValue(const Json& json, T& value, Reader& reader)
{
    return Codec<T>::Read(json, value, reader);
}

template <class T>
Json WriteValue(const T& value)
{
    if constexpr (requires { Codec<T>::Write(value); })
        return Codec<T>::Write(value);
    else
        return {};
}

template <class T>
void CopyValue(const T& from, T& to, const CopyMap& map)
{
    if constexpr (requires { Codec<T>::Copy(from, to, map); })
        Codec<T>::Copy(from, to, map);
    else
        to = from;
}

/// The named fields of one component or record.
class Fields {
public:
    /// `names` is the values' names with commas between them.
    template <class... T>
    void Add([[maybe_unused]] std::string_view names, T&... values)
    {
        (list.push_back({TakeName(names), &values, &kTypeOf<T>}), ...);
    }

    bool Read(const Json& object, Reader& reader) const;
    void ReadOne(std::string_view name, const Json& value, Reader& reader) const;
    Json Write() const;
    /// `source` lists the fields of another instance of the same class.
    void CopyFrom(const Fields& source, const CopyMap& map) const;

private:
    struct Type {
        bool (*read)(const Json&, void*, Reader&);
        Json (*write)(const void*);
        void (*copy)(const void*, void*, const CopyMap&);
    };
    struct Field {
        std::string_view name;
        void* value;
        const Type* type;
    };

    template <class T>
    static constexpr Type kTypeOf{
        [](const Json& json, void* value, Reader& reader) {
            return ReadValue(json, *static_cast<T*>(value), reader);
        },
        [](const void* value) { return WriteValue(*static_cast<const T*>(value)); },
        [](const void* from, void* to, const CopyMap& map) {
            CopyValue(*static_cast<const T*>(from), *static_cast<T*>(to), map);
        }};

    static std::string_view TakeName(std::string_view& names);

    std::vector<Field> list;
};

template <class T, class... Options>
concept OneOf = (std::same_as<T, Options> || ...);

template <class T>
concept PlainValue =
    OneOf<T, bool, int, std::int64_t, float, double, std::string, Vec2, Vec3, Color, Rect, Json>;

/// A `Vec2` may be written as one number for both; a `Vec3` without its z; a `Rect` is
/// `[left, bottom, right, top]`; null reads as an empty text.
template <PlainValue T>
struct Codec<T> {
    static bool Read(const Json& json, T& value, Reader& reader);
    static Json Write(const T& value);
};

namespace detail {
std::optional<int> ReadEnum(const Json& json, const EnumTable& table, Reader& reader);
}

/// Read from a member's name or value; written as its value.
template <NamedEnum E>
struct Codec<E> {
    static bool Read(const Json& json, E& value, Reader& reader)
    {
        const auto member = detail::ReadEnum(json, EnumTable::Of<E>(), reader);
        value = member ? static_cast<E>(*member) : value;
        return member.has_value();
    }
    static Json Write(E value) { return static_cast<int>(value); }
};

template <class T>
    requires requires { typename T::IsRecord; }
struct Codec<T> {
    static bool Read(const Json& json, T& value, Reader& reader)
    {
        return Of(value).Read(json, reader);
    }
    static Json Write(const T& value) { return Of(value).Write(); }
    static void Copy(const T& from, T& to, const CopyMap& map) { Of(to).CopyFrom(Of(from), map); }

private:
    static Fields Of(const T& value)
    {
        Fields fields;
        const_cast<T&>(value).ListFields(fields);
        return fields;
    }
};

template <class T>
struct Codec<std::optional<T>> {
    static bool Read(const Json& json, std::optional<T>& value, Reader& reader)
    {
        T item{};
        if (!json.IsNull() && !ReadValue(json, item, reader))
            return false;
        value = json.IsNull() ? std::nullopt : std::optional(std::move(item));
        return true;
    }
    static Json Write(const std::optional<T>& value) { return value ? WriteValue(*value) : Json(); }
};

template <class T>
struct Codec<std::vector<T>> {
    static bool Read(const Json& json, std::vector<T>& items, Reader& reader)
    {
        if (!json.IsArray())
            return reader.Fail("expected a list");
        items.clear();
        for (std::size_t i = 0; i < json.Items().size(); ++i) {
            const Reader::Step step(reader, i);
            if (T item{}; ReadValue(json[i], item, reader))
                items.push_back(std::move(item));
        }
        return true;
    }
    static Json Write(const std::vector<T>& items)
    {
        Json json = Json::Array{};
        for (const T& item : items)
            json.Push(WriteValue(item));
        return json;
    }
    static void Copy(const std::vector<T>& from, std::vector<T>& to, const CopyMap& map)
    {
        to.clear();
        for (const T& original : from) {
            T item{};
            CopyValue(original, item, map);
            to.push_back(std::move(item));
        }
    }
};

/// The keys are texts, or enum members written by name.
template <class Key, class T>
struct Codec<OrderedMap<Key, T>> {
    static bool Read(const Json& json, OrderedMap<Key, T>& entries, Reader& reader)
    {
        if (!json.IsObject())
            return reader.Fail("expected a map");
        entries.clear();
        for (const auto& [name, member] : json.Entries()) {
            const Reader::Step step(reader, name);
            Key key{};
            if (T item{}; ReadValue(Json(name), key, reader) && ReadValue(member, item, reader))
                entries[key] = std::move(item);
        }
        return true;
    }
    static Json Write(const OrderedMap<Key, T>& entries)
    {
        Json json = Json::Members{};
        for (const auto& [key, item] : entries) {
            if constexpr (NamedEnum<Key>)
                json.Set(EnumName(key), WriteValue(item));
            else
                json.Set(key, WriteValue(item));
        }
        return json;
    }
    static void Copy(const OrderedMap<Key, T>& from, OrderedMap<Key, T>& to, const CopyMap& map)
    {
        to.clear();
        for (const auto& [key, item] : from)
            CopyValue(item, to[key], map);
    }
};

/// Read from a path to an object: the object itself, or its first component that is a `T`.
template <class T>
struct Codec<Ref<T>> {
    static bool Read(const Json& json, Ref<T>& ref, Reader& reader)
    {
        if (json.IsNull()) {
            ref = nullptr;
            return true;
        }
        const Ref<Object> object = reader.FindObject(json);
        if (!object)
            return false;
        if constexpr (std::same_as<T, Object>)
            ref = object;
        else
            ref = object->template Get<T>();
        return ref || reader.FailForComponent(json, typeid(T));
    }
    static void Copy(const Ref<T>& from, Ref<T>& to, const CopyMap& map)
    {
        to = dynamic_cast<T*>(map.CounterpartOf(dynamic_cast<Entity*>(from.get())));
    }
};

} // namespace dewdrop
