/*
 * Matches fairies against a combination formula, and reads clothes places from JSON as a number or
 * as names joined into flags.
 */
#include "foundation/config/ConfigModels.h"

#include "platform/core/Strings.h"

namespace dewdrop {

bool FairyCombinConfigModel::IsEqualFormula(const std::vector<FairyType>& fairyTypes) const
{
    // An empty formula would pass `all_of`, hence the first test. A formula naming A2 twice needs
    // two: one gives 1 >= 2 and fails.
    return !formula.empty() && std::ranges::all_of(formula, [&](FairyType parent) {
        return std::ranges::count(fairyTypes, parent) >= std::ranges::count(formula, parent);
    });
}

bool Codec<ClothesPartSitType>::Read(const Json& json, ClothesPartSitType& value, Reader& reader)
{
    if (json.IsInteger()) {
        value = static_cast<ClothesPartSitType>(json.AsInteger());
        return true;
    }
    // Collected apart from `value`, so an unknown name leaves `value` unchanged.
    auto places = ClothesPartSitType::none;
    for (const std::string_view name : Split(json.AsText(), ',')) {
        const auto place = ParseEnum<ClothesPartSitType>(Trim(name));
        if (!place)
            return reader.Fail("expected places such as \"jacket, pants\"");
        places = places | *place;
    }
    value = places;
    return true;
}

} // namespace dewdrop
