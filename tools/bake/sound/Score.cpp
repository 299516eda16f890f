/*
 * Turns the words of a recipe line into notes on a step grid. ParseScore walks the words once and
 * keeps the current step in Score::steps; Strike and Hold both read that count, so it moves on
 * only after a word has been handled. An unreadable name fails through its own word, which knows
 * its place in the recipe.
 */
#include "Score.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <sstream>
#include <string_view>

namespace dewdrop {
namespace {

struct Drum {
    std::string_view name;
    int key;
};

constexpr Drum kDrums[] = {{"kick", 36},   {"stick", 37},    {"clap", 39},    {"tamb", 54},
                           {"bongo", 60},  {"bongoLow", 61}, {"shake", 70},   {"guiro", 74},
                           {"claves", 75}, {"tick", 76},     {"tock", 77},    {"triangle", 81},
                           {"jingle", 83}, {"belltree", 84}, {"castanet", 85}};

int ParseKey(std::string_view name, const RecipeWord& word)
{
    if (const auto* drum = std::ranges::find(kDrums, name, &Drum::name); drum != std::end(kDrums))
        return drum->key;

    // A letter's index is its distance from C in semitones, the blanks being the black keys. F#5
    // gives 12 * (5 + 1) + 5 + 1 = 78.
    constexpr std::string_view kOctave = "C D EF G A B";
    const bool altered = name.size() == 3 && (name[1] == '#' || name[1] == 'b');
    if ((name.size() != 2 && !altered) || kOctave.find(name[0]) == std::string_view::npos ||
        !std::isdigit(static_cast<unsigned char>(name.back())))
        word.Fail("is neither a note nor a drum");
    const int alteration = !altered ? 0 : name[1] == '#' ? 1 : -1;
    return 12 * (name.back() - '0' + 1) + static_cast<int>(kOctave.find(name[0])) + alteration;
}

void Strike(Score& score, const RecipeWord& word)
{
    const bool accented = word.text.ends_with('!');
    std::istringstream chord(word.text.substr(0, word.text.size() - (accented ? 1 : 0)));
    for (std::string name; std::getline(chord, name, '+');)
        score.notes.push_back({ParseKey(name, word), score.steps, 1, accented});
}

void Hold(Score& score)
{
    // Only notes that end exactly at the current step grow, so a chord is held as a whole, and
    // after a rest nothing matches.
    for (ScoreNote& note : score.notes)
        if (note.firstStep + note.steps == score.steps)
            ++note.steps;
}

} // namespace

Score ParseScore(std::span<const RecipeWord> words, int stepsInBar)
{
    Score score;
    int barStart = 0;
    for (const RecipeWord& word : words) {
        if (word.text == "|") {
            const int steps = score.steps - barStart;
            // Empty bars pass, so a line may open with a bar line. Steps after the last bar line
            // go unchecked.
            if (stepsInBar > 0 && steps > 0 && steps != stepsInBar)
                word.Fail(fmt::format("a bar of {} steps, not {}", steps, stepsInBar));
            barStart = score.steps;
            continue;
        }
        if (word.text == "-")
            Hold(score);
        else if (word.text != ".")
            Strike(score, word);
        ++score.steps;
    }
    return score;
}

} // namespace dewdrop
