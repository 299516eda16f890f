/*
 * Lays one dark sprite over the room and fades its alpha as lamps and the time of day change. The
 * alpha being faded to is kept in endFade, and new steps build on it. On GetMyData the room's
 * alpha is stored without the night's part; on LoadSceneDone the stored value is put back and the
 * night is laid over it if needed.
 */
#include "house/light/MyGlobalLight.h"

#include "foundation/core/MyEvent.h"
#include "foundation/rooms/DontDestory.h"
#include "foundation/rooms/MyGlobal.h"
#include "platform/render/ColorTween.h"
#include "platform/render/SpriteRenderer.h"

#include <algorithm>

namespace dewdrop {

namespace {

constexpr float kCoveringScale = 10000;
constexpr int kOverlayOrder = 20;
constexpr float kFadeSeconds = 0.2f;

} // namespace

DEW_REGISTER(MyGlobalLight)

void MyGlobalLight::Prepare()
{
    object().SetLocalScale(kCoveringScale);
    darkSR = Get<SpriteRenderer>();
    if (!darkSR)
        darkSR = object().Add<SpriteRenderer>();
    darkSR->sprite = darkSpr;
    darkSR->color = kClear;
    darkSR->sortingOrder = kOverlayOrder;
    darkSR->SetEnabled(false);

    MyEvent::Instance().GetMyData.Add(this, &MyGlobalLight::RememberRoom);
    MyEvent::Instance().LoadSceneDone.Add(this, &MyGlobalLight::EnterRoom);
}

void MyGlobalLight::ChangeLight(bool addDark, float multiple)
{
    const float step = stepA * multiple;
    // Steps count from endFade, not from the alpha on screen, so quick taps add up in mid-fade:
    // from 0.1, two steps of 0.05 aim at 0.2. Darkening stops at maxDark and lightening at 0.
    FadeTo(addDark ? std::min(endFade + step, maxDark) : std::max(endFade - step, 0.0f));
}

void MyGlobalLight::InitLight(bool toNight)
{
    FadeTo(toNight ? endFade + NightStep() : endFade);
}

float MyGlobalLight::Darkness() const
{
    return darkSR->color.a;
}

void MyGlobalLight::FadeTo(float alpha)
{
    endFade = alpha;
    fadeTwen.Kill();
    fadeTwen = ColorTween::Fade(darkSR, endFade, kFadeSeconds);
}

void MyGlobalLight::RememberRoom()
{
    // The night's part comes off because EnterRoom adds it again. With 0.05 * 6 = 0.3, an alpha of
    // 0.4 is stored as 0.1 and returns to 0.4 at night; otherwise each visit by night would darken
    // the room further.
    if (!DontDestory::isDay())
        darkSR->color.a -= NightStep();
    eachSceneLight[MyGlobal::Instance().ActiveScene_Enum] = Darkness();
}

void MyGlobalLight::EnterRoom(SceneNameType room)
{
    darkSR->SetEnabled(std::ranges::count(MyGlobal::Instance().unUseDayLightScenes, room) == 0);
    // A room that is not in the map yet is added here with 0, so it starts without darkness.
    endFade = darkSR->color.a = eachSceneLight[room];
    InitLight(!DontDestory::isDay());
}

} // namespace dewdrop
