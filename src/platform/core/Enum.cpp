/*
 * Turns the text of an enum's declaration into a table of names and numbers, then searches it from
 * front to back in either direction. The names are views into that text, so it must outlive the
 * table.
 */
#include "platform/core/Enum.h"

#include "platform/core/Strings.h"

#include <algorithm>

namespace dewdrop {

EnumTable::EnumTable(std::string_view declaration)
{
    int next = 0;
    for (const std::string_view member : Split(declaration, ',')) {
        const auto sides = Split(member, '=');
        // A member without a value goes one past the member before: none, apple = 5, pear gives 0,
        // 5 and 6.
        if (sides.size() > 1)
            next = std::stoi(std::string(sides[1]));
        if (const auto name = Trim(sides[0]); !name.empty())
            members.push_back({name, next++});
    }
}

std::string_view EnumTable::NameOf(int value) const
{
    const auto found = std::find_if(members.begin(), members.end(),
                                    [value](const Member& m) { return m.value == value; });
    return found == members.end() ? std::string_view() : found->name;
}

std::optional<int> EnumTable::ValueOf(std::string_view name) const
{
    const auto found = std::find_if(members.begin(), members.end(),
                                    [name](const Member& m) { return m.name == name; });
    return found == members.end() ? std::nullopt : std::optional(found->value);
}

} // namespace dewdrop
