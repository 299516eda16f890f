#pragma once

#include "platform/app/Log.h"
#include "platform/app/Settings.h"
#include "platform/core/Enum.h"

#include <functional>

namespace dewdrop {

/// Makes a desktop service's callback: at once, or with the setting "answerFromThread" on a worker
/// thread, as a phone's services do. Either way the callbacks keep their order.
void Answer(std::function<void()> callback);

/// The member of `E` that a setting names. Anything else is reported once, and from then on counts
/// as the first member.
template <NamedEnum E>
E ChosenAnswer(std::string_view setting)
{
    const auto chosen = ParseEnum<E>(Settings::Text(setting));
    if (chosen)
        return *chosen;
    ReportError("The setting \"{}\" cannot be {}", setting, Settings::Get(setting).Dump());
    Settings::Set(setting, EnumName(E{}));
    return E{};
}

} // namespace dewdrop
