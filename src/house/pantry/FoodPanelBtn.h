#pragma once

#include "platform/tween/Tween.h"

namespace dewdrop {

class Button;

/// The HUD's button for the food panel. It shrinks away while the panel is open.
class FoodPanelBtn final : public Component {
public:
    DEW_COMPONENT(Component)

    /// A little squash, as if the button had swallowed something.
    void PutFoodInScale();

    void Begin() override;

private:
    void OnClick();
    void OnOpenCloseFoodPanel(bool isOpen);
    void OnGetData() { OnOpenCloseFoodPanel(false); }

    Ref<Button> btn;
    Tween scaleTween, foodEnterScaleTween;
};

} // namespace dewdrop
