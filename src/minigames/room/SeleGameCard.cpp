#include "minigames/room/SeleGameCard.h"

#include "foundation/rooms/DontDestory.h"
#include "foundation/tools/FindHelper.h"
#include "minigames/panels/Pulse.h"
#include "minigames/room/UI_SeleMiniGame.h"
#include "platform/ui/Button.h"

namespace dewdrop {

DEW_REGISTER(SeleGameCard)

void SeleGameCard::Init(Ref<UI_SeleMiniGame> panel)
{
    seleMiniGame = panel;
    enterBtn = FindHelper::FindChild<Button>(this, "enterBtn");
    lockTf = FindHelper::FindChild(this, "lock");
    enterBtn->onClick.Add(this, &SeleGameCard::Enter);
    onMouseClick.Add(this, [this](const PointerEvent&) { Enter(); });
}

void SeleGameCard::InitLocked(bool locked)
{
    isLocked = locked;
    lockTf->SetActive(locked);
    pulse.Kill();
    if (!locked)
        pulse = Pulse(enterBtn);
}

void SeleGameCard::Enter()
{
    if (isLocked)
        return;
    DontDestory::PlayClickSound();
    seleMiniGame->EnterMiniGame(miniGameType);
}

} // namespace dewdrop
