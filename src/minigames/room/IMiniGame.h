#pragma once

#include <any>
#include <span>

namespace dewdrop {

/// What the mini-game room needs of the controller on a game's root.
class IMiniGame {
public:
    virtual ~IMiniGame() = default;

    /// Called once the game has been made, before its first frame.
    virtual void InitMiniGame(std::span<const std::any> args) = 0;
};

} // namespace dewdrop
