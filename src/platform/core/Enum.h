#pragma once

#include <optional>
#include <string_view>
#include <vector>

/// Declares an `enum class` whose members can be listed, named and read from content. A member's
/// value, where given, is a plain decimal number: `DEW_ENUM(Fruit, none, apple = 5, pear)`.
#define DEW_ENUM(Name, ...)                                                                        \
    enum class Name { __VA_ARGS__ };                                                               \
    [[maybe_unused]] constexpr std::string_view EnumDeclaration(Name)                              \
    {                                                                                              \
        return #__VA_ARGS__;                                                                       \
    }

/// `DEW_ENUM` for use inside a class.
#define DEW_NESTED_ENUM(Name, ...)                                                                 \
    enum class Name { __VA_ARGS__ };                                                               \
    friend constexpr std::string_view EnumDeclaration(Name)                                        \
    {                                                                                              \
        return #__VA_ARGS__;                                                                       \
    }

namespace dewdrop {

template <class E>
concept NamedEnum = requires(E member) { EnumDeclaration(member); };

/// The members of one enum, in the order of their declaration.
class EnumTable {
public:
    struct Member {
        std::string_view name;
        int value;
    };

    explicit EnumTable(std::string_view declaration);

    template <NamedEnum E>
    static const EnumTable& Of()
    {
        static const EnumTable table(EnumDeclaration(E{}));
        return table;
    }

    const std::vector<Member>& Members() const { return members; }
    std::string_view NameOf(int value) const;
    std::optional<int> ValueOf(std::string_view name) const;

private:
    std::vector<Member> members;
};

/// Empty for a value that is no member.
template <NamedEnum E>
std::string_view EnumName(E member)
{
    return EnumTable::Of<E>().NameOf(static_cast<int>(member));
}

template <NamedEnum E>
std::optional<E> ParseEnum(std::string_view name)
{
    const auto value = EnumTable::Of<E>().ValueOf(name);
    return value ? std::optional(static_cast<E>(*value)) : std::nullopt;
}

template <NamedEnum E>
std::vector<E> EnumValues()
{
    std::vector<E> values;
    for (const auto& member : EnumTable::Of<E>().Members())
        values.push_back(static_cast<E>(member.value));
    return values;
}

} // namespace dewdrop
