#pragma once

#include "platform/scene/Component.h"

namespace dewdrop {

/// The hand that shows how the jump game is played, by tapping the next stair of the first rows.
class Ju_TapHint final : public Component {
public:
    DEW_COMPONENT(Component, rows)

    void Begin() override;

private:
    void PointAtNextStair();

    int rows = 3;
};

} // namespace dewdrop
