#pragma once

#include "Recipe.h"

#include <span>
#include <vector>

namespace dewdrop {

struct ScoreNote {
    int key = 0; // MIDI: 60 is middle C
    int firstStep = 0;
    int steps = 1;
    bool accented = false;
};

/// The notes of one instrument on a grid of equal steps.
struct Score {
    std::vector<ScoreNote> notes;
    int steps = 0;
};

/// Reads one word a step: `C4`, `F#5!`, `C4+E4+G4` or a drum's name strikes, `-` holds and `.`
/// rests. Between two `|` there must be `stepsInBar` steps, unless that is 0.
Score ParseScore(std::span<const RecipeWord> words, int stepsInBar);

} // namespace dewdrop
