#pragma once

#include "platform/scene/Component.h"

namespace dewdrop {

class SkeletonGraphic;

/// The fairy who was picked to play: the base of the jumper and the catcher.
class PlayingFairy : public Component {
public:
    DEW_COMPONENT(Component, skGra)

    /// Cheers or cries, until she is given something else to do.
    void ShowOutcome(bool isWin);

    /// An override must call this, or she is not dressed.
    void Begin() override;

protected:
    void Play(std::string_view animation, bool loop);
    void Face(bool left);

    Ref<SkeletonGraphic> skGra;
};

} // namespace dewdrop
