#include "platform/host/QuitSignals.h"

#include <csignal>

namespace dewdrop::QuitSignals {

namespace {

volatile std::sig_atomic_t caught = 0;

void Note(int /*number*/)
{
    caught = 1;
}

} // namespace

void Catch()
{
    for (const int number : {SIGTERM, SIGINT, SIGHUP, SIGQUIT}) {
        struct sigaction before{};
        if (sigaction(number, nullptr, &before) != 0 || before.sa_handler == SIG_IGN)
            continue;
        struct sigaction handling{};
        handling.sa_handler = Note;
        // Calls that the signal interrupts carry on; the program looks at the note between frames.
        handling.sa_flags = SA_RESTART;
        sigemptyset(&handling.sa_mask);
        sigaction(number, &handling, nullptr);
    }
    std::signal(SIGPIPE, SIG_IGN);
}

bool Caught()
{
    return caught != 0;
}

} // namespace dewdrop::QuitSignals
