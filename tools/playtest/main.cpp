/*
 * Turns the command line into a Player and then runs commands read from stdin, printing the result
 * of each, until the game asks to quit, the input ends, a signal comes or the output fails. Run
 * first makes the checks that need no game, then locks the data folder, and only then creates the
 * player, writes a chosen record and launches. Refusals through Fail end with exit code 2.
 */
#include "foundation/record/SaveReadInfo.h"
#include "platform/app/Settings.h"
#include "platform/host/QuitSignals.h"
#include "platform/storage/FolderLock.h"
#include "playtest/Commands.h"
#include "playtest/Records.h"

#include <CLI/CLI.hpp>
#include <poll.h>
#include <unistd.h>

#include <cstdio>
#include <iostream>

namespace dewdrop {
namespace {

// The lambdas put the call off until the app runs and fill in default arguments, which a plain
// function pointer would lose. The keys are also the values that --record accepts, so the later
// lookup cannot miss.
const std::map<std::string, MyDataInfo (*)()> kRecords = {
    {"tutorial-done", [] { return Records::TutorialDone(); }},
    {"all-furniture", [] { return Records::AllOpen(); }},
    {"complete", [] { return Records::Complete(); }}};

/// Nothing at the end of the input, or after a signal.
std::optional<std::string> ReadLine()
{
    constexpr int kSignalCheckMilliseconds = 50;
    std::string line;
    while (!QuitSignals::Caught()) {
        pollfd input{STDIN_FILENO, POLLIN, 0};
        // A timeout and a failed poll, such as one broken off by a signal, both lead back to the
        // check for signals.
        if (poll(&input, 1, kSignalCheckMilliseconds) <= 0)
            continue;
        char letter = 0;
        // One byte at a time, since bytes read ahead into a buffer would be invisible to poll. A
        // last line without a newline is still returned, and the call after it finds the end.
        if (read(STDIN_FILENO, &letter, 1) != 1)
            return line.empty() ? std::nullopt : std::optional(line);
        if (letter == '\n')
            return line;
        line += letter;
    }
    return std::nullopt;
}

int Fail(std::string_view reason)
{
    fmt::print(stderr, "playtest: {}\n", reason);
    return 2;
}

int Run(int argc, char** argv)
{
    ScriptedHost::Options options;
    std::string size = "1920x1080";
    std::string now;
    std::string record;
    bool verbose = false;
    bool drawEveryFrame = false;
    CLI::App flags("Plays Dewdrop Cottage by commands on stdin; see docs/playtest.md.");
    flags.add_option("--data-dir", options.paths.data, "Where the game saves")->required();
    flags.add_option("--settings", options.paths.settings, "Overrides for the build settings")
        ->check(CLI::ExistingFile);
    flags.add_option("--seed", options.seed, "For the game's dice");
    flags.add_option("--size", size, "The screen, as WIDTHxHEIGHT");
    flags.add_option("--now", now, "The local time at the start, as 2026-03-01T10:00:00");
    flags.add_option("--record", record, "Replaces the saved game with a ready-made one")
        ->check(CLI::IsMember(kRecords));
    flags.add_flag("--verbose", verbose, "Keep the developer log on");
    flags.add_flag("--draw-every-frame", drawEveryFrame,
                   "Draw every frame at 60 a second of real time, as the window does");
    flags.failure_message([](const CLI::App*, const CLI::Error& error) {
        return fmt::format("playtest: {} (see --help)\n", error.what());
    });
    CLI11_PARSE(flags, argc, argv);

    // At most four digits for the width: 12345x100 stops at the 5, where an x has to stand, and is
    // refused.
    if (std::sscanf(size.c_str(), "%4dx%4d", &options.size.x, &options.size.y) != 2 ||
        options.size.x < 1 || options.size.y < 1)
        return Fail("--size takes WIDTHxHEIGHT");
    const auto start = now.empty() ? options.now : ScriptedHost::ParseLocalTime(now);
    if (!start)
        return Fail("--now takes a time from 1970 to 2199, such as 2026-03-01T10:00:00");
    options.now = *start;
    std::string settingsError;
    if (!options.paths.settings.empty() &&
        !Settings::ReadFile(options.paths.settings, settingsError))
        return Fail(fmt::format("cannot use the settings in {}: {}",
                                options.paths.settings.string(), settingsError));
    // Before anything is written there, so that a second copy on the folder leaves it as it was.
    std::string folderProblem;
    // Declared before the player, so it is destroyed after it and outlasts whatever the player
    // does in the folder.
    const FolderLock lock = FolderLock::Take(options.paths.data, folderProblem);
    if (!lock.IsHeld())
        return Fail(folderProblem);

    // Signals end the run as `quit` does, in the midst of any command.
    QuitSignals::Catch();
    Player player(options);
    player.interrupted = &QuitSignals::Caught;
    player.GetHost().drawsEveryFrame = drawEveryFrame;
    player.GetHost().keepsPace = drawEveryFrame;
    SetLogVerbose(verbose);
    // After the player is made, as records need a running app, and before Launch, so that the game
    // starts from the record.
    if (!record.empty())
        SaveReadInfo::Instance().CreateJson(kRecords.at(record)());
    player.Launch();
    while (!App::Current().QuitRequested()) {
        const auto line = ReadLine();
        if (!line)
            break;
        // With no one to read the answers, there is no reason to play on.
        if (!(std::cout << RunCommand(player, *line).Dump() << std::endl))
            break;
    }
    return 0;
}

} // namespace
} // namespace dewdrop

int main(int argc, char** argv)
{
    return dewdrop::Run(argc, argv);
}
