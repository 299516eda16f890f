#pragma once

#include "playtest/random/RandomPlayer.h"
#include "playtest/random/Reach.h"
#include "playtest/random/Watchdog.h"

namespace dewdrop {

/// The saved game that a soak begins with.
DEW_ENUM(SoakRecord, fresh, halfway, complete)

/// One seeded run of the random player under the watchdog, with all that can befall a game on a
/// tablet: clock jumps, the background, stalls and restarts on another screen.
class Soak {
public:
    struct Plan {
        std::uint64_t seed = 1;
        SoakRecord record = SoakRecord::fresh;
        std::int64_t touchEvents = 0;
        /// An empty folder for the saved game, and for a picture of a failure.
        std::filesystem::path folder;
        /// Of a restart after each round. Slow growth only shows in a long life.
        float restartChance = 0.1f;
        /// Software GL is slow, and its textures hide a small leak. With 0 it draws nothing; all
        /// that comes before GL is done far more often either way.
        int framesPerPicture = 3000;
        /// Tells of every round on stderr, which also places a crash.
        bool reportsRounds = false;
    };

    /// No other app may be running.
    Soak(Plan plan, Reach& reach);

    /// The failures, each with its seed and place. The run goes on after an engine error, and tells
    /// of each only once; any other failure ends it.
    std::vector<std::string> Run();

private:
    void Launch();
    void Quit();
    void Restart();
    /// Some minutes of play that end in the title room.
    void PlayRound();
    void Disturb();
    void AfterFrame();
    void TakeErrors();
    void Fail(std::string_view why);
    std::string Place() const;

    Plan plan;
    Reach& reach;
    Dice dice;
    ScriptedHost::Options options;
    std::int64_t frames = 0, touchEvents = 0;
    std::set<std::string> errors;
    std::vector<std::string> failures;

    // These are made anew at each launch.
    std::optional<Player> player;
    std::optional<RandomPlayer> child;
    Watchdog watchdog;
};

} // namespace dewdrop
