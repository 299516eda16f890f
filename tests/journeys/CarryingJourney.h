#pragma once

#include "journeys/Journey.h"
#include "play/holders/Vessel.h"
#include "play/items/Goods.h"

namespace dewdrop {

/// A journey in which things are carried about within one view.
class CarryingJourney : public Journey {
protected:
    /// The first item of that name within `place`, or anywhere.
    Ref<Goods> Item(std::string_view name, Ref<Object> place = {})
    {
        return (place ? place->FindDeep(name) : Await(name))->Get<Goods>();
    }

    /// Puts a finger on something and moves it to a point of the world, without letting go.
    void Hold(ObjectOf thing, Vec2 world)
    {
        player->Down(player->PointOn(thing));
        Step(3);
        player->Slide(player->ToScreen(world));
    }

    void LetGo()
    {
        player->Up();
        Wait(1.3f);
    }

    void Carry(ObjectOf thing, Vec2 world)
    {
        Hold(thing, world);
        LetGo();
    }

    static Vec2 Near(ObjectOf thing, Vec2 offset = Vec2(0))
    {
        return Vec2(thing->Position()) + offset;
    }
};

} // namespace dewdrop
