/*
 * Shows one item of clothing as a thumbnail and wears it on a tap. SetData fills it in and, given
 * a lock record, puts a lock panel on top. OnClick does nothing while that lock holds; otherwise
 * it tells the panel and then the lists.
 */
#include "play/dressup/DU_ClothesItem.h"

#include "foundation/audio/AudioManager.h"
#include "foundation/tools/MyExtension.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "play/dressup/DU_LockPanel.h"
#include "play/dressup/UI_DressUpPanel.h"

namespace dewdrop {

DEW_REGISTER(DU_ClothesItem)

void DU_ClothesItem::Prepare()
{
    previewImage = MyExtension::FindInChild<Image>(this, "previewImg");
    Get<Button>()->onClick.Add(this, &DU_ClothesItem::OnClick);
}

void DU_ClothesItem::SetData(ClothesPartType part, std::string name, Sprite preview,
                             const ClothesLockDetail* lock)
{
    partType = part;
    clothesName = std::move(name);
    previewImage->sprite = std::move(preview);
    if (!lock)
        return;
    lockPanel = UI_DressUpPanel::instance()->lockObj.Instantiate(&object())->Get<DU_LockPanel>();
    lockPanel->InitLock(part, *lock);
}

void DU_ClothesItem::OnClick()
{
    const Ref<UI_DressUpPanel> panel = UI_DressUpPanel::instance();
    // Opening a coin lock destroys its panel without changing lockType, so this test relies on
    // lockPanel then reading as empty.
    if (!panel || (lockPanel && lockPanel->lockDetail.lockType != ClothesLockType::unlock))
        return;

    const bool takesOff = clothesName.empty();
    AudioManager::Instance().PlaySound(takesOff ? SoundType::dressEmpty
                                                : SoundType::dressUpClothes);
    panel->WearClothes_Data(partType, clothesName);
    // Sent after the panel has taken the change, because the lists answer by reading what the
    // panel holds as worn.
    panel->onUpdateBanClothesBtnSele();
    if (!takesOff)
        panel->PlayDressUpEff();
}

} // namespace dewdrop
