#pragma once

#include "foundation/core/GameTypes.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"
#include "platform/scene/Template.h"

namespace dewdrop {

class Button;
class Image;

/// The mannequin ("modle": model) that holds a fairy's own outfit while she wears another.
/// A tap on it gives her the outfit back.
class DU_FairyModle final : public Component {
public:
    DEW_COMPONENT(Component, coordTA, imgObj, clothesSprs)

    /// Where a picture hangs on the mannequin. It keeps its own size, whatever the table says.
    struct CoordDetail {
        float x = 0, y = 0, width = 0, height = 0;

        DEW_RECORD(x, y, width, height)
    };

    void Prepare() override;
    void ChangeClothes(FairyType fairyType);
    void TakeOffClothes();

    Event<> onDressUpDefClothes;

private:
    /// A hidden image, behind the mannequin or in front of it; a new one if there is none.
    Ref<Image> FreeImage(bool behind);

    /// The table of `clothesCoordDetailDic`.
    std::string coordTA;
    Template imgObj;
    std::vector<Sprite> clothesSprs;

    /// By sprite name. That begins with the fairy's type, and ends in "_back" for what hangs
    /// behind.
    OrderedMap<std::string, CoordDetail> clothesCoordDetailDic;
    Ref<Button> modleBtn;
    std::vector<Ref<Image>> frontClothesImgs, backClothesImgs;
    bool isWear = false;
};

} // namespace dewdrop
