#pragma once

#include "platform/scene/Component.h"

#include <vector>

namespace dewdrop {

/// Shows its objects one at a time, round and round. Shown again, it goes on where it stopped.
class SwitchObjTime final : public Component {
public:
    DEW_COMPONENT(Component, objs, duration, nowIndex)

    void Activate() override;

    std::vector<Ref<Object>> objs;
    float duration = 0.5f;
    int nowIndex = 0;

private:
    Routine Cycle();

    RoutineHandle cycle;
};

} // namespace dewdrop
