/*
 * Keeps the name of the outfit in a clothes slot and passes each change on to callbacks that its
 * owner binds. ChangeClothes undresses first, stores the new name, then asks the owner to show it.
 * An owner with separate body parts can answer with ShowParts and ClearParts, which match sprite
 * children to BodyEnum by name.
 */
#include "play/clothes/SetClothes.h"

#include "foundation/audio/AudioManager.h"
#include "foundation/rooms/MyGlobal.h"
#include "platform/render/SpriteRenderer.h"
#include "play/bodyparts/CharaInterfaces.h"
#include "play/clothes/ClothesSavePos.h"

namespace dewdrop {

namespace {

Ref<SpriteRenderer> PartOf(const Object& wearer, BodyEnum part)
{
    const Ref<Object> child = wearer.FindDeep(EnumName(part));
    return child ? child->Get<SpriteRenderer>() : nullptr;
}

} // namespace

DEW_REGISTER(SetClothes)

void SetClothes::ChangeClothes(std::string name)
{
    Log("换的衣服名字*********{}", name); // the outfit that is put on
    // This clears clothesName, yet `name` survives because it came in by value, even when the
    // caller passed that same field, as the mannequin's Prepare does.
    UndressClothes();
    clothesName = std::move(name);
    if (clothesName.empty())
        return;
    if (!changeClothes)
        return ReportError("没有绑定换装方法"); // no way of dressing is bound
    if (GetInParent<IChara>())
        AudioManager::Instance().PlaySound(SoundType::ChangeClothes);
    changeClothes(clothesName);
}

void SetClothes::UndressClothes()
{
    clothesName.clear();
    if (!undressClothes)
        ReportError("没有绑定脱衣方法"); // no way of undressing is bound
    undressClothes();
}

void SetClothes::ShowParts(const std::string& outfit)
{
    const ClothesData* data = ClothesSavePos::Instance().DataInfo().AllClothesData.Find(outfit);
    if (!data)
        return ReportError("no outfit \"{}\" in the clothes table", outfit);
    clothesType = data->clothesType;
    for (const auto& [part, piece] : data->clothesPosDic) {
        const Ref<SpriteRenderer> picture = PartOf(object(), part);
        if (!picture)
            continue;
        // An empty sprName leaves the sprite as it was, so parts of an earlier outfit go only if
        // ClearParts ran first.
        if (!piece.sprName.empty())
            picture->sprite = MyGlobal::GetClothesSpr(piece.sprName);
        picture->object().SetLocalPosition(Vec3(piece.clothesPos.x, piece.clothesPos.y, 0));
    }
}

void SetClothes::ClearParts()
{
    for (const BodyEnum part : EnumValues<BodyEnum>()) {
        if (const Ref<SpriteRenderer> picture = PartOf(object(), part))
            picture->sprite = nullptr;
    }
}

} // namespace dewdrop
