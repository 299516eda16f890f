#pragma once

#include "playtest/Player.h"

#include <cstdio>
#include <cstdlib>

namespace dewdrop {

/// Gives one input to the reader under test. Each target's file defines it.
void Fuzz(std::string_view input);

/// Ends the run as a finding.
inline void Require(bool holds, std::string_view what)
{
    if (holds)
        return;
    fmt::print(stderr, "It does not hold that {}.\n", what);
    std::abort();
}

} // namespace dewdrop
