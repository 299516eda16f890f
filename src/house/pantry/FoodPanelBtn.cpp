/*
 * Opens the food panel on a tap and scales the HUD's button to match. The tap only asks the panel
 * to open; the shrinking follows from the panel's event, as does the growing back when it has
 * closed. GetMyData brings the button back as well. Two tweens share the button's scale, so each
 * change first deals with the one that may be running.
 */
#include "house/pantry/FoodPanelBtn.h"

#include "foundation/analytics/MyFlurry.h"
#include "foundation/audio/AudioManager.h"
#include "foundation/core/MyEvent.h"
#include "foundation/panels/GameUI.h"
#include "house/pantry/FoodPanel.h"
#include "platform/ui/Button.h"

namespace dewdrop {
namespace {

constexpr std::string_view kOpenedFoodPanel = "宝箱按钮点击的次数";
constexpr float kScaleSeconds = 0.3f;

} // namespace

DEW_REGISTER(FoodPanelBtn)

void FoodPanelBtn::Begin()
{
    btn = Get<Button>();
    btn->onClick.Add(this, &FoodPanelBtn::OnClick);
    auto& bus = MyEvent::Instance();
    bus.onOpenCloseFoodPanel.Add(this, &FoodPanelBtn::OnOpenCloseFoodPanel);
    bus.GetMyData.Add(this, &FoodPanelBtn::OnGetData);
}

void FoodPanelBtn::OnClick()
{
    MyFlurry::LogEvent(kOpenedFoodPanel);
    // Switched off before the panel opens, so that a second tap cannot land while the button
    // shrinks.
    btn->interactable = false;
    GameUI::Instance().foodPanel->ShowHidePanel(true, true);
    AudioManager::Instance().PlaySound(SoundType::clickFoodBtn);
}

void FoodPanelBtn::OnOpenCloseFoodPanel(bool isOpen)
{
    // Both tweens drive the same scale, and a leftover squash would pull against the new size.
    scaleTween.Kill();
    foodEnterScaleTween.Kill();
    if (isOpen) {
        scaleTween =
            Tween::Scale(this, 0, kScaleSeconds).SetEase(Ease::InBack).OnComplete(this, [this] {
                btn->interactable = true;
            });
    } else {
        btn->interactable = true;
        scaleTween = Tween::Scale(this, 1, kScaleSeconds);
    }
}

void FoodPanelBtn::PutFoodInScale()
{
    // Growing or shrinking takes precedence, as a squash begun halfway would take a wrong size as
    // its own.
    if (scaleTween.IsPlaying())
        return;
    // Finishing the last squash first puts the button back to the size it had, so quick arrivals
    // do not shrink it bit by bit. Two loops of 0.1 seconds go down to 0.9 and back.
    foodEnterScaleTween.Complete();
    foodEnterScaleTween =
        Tween::Scale(this, 0.9f, 0.1f).SetEase(Ease::InOutSine).SetLoops(2, LoopType::Yoyo);
}

} // namespace dewdrop
