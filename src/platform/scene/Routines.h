#pragma once

#include "platform/scene/Component.h"

#include <memory>
#include <vector>

namespace dewdrop {

/// Runs every started routine. Game code goes through `Component::StartRoutine`.
class Routines {
public:
    RoutineHandle Start(Component& host, Routine routine);
    void StopAllOn(const Component& host);

    void ResumeDue() { ResumeAll(false); }
    void ResumeAtEndOfFrame() { ResumeAll(true); }
    void Clear() { running.clear(); }

private:
    void ResumeAll(bool endOfFrame);

    std::vector<std::shared_ptr<RunningRoutine>> running;
};

} // namespace dewdrop
