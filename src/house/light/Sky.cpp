/*
 * Moves the sun in proportion to the camera's way through the room, and shows a sky object while
 * its component is active. When the loading screen closes on the sun's own room, TakeBearings
 * notes where sun and camera stand and works out the ratio between their travels. LateTick does
 * nothing before that, and afterwards places the sun from those two starting points, so no error
 * builds up from frame to frame.
 */
#include "house/light/Sky.h"

#include "foundation/core/MyEvent.h"
#include "foundation/rooms/DontDestory.h"
#include "foundation/rooms/MyGlobal.h"
#include "foundation/rooms/SceneProperty.h"
#include "platform/render/Camera.h"

#include <cmath>

namespace dewdrop {

namespace {

Vec2 CameraPosition()
{
    return SceneProperty::Instance().MainCam()->object().Position();
}

} // namespace

DEW_REGISTER(SunTfMove)
DEW_REGISTER(SceneWeather)

void SunTfMove::Begin()
{
    nameType = MyGlobal::Instance().ActiveScene_Enum;
    MyEvent::Instance().CloseLoading.Add(this, &SunTfMove::TakeBearings);
}

void SunTfMove::TakeBearings(SceneNameType room)
{
    // The room is tested first, so another room's event leaves isInit alone. After the first match
    // the bearings stay fixed.
    if (room != nameType || std::exchange(isInit, true))
        return;
    sunStartPos_World = object().Position();
    camStartPos_World = CameraPosition();
    const float cameraTravel = MyGlobal::Instance().rightDownRange->Position().x -
                               DontDestory::HalfScreenWidth_World() - camStartPos_World.x;
    // With a right end of 30, half a screen of 10 and the camera starting at 0, the camera travels
    // 20; a sun going from 5 to 15 then moves at 0.5. A room no wider than the view leaves no
    // travel, and the sun keeps its x.
    moveSpeed = cameraTravel > 0 ? (sunEndPosX - sunStartPos_World.x) / cameraTravel : 0;
}

void SunTfMove::LateTick()
{
    if (!isInit)
        return;
    const float x = sunStartPos_World.x + (CameraPosition().x - camStartPos_World.x) * moveSpeed;
    object().SetPosition(Vec2(x, PathHeightAt(object().Position().x)));
}

float SunTfMove::PathHeightAt(float x) const
{
    if (sunPathPoints.empty())
        return object().Position().y;
    float height = sunPathPoints.front()->Position().y;
    for (std::size_t i = 1; i < sunPathPoints.size(); ++i) {
        const Vec2 from = sunPathPoints[i - 1]->Position();
        const Vec2 to = sunPathPoints[i]->Position();
        // Between points (0, 2) and (10, 4), an x of 5 gives 3. The test holds only where to.x is
        // greater than from.x, so the division is never by zero.
        if (from.x < x && x <= to.x)
            height = std::lerp(from.y, to.y, (x - from.x) / (to.x - from.x));
    }
    return height;
}

void SceneWeather::ShowSky(bool shown) const
{
    if (sky_Obj)
        sky_Obj->SetActive(shown);
}

} // namespace dewdrop
