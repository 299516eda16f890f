/*
 * Sets up a question panel whose confirm button runs the caller's callback and then closes the
 * panel the same way as the close button.
 */
#include "fairies/cabin/UI_HintBackFairyRoomBuyEgg.h"

#include "foundation/audio/AudioManager.h"
#include "foundation/panels/GameUI.h"
#include "foundation/tools/FindHelper.h"
#include "platform/ui/Button.h"

namespace dewdrop {

DEW_REGISTER(UI_HintBackFairyRoomBuyEgg)

void UI_HintBackFairyRoomBuyEgg::Init()
{
    Base::Init();
    FindHelper::FindChild<Button>(panelTf, "confirmBtn")
        ->onClick.Add(this, &UI_HintBackFairyRoomBuyEgg::ConfirmBtnClick);
    FindHelper::FindChild<Button>(panelTf, "closeBtn")
        ->onClick.Add(this, &UI_HintBackFairyRoomBuyEgg::CloseBtnClick);
}

void UI_HintBackFairyRoomBuyEgg::Show(const PanelArgs& args)
{
    Base::Show(args);
    // Taken over at each Show, so the panel answers to its latest caller.
    onConfirm = args.onConfirm;
}

void UI_HintBackFairyRoomBuyEgg::ConfirmBtnClick()
{
    // The callback runs while this panel is still open, and the closing sound is heard after a
    // confirmation too.
    onConfirm();
    CloseBtnClick();
}

void UI_HintBackFairyRoomBuyEgg::CloseBtnClick()
{
    AudioManager::Instance().PlaySound(SoundType::clickCloseBtn);
    GameUI::Instance().HideUI(this);
}

} // namespace dewdrop
