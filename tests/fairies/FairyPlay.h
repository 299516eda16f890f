#pragma once

#include "fairies/pet/Fairy.h"
#include "journeys/Journey.h"

namespace dewdrop {

/// What a child does with fairies and eggs.
class FairyPlay : public Journey {
protected:
    /// In the current room; empty if she is not there.
    static Ref<Fairy> FairyOf(FairyType type);
    /// Has her stand at that x, and wait there whenever she would choose something to do.
    static Ref<Fairy> Park(FairyType type, float x);

    /// Taps the egg until it bursts, and waits until its fairy is in the room.
    void Hatch(FairyType type);
    /// Carries a fairy until her feet are at that point of the world, and lets her go.
    void Carry(Ref<Fairy> fairy, Vec2 feet);
    void PutOnStand(FairyType type, std::string_view stand);
    void OpenCabin();
    /// A part of a seat in the open cabin.
    static Ref<Object> OnSeat(FairyType type, std::string_view part);
};

} // namespace dewdrop
