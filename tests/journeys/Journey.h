#pragma once

#include "foundation/record/SaveReadInfo.h"
#include "playtest/Records.h"
#include "support/AppTest.h"

namespace dewdrop {

/// Plays the real game by touch. A step that cannot be taken ends the test as a failure.
class Journey : public AppTest {
protected:
    /// Launches the game with whatever the data folder holds, and taps the logo away.
    void OpenTitle();
    /// The same, and on through the play button until the fairy room is in view.
    void Play();
    void Play(MyDataInfo record);
    /// Goes into a room as its door would, without the walk there.
    void Enter(SceneNameType room);
    /// Opens the yard door and walks through it, in either direction.
    void GoThroughDoor();
    /// Until that room is current and the loading overlay has closed.
    void WaitForRoom(SceneNameType room);
    static SceneNameType Room();

    /// The first active object with that name or class, waiting for one if need be.
    Ref<Object> Await(std::string_view word, float timeoutSeconds = 30);
    void Await(const std::function<bool()>& condition, std::string_view what,
               float timeoutSeconds = 30);
    void Tap(std::string_view word) { Tap(Await(word)); }
    /// First moves the camera to the object if it is out of view.
    void Tap(ObjectOf object);
    /// Then gives a panel the time to pop in, or a box to bounce back.
    void TapAndSettle(std::string_view word);
    void BringIntoView(ObjectOf object);
    /// Takes an item, and lets it go with its origin at a point of the world. The camera follows.
    void CarryTo(ObjectOf item, Vec2 place);
    static float CameraX();

    /// Writes NAME.png into the folder that DEWDROP_SHOTS names, if it is set.
    void Shot(const std::string& name);
};

} // namespace dewdrop
