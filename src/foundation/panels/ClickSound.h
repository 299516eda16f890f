#pragma once

#include "platform/scene/Component.h"

namespace dewdrop {

/// Stands beside a button whose handler plays no sound of its own.
class ClickSound final : public Component {
public:
    DEW_COMPONENT(Component)

    void Prepare() override;
};

} // namespace dewdrop
