/*
 * Gives a panel two buttons that both close it, the confirm button after moving the view to the
 * fields. In the backyard that is a camera move alone; from another room the scene is loaded and
 * the camera moves on arrival.
 */
#include "house/plants/UI_Hint2PlantFood.h"

#include "foundation/analytics/MyFlurry.h"
#include "foundation/audio/AudioManager.h"
#include "foundation/panels/GameUI.h"
#include "foundation/rooms/Arrival.h"
#include "foundation/rooms/DontDestory.h"
#include "foundation/rooms/MyGlobal.h"
#include "foundation/rooms/SceneProperty.h"
#include "foundation/tools/MyExtension.h"
#include "platform/ui/Button.h"

#include <memory>

namespace dewdrop {
namespace {

constexpr std::string_view kWentToFields = "通过食物板式弹窗跳转到室外的人数";
constexpr float kFieldsX = -6;

void GoToFields()
{
    // No scene change is needed here, so none is logged either.
    if (MyGlobal::Instance().ActiveScene_Enum == SceneNameType::backyard)
        return SceneProperty::Instance().SetCamPosX(kFieldsX);

    MyFlurry::LogEvent(kWentToFields);
    DontDestory::Instance().LoadSceneFakeAsync(SceneNameType::backyard, true);

    // The instance is looked up inside the callback, so the move applies to the room arrived in,
    // not the one being left.
    OnNextArrival([] { SceneProperty::Instance().SetCamPosX(kFieldsX); });
}

} // namespace

DEW_REGISTER(UI_Hint2PlantFood)

void UI_Hint2PlantFood::Init()
{
    Base::Init();
    MyExtension::FindInChild<Button>(this, "closeBtn")
        ->onClick.Add(this, &UI_Hint2PlantFood::Close);
    MyExtension::FindInChild<Button>(this, "confirmBtn")->onClick.Add(this, [this] {
        GoToFields();
        Close();
    });
}

void UI_Hint2PlantFood::Close()
{
    // Confirming ends here as well, so it plays the close sound too.
    AudioManager::Instance().PlaySound(SoundType::clickCloseBtn);
    GameUI::Instance().HideUI(this);
}

} // namespace dewdrop
