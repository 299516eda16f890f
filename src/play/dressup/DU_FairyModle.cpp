/*
 * Hangs a fairy's outfit on a mannequin, using a table of positions read in Prepare. ChangeClothes
 * hides the old pictures, then places a sprite for each table entry that fits the fairy's type.
 * Images are hidden and reused rather than destroyed, in separate lists for front and back.
 */
#include "play/dressup/DU_FairyModle.h"

#include "foundation/tools/FindHelper.h"
#include "platform/app/Content.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

namespace dewdrop {

DEW_REGISTER(DU_FairyModle)

void DU_FairyModle::Prepare()
{
    const std::string path = "tables/" + coordTA;
    if (const auto json = Content::ReadJson(path)) {
        Reader reader(path);
        ReadValue(*json, clothesCoordDetailDic, reader);
        reader.ReportProblems();
    }

    modleBtn = FindHelper::FindChild<Button>(this, "modle");
    modleBtn->onClick.Add(this, [this] {
        if (isWear)
            onDressUpDefClothes();
    });
}

void DU_FairyModle::ChangeClothes(FairyType fairyType)
{
    // Hides all images first, which frees them for reuse below.
    TakeOffClothes();
    isWear = true;
    for (const auto& [name, place] : clothesCoordDetailDic) {
        if (!name.starts_with(EnumName(fairyType)))
            continue;
        const auto sprite = std::ranges::find(clothesSprs, name, &Sprite::Name);
        if (sprite == clothesSprs.end())
            continue;

        const Ref<Image> image = FreeImage(name.ends_with("_back"));
        // FreeImage takes an inactive image to be free, so this one must be active before the next
        // pass asks for another.
        image->SetActive(true);
        image->sprite = *sprite;
        image->SetNativeSize();
        image->object().SetLocalPosition(Vec3(place.x, place.y, 0));
    }
}

void DU_FairyModle::TakeOffClothes()
{
    isWear = false;
    for (const auto* images : {&frontClothesImgs, &backClothesImgs}) {
        for (const Ref<Image>& image : *images)
            image->SetActive(false);
    }
}

Ref<Image> DU_FairyModle::FreeImage(bool behind)
{
    auto& images = behind ? backClothesImgs : frontClothesImgs;
    for (const Ref<Image>& image : images) {
        if (!image->object().ActiveSelf())
            return image;
    }

    const Ref<Object> made = imgObj.Instantiate(&object());
    // Taking the mannequin's own sibling index pushes the mannequin one place up, so the new image
    // is drawn behind it.
    if (behind)
        made->SetSiblingIndex(modleBtn->object().SiblingIndex());
    return images.emplace_back(made->Get<Image>());
}

} // namespace dewdrop
