#pragma once

/// The signals that ask a program to end: SIGTERM, SIGINT, SIGHUP (the terminal it was started from
/// was closed) and SIGQUIT. Once caught, each is only noted, so that the program can quit as
/// closing its window does, and save. A signal that was ignored at start, as `nohup` does to
/// SIGHUP, stays ignored. SIGPIPE is ignored: a reader that went away fails the write instead of
/// ending the program unsaved.
///
/// A signal belongs to the whole process, so this is the one state that does not hang off the app.
namespace dewdrop::QuitSignals {

/// Installs the handlers; calling it again changes nothing.
void Catch();
/// True from the first caught signal on.
bool Caught();

} // namespace dewdrop::QuitSignals
