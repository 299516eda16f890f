#pragma once

#include "play/touch/MyCollButton.h"

namespace dewdrop {

/// The sign on a dark edge of the fairy room: the way to the jump game, which wins more room.
class EnterJumpMiniGameBtn final : public MyCollButton {
public:
    DEW_COMPONENT(MyCollButton)

    void Begin() override;
};

} // namespace dewdrop
