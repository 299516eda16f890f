#pragma once

#include "foundation/record/RecordDetails.h"

#include <string>

namespace dewdrop {

/// Puts an item on in place of whatever takes up the same room, or with an empty name takes the
/// part off. A name that the clothes table lacks puts nothing on.
void Wear(WearClothesInfo& worn, ClothesPartType part, const std::string& clothesName);

/// Puts underwear wherever no top or bottoms are worn.
void CoverWithUnderwear(WearClothesInfo& worn);

} // namespace dewdrop
