/*
 * Dresses fairies by writing attachment names from the clothes table into the slots of a skeleton.
 * The body row is handled by ChangeSlot, and the clothes rows by ChangeClothes, WearOnly and
 * WearDefaultClothes, with the saved record deciding between the last two. These writes come
 * together in SetAttachment, which checks the names against the skeleton first. The overloads that
 * take a Fairy just pass on her type and skeleton.
 */
#include "fairies/pet/FairyCtrl.h"

#include "fairies/pet/Fairy.h"
#include "foundation/config/ConfigManager.h"
#include "foundation/config/ConfigModels.h"
#include "foundation/record/SaveReadInfo.h"
#include "foundation/tools/ObjectPool.h"
#include "platform/render/HeldUntilLoaded.h"
#include "platform/skeleton/SkeletonAnimation.h"

namespace dewdrop {
namespace {

constexpr Vec3 kOutOfSight{0, 100, 0};

const ClothesConfigModel* RowOf(ClothesPartType part)
{
    return ConfigManager::Instance().FindConfigModel(&ClothesConfigModel::partType, part);
}

template <class Visit>
void ForEachClothesRow(Visit visit)
{
    for (const auto& row : ConfigManager::Instance().GetConfigModels<ClothesConfigModel>()) {
        // The body is left out, or taking clothes off would strip it too.
        if (row.partType != ClothesPartType::fairyBody)
            visit(row);
    }
}

void ClearSlots(Ref<SkeletonAnimation> skeleton, const ClothesConfigModel& row)
{
    for (const std::string& slot : row.slotNames)
        FairyCtrl::SetAttachment(skeleton, slot, "");
}

void Attach(Ref<SkeletonAnimation> skeleton, const SlotAttachments* attachments)
{
    // Null when the table has nothing for this type or item; the slots then stay as they are.
    if (!attachments)
        return;
    for (const auto& [slot, attachment] : *attachments)
        FairyCtrl::SetAttachment(skeleton, slot, attachment);
}

void Become(FairyType type, Object& object)
{
    const Ref<SkeletonAnimation> skeleton = object.GetInChildren<SkeletonAnimation>();
    object.SetName(fmt::format("fairy_{}", EnumName(type)));
    FairyCtrl::ChangeSlot(type, skeleton);
    FairyCtrl::ChangeClothes(type, skeleton);
}

} // namespace

Ref<Fairy> FairyCtrl::CreatFairy(FairyType type, Ref<Object> parent, std::optional<Vec3> position)
{
    const Ref<Object> object =
        ObjectPool::Instance().CreateObject(Template::Load("fairy/fairy_"), kOutOfSight);
    const Ref<Fairy> fairy = object->Get<Fairy>();
    fairy->fairyType = type;
    Become(type, *object);
    object->SetParent(parent);
    // Placed after parenting, so that the position holds in the world wherever the parent is.
    object->SetPosition(position.value_or(Vec3(0)));
    // One who comes in through a door, or hatches, shows once her pictures are in.
    HeldUntilLoaded::HoldOn(*object);
    return fairy;
}

Ref<Object> FairyCtrl::CreatLikeness(FairyType type, const Template& model, Ref<Object> parent)
{
    const Ref<Object> likeness = model.Instantiate(parent);
    likeness->SetActive(true);
    Become(type, *likeness);
    return likeness;
}

void FairyCtrl::ChangeSlot(Ref<Fairy> fairy)
{
    ChangeSlot(fairy->fairyType, fairy->skAnim);
}

void FairyCtrl::ChangeSlot(FairyType type, Ref<SkeletonAnimation> skeleton)
{
    if (const ClothesConfigModel* body = RowOf(ClothesPartType::fairyBody)) {
        // Cleared first, so a slot that this type leaves out does not keep the part of the type
        // shown before.
        ClearSlots(skeleton, *body);
        Attach(skeleton, body->fairySlotDic.Find(type));
    }
}

void FairyCtrl::ChangeClothes(Ref<Fairy> fairy)
{
    ChangeClothes(fairy->fairyType, fairy->skAnim);
}

void FairyCtrl::ChangeClothes(FairyType type, Ref<SkeletonAnimation> skeleton)
{
    const OwnedFairyDetail* owned = SavedRecord().FindFairy(type);
    // A record with a single garment is worn as it is: WearOnly strips the rest and no defaults
    // fill in. Only an empty or absent record brings them.
    if (!owned || owned->wearClothesInfo.wearClothesDic.empty()) {
        WearDefaultClothes(type, skeleton);
        return;
    }
    WearOnly(owned->wearClothesInfo, skeleton);
}

void FairyCtrl::WearOnly(const WearClothesInfo& worn, Ref<SkeletonAnimation> skeleton)
{
    ForEachClothesRow([&](const ClothesConfigModel& row) { ClearSlots(skeleton, row); });
    for (const auto& [part, clothesName] : worn.wearClothesDic)
        ChangeClothes(skeleton, part, clothesName);
}

void FairyCtrl::ChangeClothes(Ref<SkeletonAnimation> skeleton, ClothesPartType part,
                              std::string_view clothesName)
{
    const ClothesConfigModel* row = RowOf(part);
    // The table's keys carry a prefix: a name of "hat1" is looked up as "clothes_hat1". A missing
    // row or item is logged and changes nothing.
    const SlotAttachments* item =
        row ? row->clothesSlotDic.Find(fmt::format("clothes_{}", clothesName)) : nullptr;
    if (!item)
        Log("没这个衣服名字：{}", clothesName); // "no clothes of this name"
    Attach(skeleton, item);
}

void FairyCtrl::WearDefaultClothes(Ref<Fairy> fairy)
{
    WearDefaultClothes(fairy->fairyType, fairy->skAnim);
}

void FairyCtrl::WearDefaultClothes(FairyType type, Ref<SkeletonAnimation> skeleton)
{
    // Clears nothing beforehand, so a slot that the defaults don't mention keeps what it shows.
    ForEachClothesRow(
        [&](const ClothesConfigModel& row) { Attach(skeleton, row.fairySlotDic.Find(type)); });
}

bool FairyCtrl::SetAttachment(Ref<SkeletonAnimation> skeleton, std::string_view slot,
                              std::string_view attachment)
{
    // An empty name needs only the slot, and passes in silence where there is none, so ClearSlots
    // can run through the table's slots without checking.
    if (skeleton->HasSlot(slot) && (attachment.empty() || skeleton->HasAttachment(attachment)))
        skeleton->SetAttachment(slot, attachment);
    else if (!attachment.empty())
        Log("找不到插槽附件：{}  {}", slot, attachment); // "slot or attachment not found"
    return !attachment.empty();
}

std::string_view FairyCtrl::BodyAttachment(FairyType type, std::string_view slot)
{
    const ClothesConfigModel* body = RowOf(ClothesPartType::fairyBody);
    const SlotAttachments* attachments = body ? body->fairySlotDic.Find(type) : nullptr;
    const std::string* name = attachments ? attachments->Find(std::string(slot)) : nullptr;
    return name ? std::string_view(*name) : std::string_view();
}

} // namespace dewdrop
