/*
 * Handles a game's background tune and its way out, with one flag that keeps sound from starting
 * again once the game is leaving.
 */
#include "minigames/room/MiniGameCtrl.h"

#include "foundation/rooms/DontDestory.h"
#include "minigames/room/MiniGameRoom.h"

namespace dewdrop {

DEW_REGISTER(MiniGameCtrl)

void MiniGameCtrl::CloseMiniGame()
{
    if (DontDestory::Instance().IsSwitching())
        return;
    // Set before OnLeave, so that nothing called from there can start the tune again.
    isLeaving = true;
    OnLeave();
    StopBackgroundLoop();
    AudioManager::Instance().ChangeMusicVolume(1, false);
    MiniGameRoom::ExitMiniGame();
}

void MiniGameCtrl::MuteMusic() const
{
    if (!isLeaving)
        AudioManager::Instance().ChangeMusicVolume(0, false);
}

void MiniGameCtrl::PlayBackgroundLoop(SoundType tune)
{
    // Only one id is kept, so the old loop must stop before a new one replaces it.
    StopBackgroundLoop();
    if (!isLeaving)
        bgAudioId = AudioManager::Instance().PlaySound(tune, true);
}

void MiniGameCtrl::StopLoop(int audioId)
{
    if (const Ref<AudioManager> audio = AudioManager::Existing())
        audio->StopSound(audioId);
}

} // namespace dewdrop
