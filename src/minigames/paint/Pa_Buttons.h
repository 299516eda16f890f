#pragma once

#include "minigames/paint/PaintGameCtrl.h"

namespace dewdrop {

/// A picture to choose. Without a descendant "paintTex" it is the blank sheet.
class Pa_SeleItem final : public Component {
public:
    DEW_COMPONENT(Component)

    void Begin() override;
};

/// One of a group of buttons, of which the chosen one shows its descendant "sele".
class Pa_ChoiceBtn : public Component {
public:
    DEW_COMPONENT(Component, isSele)

    bool isSele = false;

protected:
    /// Has `choose` called at each click, and a frame from now if the button starts chosen.
    void Wire(SoundType clickSound, const std::function<void()>& choose);
    void ShowChosen(bool chosen);

private:
    Ref<Object> seleTf;
};

/// A brush, the bucket or the eraser.
class Pa_PenBtn final : public Pa_ChoiceBtn {
public:
    DEW_COMPONENT(Pa_ChoiceBtn, brushSize, penType)

    void Begin() override;

    int brushSize = 10; ///< The radius in canvas pixels.
    PaintGameCtrl::PenType penType = PaintGameCtrl::PenType::defaultBrush;
};

/// The tab of the colours or of the patterns.
class Pa_PenColorPageBtn final : public Pa_ChoiceBtn {
public:
    DEW_COMPONENT(Pa_ChoiceBtn, tarContent)

    void Begin() override;

private:
    void OnSwitchPenColorPage(Ref<Pa_PenColorPageBtn> tab);

    Ref<Object> tarContent;
};

} // namespace dewdrop
