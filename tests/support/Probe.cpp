/*
 * Each note goes into the shared diary first, and then to the probe's own callback if one is set.
 */
#include "support/Probe.h"

namespace dewdrop {

DEW_REGISTER(Probe)

void Probe::Note(const std::string& what)
{
    Service<Diary>().lines.push_back(Name() + "." + what);
    if (onNote)
        onNote(what);
}

Routine Probe::NoteAfter(Wait wait, std::string what)
{
    co_await wait;
    Note(what);
}

} // namespace dewdrop
