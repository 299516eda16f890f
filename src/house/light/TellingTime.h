#pragma once

#include "play/touch/MyCollButton.h"

namespace dewdrop {

/// A clock that says the time when it is tapped.
class TellingTime final : public MyCollButton {
public:
    DEW_COMPONENT(MyCollButton)

    /// The words for a time of the 24-hour day: "now", "11", "50", "9", "pm".
    static std::vector<std::string> WordsFor(int hour, int minute);

    void Begin() override;
    void Deactivate() override { isFinished = true; }
    void TellTime();

private:
    Routine Say(std::vector<std::string> words);

    bool isFinished = true;
};

} // namespace dewdrop
