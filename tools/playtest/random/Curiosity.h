#pragma once

#include "playtest/Player.h"
#include "playtest/random/Dice.h"

namespace dewdrop {

class Goods;

/// Chooses what the random player touches and where it takes things. It knows the game only by the
/// kinds of component that react, and is drawn to whatever it has tried least.
class Curiosity {
public:
    struct Target {
        Ref<Object> object;
        Vec2 point{0};
        /// It answers to a moving finger.
        bool drags = false;
    };

    explicit Curiosity(Dice& dice) : dice(dice) {}

    /// Something in view that reacts, and that no UI covers.
    std::optional<Target> ChooseTarget(const Player& player);
    /// The same among the buttons that close a panel or leave a room.
    std::optional<Target> ChooseExit(const Player& player);
    /// A holder of a kind that the item may enter, or now and then another item. It may lie
    /// anywhere in the room.
    Ref<Object> ChooseDestination(const Player& player, Goods& item);

private:
    struct Option {
        Ref<Object> object;
        std::string kind;
        float weight = 1;
        bool isUi = false;
        bool drags = false;
    };

    std::vector<Option> OptionsInView(const Player& player);
    std::optional<Target> ChooseUncovered(const Player& player, std::vector<Option> options);
    float Novelty(const std::string& kind) const;

    Dice& dice;
    std::map<std::string, int> tries;
};

} // namespace dewdrop
