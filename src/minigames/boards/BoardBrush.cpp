/*
 * Brushes on a drawing board register with their painter and rise when chosen. A click does not
 * change the brush itself: it asks the painter, and SetChoose then records the state and moves the
 * handle.
 */
#include "minigames/boards/BoardBrush.h"

#include "minigames/boards/BrushSet.h"
#include "platform/ui/Button.h"

namespace dewdrop {

DEW_REGISTER(Brush)
DEW_REGISTER(Brush_SR)
DEW_REGISTER(Brush_Line)
DEW_REGISTER(DR_Brush_Line)

void BoardBrush::JoinSet(Component& self, float chosenLift)
{
    myPainter->brushes.emplace_back(this);
    handle = self.object();
    // Taken before any lift, this is the place the brush returns to.
    startLocalPos = handle->LocalPosition();
    lift = chosenLift;

    if (const Ref<MyCollButton> button = self.Get<MyCollButton>())
        button->OnPressClick.Add(&self, [this] { OnClick(); });
    if (const Ref<Button> button = self.Get<Button>()) {
        button->onClick.Add(&self, [this] {
            AudioManager::Instance().PlaySound(SoundType::clickBrush);
            OnClick();
        });
    }
}

void BoardBrush::OnClick()
{
    // Clicking the chosen brush asks for it to be put down.
    myPainter->ChooseBrush(*this, !isChoosed);
}

void BoardBrush::SetChoose(bool choosed)
{
    isChoosed = choosed;
    handle->SetLocalPosition(startLocalPos + Vec3(0, choosed ? lift : 0, 0));
}

void Brush_Line::Begin()
{
    const bool isUI = !Get<MyCollButton>();
    JoinSet(*this, isUI ? kUiLift : kWorldLift);
    // A brush may be marked as chosen from the start, and the painter has to be told.
    if (isChoosed)
        myPainter->ChooseBrush(*this, true);
}

void DR_Brush_Line::Begin()
{
    Base::Begin();
    JoinSet(*this, kWorldLift);
}

} // namespace dewdrop
