#pragma once

#include "foundation/core/SceneSingleton.h"
#include "play/clothes/SetClothes.h"

namespace dewdrop {

/// One part of an outfit.
struct ClothesPiece {
    struct Position {
        DEW_RECORD(x, y)

        float x = 0;
        float y = 0;
    };

    DEW_RECORD(sprName, clothesPos)

    /// In the clothes sheet; empty when the outfit has nothing on this part.
    std::string sprName;
    Position clothesPos;
};

/// One outfit.
struct ClothesData {
    DEW_RECORD(clothesPosDic, clothesType)

    OrderedMap<BodyEnum, ClothesPiece> clothesPosDic;
    dewdrop::clothesType clothesType = clothesType::normal;
};

struct SerClothesData {
    DEW_RECORD(AllClothesData)

    OrderedMap<std::string, ClothesData> AllClothesData;
};

/// Owns the table of the characters' outfits, which is read when it is first needed.
class ClothesSavePos final : public SceneSingleton<ClothesSavePos> {
public:
    const SerClothesData& DataInfo();

private:
    std::optional<SerClothesData> table;
};

} // namespace dewdrop
