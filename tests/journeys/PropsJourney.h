#pragma once

#include "house/rooms/CombinRoomBase.h"
#include "journeys/CarryingJourney.h"
#include "play/characters/Character.h"

namespace dewdrop {

/// Starts in the backyard, where the cat and the rabbit are waiting to be played with.
class PropsJourney : public CarryingJourney {
protected:
    PropsJourney()
    {
        Play(Records::TutorialDone({}));
        Enter(SceneNameType::backyard);
        cat = Await("mao")->Get<Character>();
        rabbit = Await("tuzi")->Get<Character>();
    }

    /// Brings the first thing of that name or class into the middle of the view.
    Ref<Object> Visit(std::string_view word)
    {
        const Ref<Object> thing = Await(word);
        Player::PutCamera(CombinRoomBase::Current()->ClampCameraX(Near(thing).x));
        Step(2);
        return thing;
    }

    /// Carries an item from anywhere, and lets it settle.
    void Bring(ObjectOf item, Vec2 place)
    {
        CarryTo(item, place);
        Wait(1.3f);
    }

    void TapAt(Vec2 world) { player->Tap(player->ToScreen(world)); }

    void LeaveAndComeBack()
    {
        Enter(SceneNameType::fairyRoom);
        Enter(SceneNameType::backyard);
    }

    /// How often it has been started since sounds were last taken.
    long Heard(const std::string& sound)
    {
        return std::ranges::count(Take(Happening::Sound), sound);
    }

    Ref<Character> cat, rabbit;
};

} // namespace dewdrop
