/*
 * Declares the title room's component, whose Begin connects the buttons and whose EnterBtnClick
 * leads into the fairy room.
 */
#pragma once

#include "platform/scene/Component.h"

namespace dewdrop {

class SkeletonAnimation;
class UIHandler;

/// The title room.
class StartGame final : public Component {
public:
    DEW_COMPONENT(Component, titleSkAnim, rateBtn)

    void EnterBtnClick();

    void Begin() override;

private:
    Ref<SkeletonAnimation> titleSkAnim;
    Ref<UIHandler> rateBtn;
};

} // namespace dewdrop
