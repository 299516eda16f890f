#pragma once

#include "foundation/record/SaveReadInfo.h"
#include "support/AppTest.h"

namespace dewdrop {

class Fairy;

/// Plays the real game from its first screen, for a player who has finished the tutorial and has
/// hatched the first fairy. Change `SavedRecord()` before `EnterHome` to start from elsewhere.
class HomeTest : public AppTest {
protected:
    HomeTest();

    static void Unlock(SceneNameType room, FurnBaseNameType piece, bool unwrapped = true);

    /// From the start of the app, through the title screen, into the fairy room.
    void EnterHome();
    /// Opens the yard door and walks through it, in either direction.
    void GoThroughDoor();
    /// Until the loading overlay has gone from that room.
    void WaitForRoom(SceneNameType room);

    /// Taps an object, given as for `Player::Find`, and lets it answer.
    void Tap(std::string_view word);
    /// Carries a fairy, with the camera on both, until her feet are at a point of the world.
    void Carry(Ref<Fairy> fairy, Vec2 feet);
    static float CameraX();
};

} // namespace dewdrop
