#pragma once

#include "playtest/ScriptedHost.h"

#include <map>
#include <set>

namespace dewdrop {

/// How much a random run has done, and how far into the game it has come.
class Reach {
public:
    void Count(const HostEvent& touch);
    /// Notes what is active in the running game.
    void Sample(ScriptedHost& host);
    /// Some lines of text. `listsGaps` adds the names of whatever was never reached.
    std::string Report(bool listsGaps) const;

    /// Presses, moves, releases and cancelled touches.
    std::int64_t touchEvents = 0;
    std::int64_t frames = 0;
    /// Everything else that is counted, by its name in the report.
    std::map<std::string, std::int64_t> counts;

    std::set<std::string> rooms, panels, games, sounds, grownFairies;
    /// The classes that have been active, and those of holders that have had an item in them.
    std::set<std::string> components, filledHolders;

private:
    std::set<const std::type_info*> decoded;
};

} // namespace dewdrop
