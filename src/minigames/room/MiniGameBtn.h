#pragma once

#include "foundation/panels/UIHandler.h"

namespace dewdrop {

/// The HUD button that opens the choice of mini-games.
class MiniGameBtn final : public UIHandler {
public:
    DEW_COMPONENT(UIHandler)

    void Begin() override;
};

} // namespace dewdrop
