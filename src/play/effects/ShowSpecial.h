#pragma once

#include "platform/tween/Tween.h"

namespace dewdrop {

/// Presents `showObj`: it grows in front of the turning rays of the child "guang" (light).
class ShowSpecial final : public Component {
public:
    DEW_COMPONENT(Component, showObj)

    void Activate() override;
    void Deactivate() override;

    Ref<Object> showObj;

private:
    std::vector<Tween> tweens;
};

} // namespace dewdrop
