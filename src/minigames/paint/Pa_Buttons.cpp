/*
 * Connects the buttons of the colouring game to its controller. A picture button hands its sprite
 * to EnterPaint. Pens and tabs raise an event on the controller instead, and each button of the
 * group answers it by showing or hiding its own mark, so that choosing one also clears the others.
 */
#include "minigames/paint/Pa_Buttons.h"

#include "foundation/tools/MyExtension.h"
#include "foundation/tools/RoutineUtils.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

namespace dewdrop {

DEW_REGISTER(Pa_SeleItem)
DEW_REGISTER(Pa_ChoiceBtn)
DEW_REGISTER(Pa_PenBtn)
DEW_REGISTER(Pa_PenColorPageBtn)

void Pa_SeleItem::Begin()
{
    const auto picture = MyExtension::FindInChild<Image>(this, "paintTex");
    const Sprite paintTex = picture ? picture->sprite : Sprite();
    const auto kuangBtn = MyExtension::FindInChild<Button>(this, "kuang"); // the frame
    kuangBtn->onClick.Add(this, [paintTex] {
        AudioManager::Instance().PlaySound(SoundType::click1);
        PaintGameCtrl::instance()->EnterPaint(paintTex);
    });
}

void Pa_ChoiceBtn::Wire(SoundType clickSound, const std::function<void()>& choose)
{
    seleTf = MyExtension::FindInChild(this, "sele");
    Get<Button>()->onClick.Add(this, [clickSound, choose] {
        AudioManager::Instance().PlaySound(clickSound);
        choose();
    });
    // By then the whole group is listening.
    RoutineUtils::ThisDelayFrameCall(this, 1, [this, choose] {
        // Read after the wait and not at wiring: if another button is clicked in between, this one
        // is no longer chosen and stays quiet.
        if (isSele)
            choose();
    });
}

// Needs seleTf, so Wire must have run before the group's event is first raised.
void Pa_ChoiceBtn::ShowChosen(bool chosen)
{
    isSele = chosen;
    seleTf->SetActive(chosen);
}

void Pa_PenBtn::Begin()
{
    const Ref<PaintGameCtrl> game = PaintGameCtrl::instance();
    game->onSelePenBtn.Add(this, [this](Ref<Pa_PenBtn> pen) { ShowChosen(pen == this); });
    Wire(SoundType::clickBrush, [this, game] { game->onSelePenBtn(this); });
}

void Pa_PenColorPageBtn::Begin()
{
    const Ref<PaintGameCtrl> game = PaintGameCtrl::instance();
    game->onSwitchPenColorPage.Add(this, &Pa_PenColorPageBtn::OnSwitchPenColorPage);
    Wire(SoundType::switchColorType, [this, game] { game->onSwitchPenColorPage(this); });
}

void Pa_PenColorPageBtn::OnSwitchPenColorPage(Ref<Pa_PenColorPageBtn> tab)
{
    ShowChosen(tab == this);
    tarContent->SetActive(isSele);
}

} // namespace dewdrop
