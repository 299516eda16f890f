#pragma once

#include "playtest/random/RandomFinger.h"

namespace dewdrop {

/// A child with five fingers and changing moods. The same seed on the same game touches the same.
class RandomPlayer {
public:
    static constexpr int kFingers = 5;

    RandomPlayer(Player& player, std::uint64_t seed);

    /// Plays in one mood for some seconds. Fingers may be down afterwards.
    void PlaySpell();
    /// Taps and drags anywhere with all fingers, for that long or until `isOver` holds.
    void Mash(float seconds, const std::function<bool()>& isOver);
    void LiftFingers();
    /// Closes panels and leaves rooms by touch. False when the title room has not come in time.
    bool GoToTitle(float patienceSeconds);

    /// What the present spell is, for reports.
    std::string_view Mood() const { return mood; }

private:
    void Touch(
        int fingerCount, const RandomFinger::Manner& manner, float seconds,
        const std::function<bool()>& isOver = [] { return false; });
    void FinishGestures();

    void Explore();
    void Romp();
    void Travel();
    void Watch();
    void Leave();
    void FollowHand();

    Player& player;
    Dice dice;
    Curiosity curiosity{dice};
    std::vector<RandomFinger> fingers;
    std::string_view mood;
    /// Which way the view travels: -1 or 1.
    float heading = 1;
};

} // namespace dewdrop
