/*
 * Renders the layers of a recipe sample by sample. Each renderer turns its options into curves and
 * hands Shape a source, which is called once per sample in time order; Shape multiplies the result
 * by envelope, edge fades and tremolo. The sources rely on that order, because they carry a phase,
 * filter states or the dice from one sample to the next. Dice come in by reference, so what one
 * layer draws changes the numbers that a later layer gets from the same dice.
 */
#include "Synthesis.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace dewdrop {
namespace {

constexpr double kTurn = 2 * std::numbers::pi;
constexpr double kHighestPitch = 9000;

/// The value of evenly spaced points at a progress from 0 to 1.
double CurveAt(const std::vector<double>& points, double progress)
{
    // Three points at progress 0.25 give 0.5, halfway from the first to the second. A single point
    // is a constant. At progress 1 the index is already the last, hence the limit on its
    // neighbour. The points must not be empty.
    const double at = progress * static_cast<double>(points.size() - 1);
    const auto index = static_cast<std::size_t>(at);
    return std::lerp(points[index], points[std::min(index + 1, points.size() - 1)],
                     at - std::floor(at));
}

/// An option of the form `rate,depth`.
class Wobble {
public:
    Wobble(const RecipeLine& layer, const std::string& name) : values(layer.Numbers(name, {0, 0}))
    {
        if (values.size() != 2)
            layer.verb.Fail(name + " takes a rate and a depth");
    }

    double At(double seconds) const { return Depth() * std::sin(kTurn * values[0] * seconds); }
    double Depth() const { return values[1]; }

private:
    std::vector<double> values;
};

/// A resonance with unit gain at its centre, which may move while it sounds.
class Resonator {
public:
    double Filter(double input, double centre, double sharpness)
    {
        // The tangent grows without bound towards half the sample rate, so the centre is capped
        // well below it.
        const double g = std::tan(std::numbers::pi * std::min(centre, kHighestPitch) / kSampleRate);
        // A state-variable filter, solved for the band output of the current sample. Both states
        // carry the past, so each signal needs a Resonator of its own.
        const double band = (bandState + g * (input - lowState)) / (1 + g * (g + 1 / sharpness));
        bandState = 2 * band - bandState;
        lowState += 2 * g * band;
        return band / sharpness;
    }

private:
    double bandState = 0;
    double lowState = 0;
};

/// Samples `source(seconds, progress)` under the layer's envelope. Without `shape` or `fade` the
/// layer is struck and dies away.
template <class Source>
Wave Shape(const RecipeLine& layer, const std::vector<double>& defaultShape, Source source)
{
    constexpr double kClickGuard = 0.002, kDecay = 5;
    const double length = layer.Positive("length");
    const double fade = layer.Positive("fade", kClickGuard);
    // Giving a fade alone is enough to stop the dying away; the layer then holds a constant level
    // between its edges.
    const bool struck = defaultShape.empty() && !layer.Has("shape") && !layer.Has("fade");
    const auto shape =
        layer.Numbers("shape", defaultShape.empty() ? std::vector{1.0} : defaultShape);
    const Wobble tremolo(layer, "tremolo");

    Wave wave;
    wave.samples.resize(ToFrames(length));
    for (std::size_t i = 0; i < wave.samples.size(); ++i) {
        const double seconds = static_cast<double>(i) / kSampleRate;
        // The last sample lies at least half a frame before length, so progress stays below 1 and
        // the root below gets no negative number.
        const double progress = seconds / length;
        // Fades keep their power, so noise that is folded into a loop stays level at the seam.
        const double edge = std::sqrt(std::min({seconds / fade, (length - seconds) / fade, 1.0}));
        const double level = struck ? std::exp(-kDecay * progress) : CurveAt(shape, progress);
        // A depth of 0.4 swings the factor between 1 and 0.6, so the tremolo takes level away and
        // adds none.
        const double throb = 1 + (tremolo.At(seconds) - tremolo.Depth()) / 2;
        wave.samples[i] = static_cast<float>(source(seconds, progress) * level * edge * throb);
    }
    return wave;
}

struct Vowel {
    std::string_view name;
    std::array<double, 3> formants;
    /// How much gets past the first formant: closed lips let little.
    double brightness;
};

constexpr Vowel kVowels[] = {{"a", {850, 1300, 2800}, 1},   {"e", {600, 2000, 2800}, 1},
                             {"i", {340, 2500, 3200}, 0.8}, {"o", {520, 900, 2700}, 0.6},
                             {"u", {350, 750, 2600}, 0.3},  {"m", {270, 1100, 2400}, 0.08}};

/// The formants and the brightness of a layer's vowels, each as a curve.
struct Mouth {
    std::array<std::vector<double>, 3> formants;
    std::vector<double> brightness;

