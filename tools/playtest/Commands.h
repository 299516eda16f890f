#pragma once

#include "playtest/Player.h"

namespace dewdrop {

/// Carries out one line of the playtest language (docs/playtest.md) and gives its answer.
/// `quit` only asks the app to quit.
Json RunCommand(Player& player, std::string_view line);

} // namespace dewdrop
