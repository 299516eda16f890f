/*
 * Puts two copies of a field's plant side by side, one at its present phase and one ripe, and
 * keeps the first copy and the meter up to date while the panel is open. Show picks the field,
 * builds both plants and subscribes to the field's data; Hide undoes all of that, so each Show
 * needs its Hide.
 */
#include "house/plants/UI_AdSpeedUpPanel.h"

#include "foundation/analytics/MyFlurry.h"
#include "foundation/audio/AudioManager.h"
#include "foundation/panels/GameUI.h"
#include "foundation/rooms/DontDestory.h"
#include "foundation/tools/MyExtension.h"
#include "house/plants/PlantsManager.h"
#include "platform/ui/Button.h"

namespace dewdrop {
namespace {

constexpr std::string_view kDeclinedSpeedUp = "缩短种植时间弹窗点关闭按钮的人数";

} // namespace

DEW_REGISTER(UI_AdSpeedUpPanel)

PlantData& UI_AdSpeedUpPanel::DataSource() const
{
    return PlantsManager::GetData(fieldId);
}

void UI_AdSpeedUpPanel::Init()
{
    Base::Init();
    left = MyExtension::FindInChild(this, "left");
    right = MyExtension::FindInChild(this, "right");
    meter = GrowthMeter(object());

    MyExtension::FindInChild<Button>(this, "coinOKBtn")->onClick.Add(this, [this] {
        DontDestory::PlayClickSound();
        // The panel is not hidden here: OnStatusChanged does that when the data reports the plant
        // as ripe.
        DataSource().DoSpeedUp();
    });
    MyExtension::FindInChild<Button>(this, "btnClose")->onClick.Add(this, [this] {
        MyFlurry::LogEvent(kDeclinedSpeedUp);
        AudioManager::Instance().PlaySound(SoundType::clickCloseBtn);
        GameUI::Instance().HideUI(this);
    });
}

void UI_AdSpeedUpPanel::Show(const PanelArgs& args)
{
    Base::Show(args);
    // Must be set before DataSource is called, which looks the field up by this id.
    fieldId = args.fieldId;
    PlantData& data = DataSource();

    presentPlant = PlantsManager::GetObj(data.plant, left);
    ripePlant = PlantsManager::GetObj(data.plant, right);
    PlantsManager::ShowPhase(*presentPlant, data.Phase(), false);
    PlantsManager::ShowPhase(*ripePlant, PlantData::kRipe, false);

    data.OnStatusChanged.Add(this, &UI_AdSpeedUpPanel::OnStatusChanged);
    data.OnPhaseChanged.Add(
        this, [this] { PlantsManager::ShowPhase(*presentPlant, DataSource().Phase(), true); });
    // Comes after the subscriptions, because the update itself can move the plant on to another
    // phase.
    meter.Update(data);
}

void UI_AdSpeedUpPanel::OnStatusChanged()
{
    if (DataSource().Status() == PlantFieldStatus::RIPE)
        GameUI::Instance().HideUI(this);
}

void UI_AdSpeedUpPanel::Hide()
{
    presentPlant->Destroy();
    ripePlant->Destroy();
    // The data outlives this showing of the panel. Left subscribed, the phase handler would reach
    // for a destroyed plant, and the next Show would add a second set of handlers.
    DataSource().OnStatusChanged.RemoveAll(this);
    DataSource().OnPhaseChanged.RemoveAll(this);
    Base::Hide();
}

} // namespace dewdrop
