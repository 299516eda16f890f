/*
 * Runs an act as a routine on the `RoutineHelper` and sends the fairy out at its end. Her removal
 * stops the routine and a looping sound, then lets the piece reset itself.
 */
#include "house/acts/FurnitureAct.h"

#include "fairies/pet/Fairy.h"
#include "foundation/audio/AudioManager.h"
#include "foundation/tools/RoutineUtils.h"
#include "platform/skeleton/Track.h"

namespace dewdrop {

DEW_REGISTER(FurnitureAct)

void FurnitureAct::DoInteraction(Ref<Fairy> tarFairy)
{
    doActCoro = RoutineUtils::StartRoutine_z(ActAndLeave(tarFairy));
}

Routine FurnitureAct::ActAndLeave(Ref<Fairy> fairy)
{
    co_await DoAction(fairy);
    // The reference may have become empty while the act was waiting.
    if (fairy)
        fairy->OutVessel(true);
}

void FurnitureAct::OnRemoveFairy(Ref<Goods> outGoods)
{
    // Comes before Rest, so that the act cannot go on and undo the reset.
    doActCoro.Stop();
    if (const auto looping = std::exchange(audioId, std::nullopt))
        AudioManager::Instance().StopSound(*looping);
    Rest(outGoods);
}

void FurnitureAct::PlaySound(SoundType sound, float delay) const
{
    AudioManager::Instance().PlaySound_3D(sound, object().Position(), delay, false);
}

void FurnitureAct::LoopSound(SoundType sound)
{
    audioId = AudioManager::Instance().PlaySound_3D(sound, object().Position(), true);
}

Wait FurnitureAct::Played(Ref<TrackEntry> animation)
{
    // Captured by value, because the condition is tested after this call has returned.
    return While([animation] { return animation && !animation->IsComplete(); });
}

} // namespace dewdrop
