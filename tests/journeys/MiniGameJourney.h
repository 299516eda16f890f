#pragma once

#include "journeys/Journey.h"

namespace dewdrop {

/// A journey into the mini-game room.
class MiniGameJourney : public Journey {
protected:
    /// From a home room, by that card and with the first fairy, until the game is in view.
    void Open(std::string_view card);
    /// Pans to the fairy room's left end, and taps the sign there.
    void TapDarkEdge();
    /// By the back button. Nothing of the game may be left to hear, and the home must work again.
    void LeaveAndExpectPeace();
    void ExpectPeace();

    /// Waits until the panel has popped in.
    void AwaitPanel(std::string_view panel, float timeoutSeconds = 30);
    /// What a text on screen says, by a path such as "winPanel/panel/coinText".
    static std::string TextAt(std::string_view path);
    /// How many of the games' tunes and ticking clocks are sounding.
    static int LoopsPlaying();
};

} // namespace dewdrop
