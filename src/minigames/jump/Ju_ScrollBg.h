#pragma once

#include "platform/tween/Tween.h"

namespace dewdrop {

class JumpGameCtrl;

/// The layer that holds the sky, the tower and the fairy. It sinks by a row at each jump.
class Ju_ScrollBg final : public Component {
public:
    DEW_COMPONENT(Component)

    void ScrollY();

    void Begin() override;

private:
    /// Makes the sky and its clouds reach above the tower.
    void RaiseSky();

    Ref<JumpGameCtrl> game;
    float endLY = 0;
    Tween bgMoveYTween;
};

} // namespace dewdrop
