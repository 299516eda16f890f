/*
 * Renders a recipe's layers one after another, adds them to one mix and brings that to a set
 * level. Each layer goes from its source through its effects, its repetitions and its own
 * levelling before it is added. The heading's effects then work on the whole mix. All layers draw
 * on the same dice in the order of the recipe, so the order of the calls is part of the result.
 */
#include "Mixdown.h"

#include "Instruments.h"
#include "SoundPrograms.h"
#include "Synthesis.h"

#include <algorithm>
#include <cmath>

namespace dewdrop {
namespace {

// In dBFS.
constexpr double kEffectLoudness = -18;
constexpr double kTuneLoudness = -25;
constexpr double kHighestPeak = -4;

/// How much softer than the rest a repetition may fall for each semitone of `vary`, in dB.
constexpr double kSofteningPerSemitone = 1.2;

Wave RenderSource(const RecipeLine& layer, const RecipeLine& heading, SoundDice& dice)
{
    const std::string& kind = layer.verb.text;
    if (kind == "notes")
        return RenderNotes(layer, heading);
    if (kind == "say")
        return RenderSpeech(layer);
    // Only `notes` and `say`, handled above, take plain words; the kinds below are described by
    // options alone.
    if (!layer.words.empty())
        layer.words.front().Fail("expected name=value");
    if (kind == "tone")
        return RenderTone(layer);
    if (kind == "noise")
        return RenderNoise(layer, dice);
    if (kind == "voice")
        return RenderVoice(layer, dice);
    layer.verb.Fail("unknown kind of layer");
}

/// Lays a layer's repetitions out: `every` so many seconds, or loosely `over` so many.
Wave Repeat(const Wave& once, const RecipeLine& layer, SoundDice& dice)
{
    if (!layer.Has("times"))
        return once;
    const double times = layer.Positive("times");
    const bool scattered = layer.Has("over");
    // With `over=3` and `times=6` the repetitions lie 0.5 seconds apart. When scattered, each but
    // the first also comes late by a random share of that spacing.
    const double spacing = scattered ? layer.Positive("over") / times : layer.Positive("every");
    const double vary = layer.Number("vary", 0);
    const double climb = layer.Number("climb", 0);
    const double swell = layer.Number("swell", 0);

    Wave all;
    for (int i = 0; i < times; ++i) {
        const double lateness = scattered && i > 0 ? std::abs(dice.Roll()) : 0;
        // Climb and swell build up with each repetition: a climb of 2 puts the fourth one, i = 3,
        // up by 6 semitones. `vary` works at random, on pitch both up and down but on loudness
        // only down.
        const double semitones = i * climb + vary * dice.Roll();
        const double decibels = i * swell - vary * kSofteningPerSemitone * std::abs(dice.Roll());
        all.Add(once.Transposed(semitones), (i + lateness) * spacing, FromDecibels(decibels));
    }
    return all;
}

void AddLayer(Wave& mix, const RecipeLine& layer, const RecipeLine& heading, SoundDice& dice)
{
    const Wave once = ApplyEffects(RenderSource(layer, heading, dice), layer);
    const Wave wave = Repeat(once, layer, dice);
    const float loudness = wave.Loudness();
    // Written this way round the test also catches NaN, and it has to come before the division
    // below.
    if (!(loudness > 0))
        layer.verb.Fail("makes no sound");
    // Every layer is first made equally loud, so that `gain` means the same for all of them.
    const float gain = FromDecibels(layer.Number("gain", 0)) / loudness;
    // Without `at` the layer starts at 0, so the loop runs and `pan` is read in any case.
    for (double at : layer.Numbers("at", {0}))
        mix.Add(wave, at, gain, static_cast<float>(layer.Number("pan", 0)));
    // Has to come after everything that reads the layer's options. `Repeat` leaves early without
    // `times`, for one, so an `every` on such a layer is refused here.
    layer.RejectUnreadOptions();
}

} // namespace

Wave MixDown(const Recipe& recipe)
{
    const RecipeLine& heading = recipe.heading;
    if (recipe.layers.empty())
        heading.verb.Fail("has no layers");
    const bool isTune = heading.verb.text == "tune";

    SoundDice dice(recipe.name);
    Wave mix{isTune ? 2 : 1, {}};
    for (const RecipeLine& layer : recipe.layers)
        AddLayer(mix, layer, heading, dice);
    mix = ApplyEffects(std::move(mix), heading);
    // A loop has its length set by the recipe, so it is folded and not trimmed.
    if (heading.Has("loop"))
        mix.FoldInto(heading.Positive("loop"));
    else
        mix.TrimEnd();

    const double target = (isTune ? kTuneLoudness : kEffectLoudness) + heading.Number("gain", 0);
    // The smaller of two gains wins. For an effect with its loudness at -30 and its peak at -10,
    // the target of -18 asks for 12 dB more, but the peak may rise by only 6; the mix gets 6 and
    // ends at -24.
    mix.Scale(
        std::min(FromDecibels(target) / mix.Loudness(), FromDecibels(kHighestPeak) / mix.Peak()));
    heading.RejectUnreadOptions();
    return mix;
}

} // namespace dewdrop
