#pragma once

#include "platform/scene/Component.h"

namespace dewdrop {

/// Widens a room that is narrower than the screen to exactly fit it, and lets the view only wiggle.
class FitLeftRightPoint final : public Component {
public:
    DEW_COMPONENT(Component, camSmothDis)

    void Begin() override;
    void Activate() override;
    void Deactivate() override;

private:
    float camSmothDis = 1;
    bool isInit = false;
};

} // namespace dewdrop