    explicit Mouth(const RecipeLine& layer)
    {
        const double size = layer.Positive("size", 1);
        for (const std::string& name : layer.Texts("vowels")) {
            const auto* vowel = std::ranges::find(kVowels, name, &Vowel::name);
            if (vowel == std::end(kVowels))
                layer.verb.Fail("unknown vowel \"" + name + '"');
            // A size of 2 halves the formants, so the 850 of "a" becomes 425. Each curve gets one
            // point per vowel, which keeps them in step.
            for (std::size_t i = 0; i < formants.size(); ++i)
                formants[i].push_back(vowel->formants[i] / size);
            brightness.push_back(vowel->brightness);
        }
        if (brightness.empty())
            layer.verb.Fail("needs vowels=");
    }
};

} // namespace

SoundDice::SoundDice(std::string_view name)
{
    // The state starts at 1 and wraps at 32 bits; "a" gives 31 + 97 = 128. The cast gives the same
    // result whether char is signed or not.
    for (char letter : name)
        state = state * 31 + static_cast<unsigned char>(letter);
}

double SoundDice::Roll()
{
    state = state * 1664525 + 1013904223;
    return 2.0 * state / UINT32_MAX - 1;
}

Wave RenderTone(const RecipeLine& layer)
{
    const auto pitch = layer.Numbers("pitch");
    const auto overtones = layer.Numbers("overtones", {0});
    const Wobble vibrato(layer, "vibrato");
    double phase = 0;
    return Shape(layer, {}, [&](double seconds, double progress) {
        // The phase is summed up instead of computed from the time, so a gliding pitch makes no
        // jumps. Vibrato depth is in semitones.
        phase +=
            kTurn * CurveAt(pitch, progress) * std::exp2(vibrato.At(seconds) / 12) / kSampleRate;
        double sample = std::sin(phase), multiple = 1;
        // The first strength belongs to twice the pitch, since multiple is raised before use.
        for (double strength : overtones)
            sample += strength * std::sin(++multiple * phase);
        return sample;
    });
}

Wave RenderNoise(const RecipeLine& layer, SoundDice& dice)
{
    const auto band = layer.Numbers("band");
    const double sharpness = layer.Positive("q", 1);
    Resonator first, second;
    return Shape(layer, {}, [&](double, double progress) {
        const double centre = CurveAt(band, progress);
        // Two equal filters in a row fall off more steeply beside the band and still pass its
        // centre at unit gain.
        return second.Filter(first.Filter(dice.Roll(), centre, sharpness), centre, sharpness);
    });
}

Wave RenderVoice(const RecipeLine& layer, SoundDice& dice)
{
    constexpr double kFormantSharpness = 5, kSecondFormant = 0.9, kThirdFormant = 0.45;
    constexpr int kMostHarmonics = 60;
    const auto pitch = layer.Numbers("pitch");
    const Wobble vibrato(layer, "vibrato");
    const double breath = layer.Number("breath", 0.1);
    const double roughness = layer.Number("rough", 0.01);
    const Mouth mouth(layer);

    std::array<Resonator, 3> resonators;
    double phase = 0, jitter = 1;
    return Shape(layer, {0, 1, 1, 0.9, 0.7, 0}, [&](double seconds, double progress) {
        const double hertz = CurveAt(pitch, progress) * std::exp2(vibrato.At(seconds) / 12);
        phase += kTurn * hertz * jitter / kSampleRate;
        // The jitter changes once per cycle, so cycles differ slightly in length. Taking off a
        // full turn alters no sine below, as n is a whole number.
        if (phase >= kTurn) {
            phase -= kTurn;
            jitter = 1 + roughness * dice.Roll();
        }
        double throat = breath * dice.Roll();
        // Harmonics of strength 1/n build a sawtooth. Those from kHighestPitch up are left out: at
        // 200 Hz the last one is n = 44.
        for (int n = 1; n <= kMostHarmonics && n * hertz < kHighestPitch; ++n)
            throat += std::sin(n * phase) / n;

        const auto formant = [&](std::size_t i) {
            return resonators[i].Filter(throat, CurveAt(mouth.formants[i], progress),
                                        kFormantSharpness);
        };
        return formant(0) + CurveAt(mouth.brightness, progress) *
                                (kSecondFormant * formant(1) + kThirdFormant * formant(2));
    });
}

} // namespace dewdrop
