/*
 * Turns a row's colour text into a colour and tells from its picture names which forms the food
 * has.
 */
#include "play/food/FoodInfo.h"

#include "foundation/tools/MyExtension.h"

namespace dewdrop {

Color FoodInfo::GetColor() const
{
    const std::string_view digits = std::string_view(color).substr(color.starts_with('#') ? 1 : 0);
    // Up to four digits count as the short form and are doubled: "f80" becomes "#ff8800". Text
    // that does not parse gives black.
    const std::size_t repeats = digits.size() <= 4 ? 2 : 1;
    std::string text = "#";
    for (const char digit : digits)
        text.append(repeats, digit);
    return Color::Parse(text).value_or(kBlack);
}

bool FoodInfo::IsDish() const
{
    return !MyExtension::IsNull(pic);
}

bool FoodInfo::HasCutForm() const
{
    return !MyExtension::IsNull(pic2);
}

} // namespace dewdrop
