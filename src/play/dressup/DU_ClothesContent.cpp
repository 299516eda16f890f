/*
 * Builds the thumbnails for one part of the outfit and keeps a frame and a sparkle on the worn
 * one. Init joins the panel and listens for changes; Begin later creates the items, then the
 * marks. Each change reaches UpdateSele, which asks the panel what is worn and moves the marks
 * there.
 */
#include "play/dressup/DU_ClothesContent.h"

#include "foundation/panels/UIScrollUtil.h"
#include "foundation/record/SaveReadInfo.h"
#include "foundation/tools/RoutineUtils.h"
#include "platform/ui/ScrollView.h"
#include "play/dressup/DU_ClothesItem.h"
#include "play/dressup/UI_DressUpPanel.h"

namespace dewdrop {

namespace {

// Takes the text between the first two underscores: "pre_cap3_x" gives "cap3", and so does
// "pre_cap3". Without an underscore, find gives npos, npos + 1 wraps to 0, and the whole name is
// kept.
std::string ClothesNameOf(const Sprite& preview)
{
    const std::string rest = preview.Name().substr(preview.Name().find('_') + 1);
    return rest.substr(0, rest.find('_'));
}

// Null if the part has no list or the item is not in it. The result points into the saved record,
// so it must be used before that list changes; InitLock takes a copy.
const ClothesLockDetail* LockOn(ClothesPartType part, const std::string& clothesName)
{
    const auto* locks = SavedRecord().clothesLockDetails.Find(part);
    if (!locks)
        return nullptr;
    const auto lock = std::ranges::find(*locks, clothesName, &ClothesLockDetail::clothesName);
    return lock == locks->end() ? nullptr : &*lock;
}

} // namespace

DEW_REGISTER(DU_ClothesContent)

void DU_ClothesContent::Init()
{
    panel = UI_DressUpPanel::instance();
    panel->onUpdateBanClothesBtnSele.Add(this, &DU_ClothesContent::UpdateSele);
}

void DU_ClothesContent::Begin()
{
    // A list first shown in the frame in which its panel closes has nothing left to show.
    if (!panel || UI_DressUpPanel::instance() != panel)
        return;
    AddItem("", emptySpr);
    for (const Sprite& preview : preSprs)
        AddItem(ClothesNameOf(preview), preview);
    InitSele();
    UpdateSele();
}

void DU_ClothesContent::AddItem(const std::string& clothesName, const Sprite& preview)
{
    const auto item = panel->clothesItemObj.Instantiate(&object())->Get<DU_ClothesItem>();
    item->SetData(partType, clothesName, preview, LockOn(partType, clothesName));
    clothesItems.push_back(item);
}

// Null if the panel has no entry for this part or no thumbnail bears the name. An entry with an
// empty name matches the thumbnail that takes the part off.
Ref<DU_ClothesItem> DU_ClothesContent::WornItem() const
{
    const std::string* worn = panel->wearClothesInfo.wearClothesDic.Find(partType);
    for (const Ref<DU_ClothesItem>& item : clothesItems) {
        if (worn && item->clothesName == *worn)
            return item;
    }
    return {};
}

void DU_ClothesContent::InitSele()
{
    seleTf = panel->clothesItemSeleObj.Instantiate(&object());
    selePsTf = panel->clothesItemSelePsObj.Instantiate(&object());

    // The thumbnails have no places until the list has been laid out.
    if (const Ref<DU_ClothesItem> worn = WornItem()) {
        RoutineUtils::ThisDelayEndFrameCall(
            this, [this, worn] { UIScrollUtil::Nevigate(panel->scrollRect, worn); });
    }
}

void DU_ClothesContent::UpdateSele()
{
    // Init subscribes before Begin creates the marks, so a change may arrive in between.
    if (!seleTf)
        return;
    const Ref<DU_ClothesItem> worn = WornItem();
    seleTf->SetActive(bool(worn));
    selePsTf->SetActive(bool(worn));
    if (!worn)
        return;

    for (const Ref<Object>& mark : {seleTf, selePsTf}) {
        // The marks become children of the worn thumbnail, so they move with it when the list
        // scrolls.
        mark->SetParent(&worn->object(), Keep::Local);
        mark->SetLocalPosition(Vec3(0));
    }
    seleTf->SetSiblingIndex(0);
    selePsTf->SetAsLastSibling();
}

} // namespace dewdrop
