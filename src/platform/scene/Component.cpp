/*
 * Passes a component's requests on to the scene and the routine service, which carry them out.
 */
#include "platform/scene/Component.h"

#include "platform/scene/Routines.h"
#include "platform/scene/Scene.h"

namespace dewdrop {

void Component::SetEnabled(bool enable)
{
    // Refreshes only on a real change, and enabled already holds the new value by then.
    if (std::exchange(enabled, enable) != enable)
        Scene::Current().Refresh({this});
}

void Component::DestroyComponent()
{
    Scene::Current().doomedComponents.emplace_back(this);
}

RoutineHandle Component::StartRoutine(Routine routine)
{
    return Service<Routines>().Start(*this, std::move(routine));
}

void Component::StopAllRoutines()
{
    Service<Routines>().StopAllOn(*this);
}

void Component::Describe(Fields& fields)
{
    fields.Add("enabled", enabled);
}

} // namespace dewdrop
