#pragma once

#include "foundation/audio/AudioManager.h"
#include "minigames/room/IMiniGame.h"

namespace dewdrop {

/// What every game's controller shares: a tune in place of the home's music, and the way out.
class MiniGameCtrl : public Component, public IMiniGame {
public:
    DEW_COMPONENT(Component)

    void InitMiniGame(std::span<const std::any> /*args*/) override {}
    /// Gives the home its music back, and leaves the room.
    void CloseMiniGame();

    /// An override must call this, or the tune plays on.
    void Teardown() override { StopBackgroundLoop(); }

protected:
    /// A game lives on for a moment behind the loading overlay, and must start nothing then.
    bool IsLeaving() const { return isLeaving; }
    /// Stops whatever would go on by itself meanwhile.
    virtual void OnLeave() {}

    // These do nothing in a game that is leaving.
    void MuteMusic() const;
    void PlayBackgroundLoop(SoundType tune);

    /// Works while the app ends too.
    static void StopLoop(int audioId);

private:
    void StopBackgroundLoop() const { StopLoop(bgAudioId); }

    int bgAudioId = AudioManager::kNoSound;
    bool isLeaving = false;
};

} // namespace dewdrop
