/*
 * A command-line tool that plays a row of seeds one after another and tells how they went. Each
 * seed gets a Soak and a scratch folder of its own, while all share one Reach, so the closing
 * report covers the runs together. Progress and failures go to stderr, the report goes to stdout,
 * and the exit code tells whether any run failed.
 */
#include "playtest/random/Soak.h"

#include <CLI/CLI.hpp>

#include <cstdlib>

namespace dewdrop {
namespace {

namespace fs = std::filesystem;

fs::path MakeScratchFolder()
{
    // mkdtemp writes the name it has chosen over the X's in place, so the pattern must be a string
    // that can be changed, and is itself the result.
    std::string pattern = fs::temp_directory_path() / "dewdrop-soak-XXXXXX";
    if (!mkdtemp(pattern.data()))
        throw fs::filesystem_error("cannot make a folder", pattern,
                                   {errno, std::generic_category()});
    return pattern;
}

int Run(int argc, char** argv)
{
    Soak::Plan plan{.touchEvents = 100'000};
    std::uint64_t firstSeed = 1, runs = 3;
    bool listsGaps = false;
    CLI::App flags("Plays Dewdrop Cottage at random until it breaks; see docs/robustness.md.");
    flags.add_option("--seed", firstSeed, "The first run's seed, which also picks its saved game");
    flags.add_option("--runs", runs, "How many seeds to play, counting up")->capture_default_str();
    flags.add_option("--events", plan.touchEvents, "Touch events a run")->capture_default_str();
    flags.add_option("--restarts", plan.restartChance, "The chance of a restart in each round")
        ->capture_default_str();
    flags.add_option("--draw-every", plan.framesPerPicture, "Frames between pictures; 0 for none")
        ->capture_default_str();
    flags.add_flag("--rounds", plan.reportsRounds, "Tell of each round, with objects and memory");
    flags.add_flag("--gaps", listsGaps, "Name the classes and sounds that were never reached");
    // Returns from Run at once on a bad flag or a call for help, before any folder is made.
    CLI11_PARSE(flags, argc, argv);

    Reach reach;
    int failedRuns = 0;
    const std::vector<SoakRecord> records = EnumValues<SoakRecord>();
    for (plan.seed = firstSeed; plan.seed < firstSeed + runs; ++plan.seed) {
        // Seeds 1, 2 and 3 leave the remainders 1, 2 and 0, so three runs in a row cover the three
        // records, and a seed played again gets the same one.
        plan.record = records[plan.seed % records.size()];
        plan.folder = MakeScratchFolder();
        fmt::print(stderr, "seed {}, {} record\n", plan.seed, EnumName(plan.record));
        const std::vector<std::string> failures = Soak(plan, reach).Run();
        if (failures.empty()) {
            fs::remove_all(plan.folder);
            continue;
        }
        ++failedRuns;
        for (const std::string& failure : failures)
            fmt::print(stderr, "FAILED at {}\n", failure);
        fmt::print(stderr, "The saved game and pictures are in {}\n", plan.folder.string());
    }
    fmt::print("{}{} of {} runs failed\n", reach.Report(listsGaps), failedRuns, runs);
    return failedRuns == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}

} // namespace
} // namespace dewdrop

int main(int argc, char** argv)
{
    return dewdrop::Run(argc, argv);
}
