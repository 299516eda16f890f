#pragma once

#include "playtest/random/Curiosity.h"

namespace dewdrop {

/// One finger that taps, holds, scribbles and carries things, a frame at a time and with no heed to
/// the other fingers.
class RandomFinger {
public:
    /// How a finger behaves for a while.
    struct Manner {
        /// The share of presses that go for something that reacts.
        float aim = 1;
        /// The longest rest between two presses, in frames.
        int rest = 30;
        float cancelChance = 0;
    };

    RandomFinger(int id, Player& player, Dice& dice, Curiosity& curiosity)
        : id(id), player(player), dice(dice), curiosity(curiosity)
    {
    }

    /// Sends what the finger does in the next frame.
    void Advance(const Manner& manner);
    /// The same, but it begins no new press.
    void Finish(const Manner& manner);
    void Lift();
    bool IsDown() const { return isDown; }

private:
    /// A stretch of a drag: to a point of the screen, or after an object of the room.
    struct Leg {
        Vec2 point{0};
        Ref<Object> destination{};
        float pace = 0; ///< Pixels a frame.
        int framesLeft = 0;
    };

    void Press(const Manner& manner);
    Leg ChooseLeg();
    /// False once the leg has ended.
    bool Walk(Leg& leg);
    Ref<Goods> HeldItem() const;

    int id;
    Player& player;
    Dice& dice;
    Curiosity& curiosity;

    bool isDown = false;
    Vec2 at{0};
    int pause = 0;
    int legsLeft = 0;
    std::optional<Leg> leg;
    /// The last thing pressed, which is often pressed again: an egg takes many taps.
    std::optional<Curiosity::Target> target;
    Ref<Goods> held;
};

} // namespace dewdrop
