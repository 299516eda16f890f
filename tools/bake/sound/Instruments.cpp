/*
 * Plays a written score on a software synthesizer and returns the recording. `RenderNotes` turns
 * each note into two events, a strike and a release, and sorts them by time. `Player` then records
 * up to each event before it applies it. The recording only ever grows, so the events have to come
 * in order.
 */
#include "Instruments.h"

#include "Score.h"

#include <fluidsynth.h>

#include <algorithm>
#include <memory>
#include <mutex>
#include <string_view>

namespace dewdrop {
namespace {

constexpr const char* kInstrumentBank = "/usr/share/sounds/sf2/FluidR3_GM.sf2";
// SoundFonts keep their percussion in this bank, apart from the melodic programs.
constexpr int kDrumBank = 128;
// Recorded after the last step and its ring, so that released notes can die away.
constexpr double kReleaseSeconds = 2;
constexpr int kPlainVelocity = 76, kBarVelocity = 84, kAccentVelocity = 100;

// `program` counts from 0, as MIDI does on the wire.
struct Instrument {
    std::string_view name;
    int program;
    int bank = 0;
};

constexpr Instrument kInstruments[] = {
    {"piano", 0},       {"celesta", 8},    {"glockenspiel", 9},    {"musicbox", 10},
    {"vibraphone", 11}, {"marimba", 12},   {"xylophone", 13},      {"bells", 14},
    {"accordion", 21},  {"guitar", 24},    {"bass", 32},           {"pizzicato", 45},
    {"harp", 46},       {"timpani", 47},   {"strings", 49},        {"choir", 52},
    {"trumpet", 56},    {"tuba", 58},      {"horn", 60},           {"oboe", 68},
    {"bassoon", 70},    {"clarinet", 71},  {"flute", 73},          {"recorder", 74},
    {"ocarina", 79},    {"kalimba", 108},  {"tinkle", 112},        {"steeldrum", 114},
    {"woodblock", 115}, {"applause", 126}, {"drums", 0, kDrumBank}};

/// One instrument of the bank, recording what it is given to play.
class Player {
public:
    explicit Player(const RecipeWord& name)
    {
        const auto* instrument = std::ranges::find(kInstruments, name.text, &Instrument::name);
        if (instrument == std::end(kInstruments))
            name.Fail("unknown instrument");

        // FluidSynth sets up its shared tables without a lock of its own.
        static std::mutex setUp;
        // The lock is shared by all players and held to the end of the constructor, so the font is
        // loaded under it as well.
        const std::scoped_lock lock(setUp);
        settings.reset(new_fluid_settings());
        fluid_settings_setnum(settings.get(), "synth.sample-rate", kSampleRate);
        // Loads the samples of the chosen program only, and not the whole bank for every player.
        fluid_settings_setint(settings.get(), "synth.dynamic-sample-loading", 1);
        fluid_settings_setint(settings.get(), "synth.lock-memory", 0);
        // Reverb and chorus are off, so the notes come out dry.
        fluid_settings_setint(settings.get(), "synth.reverb.active", 0);
        fluid_settings_setint(settings.get(), "synth.chorus.active", 0);
        synth.reset(new_fluid_synth(settings.get()));
        const int font = fluid_synth_sfload(synth.get(), kInstrumentBank, 0);
        if (font == FLUID_FAILED)
            name.Fail(std::string("cannot load ") + kInstrumentBank + "; run scripts/setup");
        fluid_synth_program_select(synth.get(), 0, font, instrument->bank, instrument->program);
    }

    /// A velocity of 0 lets the key go.
    void Press(int key, int velocity) { fluid_synth_noteon(synth.get(), 0, key, velocity); }

    // Taking the larger count first keeps the unsigned subtraction from wrapping. With 500 frames
    // recorded, a time at frame 800 adds 300 and one at frame 300 adds none. Left and right are
    // summed into one sample for each frame.
    void RecordUntil(double seconds)
    {
        const std::size_t count = std::max(ToFrames(seconds), wave.Frames()) - wave.Frames();
        std::vector<float> left(count), right(count);
        fluid_synth_write_float(synth.get(), static_cast<int>(count), left.data(), 0, 1,
                                right.data(), 0, 1);
        for (std::size_t i = 0; i < count; ++i)
            wave.samples.push_back(left[i] + right[i]);
    }

    Wave wave;

private:
    // Declared before the synth so that it is destroyed after it: the synth uses its settings as
    // long as it lives.
    std::unique_ptr<fluid_settings_t, decltype(&delete_fluid_settings)> settings{
        nullptr, delete_fluid_settings};
    std::unique_ptr<fluid_synth_t, decltype(&delete_fluid_synth)> synth{nullptr,
                                                                        delete_fluid_synth};
};

// The order of the members is the order of sorting. At equal times velocity 0 comes first, so a
// key is let go before it is struck again; the other way round, the release would cut off the new
// note.
struct KeyEvent {
    double seconds;
    int velocity;
    int key;

    auto operator<=>(const KeyEvent&) const = default;
};

/// When a note is let go: after ringing on, but no later than its key is struck again.
double ReleaseTime(const ScoreNote& note, const Score& score, double step, double ring)
{
    // With a step of 0.1 and a ring of 0.3, a note of two steps from step 2 ends at 0.7. If its
    // key is struck again at step 5, it ends at 0.5. That time is computed just as the strike's
    // is, so the two compare equal when sorted.
    double release = (note.firstStep + note.steps) * step + ring;
    for (const ScoreNote& later : score.notes)
        if (later.key == note.key && later.firstStep > note.firstStep)
            release = std::min(release, later.firstStep * step);
    return release;
}

} // namespace

Wave RenderNotes(const RecipeLine& layer, const RecipeLine& heading)
{
    constexpr double kDefaultStep = 0.1;
    if (layer.words.size() < 2)
        layer.verb.Fail("expected an instrument and notes");
    // The layer's value wins, then the heading's, then the default. The heading is asked even when
    // the layer has its own, which also marks the option there as read.
    const double step = layer.Positive("step", heading.Positive("step", kDefaultStep));
    const int bar = static_cast<int>(layer.Number("bar", heading.Number("bar", 0)));
    const double ring = layer.Number("ring", 0);
    // A negative ring shortens the notes: -0.04 at a step of 0.1 leaves a one-step note 0.06
    // seconds. At -0.1 it would be let go as it is struck.
    if (ring <= -step)
        layer.verb.Fail("ring leaves nothing of a step");
    const Score score = ParseScore(std::span(layer.words).subspan(1), bar);

    std::vector<KeyEvent> events;
    for (const ScoreNote& note : score.notes) {
        // With a bar of 8, the notes at steps 0, 8 and 16 get the stress of a bar's start, unless
        // they have an accent, which is stronger. A bar of 0 means no bars and also keeps the
        // remainder from dividing by 0.
        const bool startsBar = bar > 0 && note.firstStep % bar == 0;
        const int velocity = note.accented ? kAccentVelocity
                             : startsBar   ? kBarVelocity
                                           : kPlainVelocity;
        events.push_back({note.firstStep * step, velocity, note.key});
        events.push_back({ReleaseTime(note, score, step, ring), 0, note.key});
    }
    std::sort(events.begin(), events.end());

    Player player(layer.words.front());
    for (const KeyEvent& event : events) {
        player.RecordUntil(event.seconds);
        player.Press(event.key, event.velocity);
    }
    player.RecordUntil(score.steps * step + ring + kReleaseSeconds);
    return std::move(player.wave);
}

} // namespace dewdrop
