#pragma once

#include "journeys/Journey.h"

namespace dewdrop {

/// A journey into the mini-game room.
class MiniGameJourney : public Journey {
protected:
    /// The shapes of screen that every game must fit: 4:3, 16:9 and 21:9.
    static constexpr IVec2 kScreenShapes[] = {{1440, 1080}, {1920, 1080}, {2520, 1080}};

    /// Starts the app anew on a screen of that shape, and plays on from the record.
    void Relaunch(IVec2 shape, MyDataInfo record);
    /// The first active object of each name lies whole on the screen.
    void ExpectOnScreen(std::initializer_list<std::string_view> words);
    bool OnScreen(ObjectOf object) const;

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
