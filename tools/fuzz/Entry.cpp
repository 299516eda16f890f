#include "fuzz/Fuzz.h"

namespace dewdrop {
namespace {

/// The readers need the tables and the log, and so a running app.
Player& RunningApp()
{
    // Never ended: at the exit of the process, what it needs to shut down may have gone already.
    static Player* const player = [] {
        auto made = std::make_unique<Player>(ScriptedHost::Options{});
        SetLogEnabled(false);
        return made.release();
    }();
    return *player;
}

} // namespace
} // namespace dewdrop

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace dewdrop;
    ScriptedHost& host = RunningApp().GetHost();
    Fuzz({reinterpret_cast<const char*>(data), size});
    Require(host.Take(Happening::Error).empty(), "no input leads to an engine error");
    return 0;
}
