/*
 * Turns a tap into a request to the panel, or into a head shake when the card is locked. Init has
 * to run before InitLocked, which uses the children it finds. The panel calls InitLocked at each
 * Show, so the lock and the pulse follow the save.
 */
#include "minigames/room/SeleGameCard.h"

#include "foundation/audio/AudioManager.h"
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
    // Ends the old pulse first, so that repeated shows do not stack pulses and a locked card stays
    // still.
    pulse.Kill();
    if (!locked)
        pulse = Pulse(enterBtn);
}

void SeleGameCard::Enter()
{
    if (isLocked)
        return ShakeNo();
    DontDestory::PlayClickSound();
    seleMiniGame->EnterMiniGame(miniGameType);
}

void SeleGameCard::ShakeNo()
{
    constexpr float kTilt = 5, kSwingSeconds = 0.07f;
    AudioManager::Instance().PlaySound(SoundType::wrongNum);
    // A new tap can cut a shake short at a tilt, so the angle goes back to 0 before the next one.
    shake.Kill();
    object().SetLocalRotation(0);
    // Swings to 5, -5, 2.5 and 0 degrees in 0.07, 0.14, 0.14 and 0.07 s, 0.42 s in all.
    shake = Tween::Sequence(this)
                .Append(Tween::LocalRotateZ(this, kTilt, kSwingSeconds))
                .Append(Tween::LocalRotateZ(this, -kTilt, 2 * kSwingSeconds))
                .Append(Tween::LocalRotateZ(this, kTilt / 2, 2 * kSwingSeconds))
                .Append(Tween::LocalRotateZ(this, 0, kSwingSeconds));
}

} // namespace dewdrop
