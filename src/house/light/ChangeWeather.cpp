/*
 * Switches a room between day and night, keeping the shared day flag, the room's pictures and the
 * overlay's darkness in step. A tap on the sun or moon, or on the object's own button where there
 * is none, leads to ChangeDay, which starts the fades, sends the sun round through SunDown and
 * flips the flag. InitDay shows the pictures, objects and sky without fades once the room has
 * loaded. A second switch is held back by isFinished while the pictures fade.
 */
#include "house/light/ChangeWeather.h"

#include "foundation/audio/AudioManager.h"
#include "foundation/core/MyEvent.h"
#include "foundation/rooms/DontDestory.h"
#include "foundation/tools/RoutineUtils.h"
#include "house/light/MyGlobalLight.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/render/ColorTween.h"
#include "platform/render/SpriteRenderer.h"

#include <algorithm>

namespace dewdrop {

namespace {

constexpr float kFadeSeconds = 1;
constexpr float kSetSeconds = 1.2f;
constexpr float kRiseSeconds = 1;
constexpr Vec2 kSettingPoint{-14, 0};
constexpr Vec2 kRisingPoint{12, 0};

} // namespace

DEW_REGISTER(Sun_Btn)
DEW_REGISTER(ChangeWeather)

void Sun_Btn::Begin()
{
    Base::Begin();
    OnPressClick.Add(this, [this] {
        if (!IsClickBehindWall())
            onClickSun();
    });
}

bool Sun_Btn::IsClickBehindWall() const
{
    // The wall counts wherever it lies among the hits, not just when it is the first one.
    return std::ranges::any_of(Physics::RayDown(clickPos_W),
                               [this](const RayHit& hit) { return hit.collider == wallcoll2D; });
}

void ChangeWeather::Prepare()
{
    if (haveSunMoon) {
        // Kept before any trip moves the sun, because each rise ends at this point.
        sunStartPos = sun_Tf->LocalPosition();
        sun_Tf->Get<Sun_Btn>()->onClickSun.Add(this, &ChangeWeather::ChangeDay);
    } else {
        Get<MyCollButton>()->OnPressClick.Add(this, &ChangeWeather::ChangeDay);
    }

    // Taken now, as nextSceneName can name another room by the time a later load is announced. The
    // handler compares against this copy and ignores loads of other rooms.
    const SceneNameType ownRoom = DontDestory::Instance().nextSceneName;
    MyEvent::Instance().LoadSceneDone.Add(this, [this, ownRoom](SceneNameType room) {
        if (room == ownRoom)
            InitDay();
    });
}

void ChangeWeather::InitDay()
{
    const bool isDay = DontDestory::isDay();
    if (haveSunMoon)
        ChangeSunMoon(isDay);
    for (const Ref<SpriteRenderer>& picture : day)
        picture->color.a = isDay ? 1 : 0;
    for (const Ref<SpriteRenderer>& picture : night)
        picture->color.a = isDay ? 0 : 1;
    ChangeDayNightObj(isDay);
}

void ChangeWeather::ChangeDay()
{
    // The exchange reads the flag and clears it in one go, so a tap during the 1 second fade is
    // dropped and the first switch goes on undisturbed.
    if (!std::exchange(isFinished, false))
        return;
    AudioManager::Instance().PlaySound(SoundType::changeWeather);

    const bool toDay = !DontDestory::isDay();
    if (haveSunMoon)
        SunDown(toDay);
    for (const Ref<SpriteRenderer>& picture : day)
        ColorTween::Fade(picture, toDay ? 1 : 0, kFadeSeconds);
    for (const Ref<SpriteRenderer>& picture : night)
        ColorTween::Fade(picture, toDay ? 0 : 1, kFadeSeconds);
    ChangeDayNightObj(toDay);
    RoutineUtils::DelayCall(this, kFadeSeconds, [this] { isFinished = true; });

    // isDay() hands out a reference, so this writes the shared flag that InitDay reads on the next
    // load. It has to come after toDay is worked out from the old value.
    DontDestory::isDay() = toDay;
    MyGlobalLight::Instance().ChangeSunLight(!toDay);
}

void ChangeWeather::ChangeDayNightObj(bool isDay)
{
    for (const Ref<Object>& shown : day_Objs)
        shown->SetActive(isDay);
    for (const Ref<Object>& shown : night_Objs)
        shown->SetActive(!isDay);
}

void ChangeWeather::ChangeSunMoon(bool isSun)
{
    sun_Spr->SetActive(isSun);
    moon_Spr->SetActive(!isSun);
}

void ChangeWeather::SunDown(bool isSun)
{
    const Ref<Collider> touchArea = sun_Tf->Get<Collider>();
    // Runs between setting and rising: the sun jumps from the left point to the right one, changes
    // its picture there, and takes no taps until it has risen.
    const auto comeRound = [this, touchArea, isSun] {
        sun_Tf->SetLocalPosition(kRisingPoint);
        touchArea->SetEnabled(false);
        ChangeSunMoon(isSun);
    };

    // The fade ends before the sun has set, so a second tap can find it still on its way.
    sunTrip.Kill();
    // On the way down x moves evenly while y speeds up, which bends the path into an arc. The trip
    // lasts 1.2 + 1 = 2.2 seconds, but ChangeDay accepts a new switch after 1. In the 0.2 seconds
    // before comeRound turns the collider off, a tap can therefore start a new trip from wherever
    // the sun is.
    sunTrip =
        Tween::Sequence(this)
            .Append(Tween::LocalMoveX(sun_Tf, kSettingPoint.x, kSetSeconds).SetEase(Ease::Linear))
            .Join(Tween::LocalMoveY(sun_Tf, kSettingPoint.y, kSetSeconds).SetEase(Ease::InQuad))
            .AppendCallback(this, comeRound)
            .Append(Tween::LocalMoveX(sun_Tf, sunStartPos.x, kRiseSeconds).SetEase(Ease::Linear))
            .Join(Tween::LocalMoveY(sun_Tf, sunStartPos.y, kRiseSeconds))
            .OnComplete(touchArea, [touchArea] { touchArea->SetEnabled(true); });
}

} // namespace dewdrop
