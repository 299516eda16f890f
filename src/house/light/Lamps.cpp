/*
 * Switches lamps on a tap and passes each switch on to the room's darkness, a step lighter for on
 * and a step darker for off. A single lamp shows and reports its state through the same method at
 * its start and on each tap. A row hands its new state from lamp to lamp in a routine, but reports
 * it once for the whole row.
 */
#include "house/light/Lamps.h"

#include "foundation/audio/AudioManager.h"
#include "foundation/tools/RoutineUtils.h"
#include "house/light/MyGlobalLight.h"

namespace dewdrop {

DEW_REGISTER(OpenLight)
DEW_REGISTER(OpenLightOrder)

void OpenLight::Begin()
{
    Base::Begin();
    lightObj = object().Child(0);
    ShowLight();
    clickPlaySound = false;
    OnPressClick.Add(this, [this] {
        isLighting = !isLighting;
        SwitchLight();
    });
}

void OpenLight::SwitchLight()
{
    AudioManager::Instance().PlaySound(playSound == SoundType::none ? SoundType::clickLight
                                                                    : playSound);
    ShowLight();
}

void OpenLight::ShowLight() const
{
    lightObj->SetActive(isLighting);
    MyGlobalLight::Instance().ChangeLight(!isLighting, 1);
}

void OpenLightOrder::Begin()
{
    Base::Begin();
    RoutineUtils::StartRoutine_z(RunAlongRow(0));
    OnPressClick.Add(this, &OpenLightOrder::Switch);
}

void OpenLightOrder::Switch()
{
    AudioManager::Instance().PlaySound(SoundType::clickLight);
    isLighting = !isLighting;
    RoutineUtils::StartRoutine_z(RunAlongRow(spacing));
    MyGlobalLight::Instance().ChangeLight(!isLighting, 1);
}

// canClick stays false until the pause after the last lamp is over, so that a tap does not flip
// isLighting halfway along the row. Five lamps at 0.2 seconds take about 1 second.
Routine OpenLightOrder::RunAlongRow(float secondsApart)
{
    canClick = false;
    for (const Ref<Object>& lamp : lightObjs) {
        lamp->SetActive(isLighting);
        co_await Seconds(secondsApart);
    }
    canClick = true;
}

} // namespace dewdrop
