#pragma once

#include "platform/scene/Component.h"

namespace dewdrop {

/// The cover that spreads over the screen like an iris, and shrinks again, while the dress-up
/// panel opens behind it.
class DressUpLoading final : public Component {
public:
    DEW_COMPONENT(Component, maskEndScale)

    /// Nothing can be touched from now until `onLoadComplete`.
    void LoadAnim(CallBack<> onFullCover, CallBack<> onLoadComplete);

    /// Lets go of every finger, and has the room and the UI ignore touches.
    static void BlockInput();

    void LateTick() override;

private:
    Routine Transition(CallBack<> onFullCover, CallBack<> onLoadComplete);

    float maskEndScale = 7.3f;
    RoutineHandle transition;
};

} // namespace dewdrop
