#pragma once

#include "platform/render/SpriteRenderer.h"

namespace dewdrop {

/// Makes a pair of sprite eyes blink now and then, and sometimes twice in a row.
class EyeBlink final : public Component {
public:
    DEW_COMPONENT(Component, eye_SR, closeEye_Spr)

    void Activate() override;
    void Deactivate() override { blinking.Stop(); }

private:
    Routine Blink();

    Ref<SpriteRenderer> eye_SR;
    Sprite closeEye_Spr;
    Sprite openEye_Spr;
    RoutineHandle blinking;
};

} // namespace dewdrop
