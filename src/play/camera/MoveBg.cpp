#include "play/camera/MoveBg.h"

#include "foundation/core/MyEvent.h"
#include "foundation/rooms/MyGlobal.h"
#include "foundation/rooms/SceneProperty.h"
#include "platform/render/Camera.h"

namespace dewdrop {

namespace {

Vec2 CameraPosition()
{
    return SceneProperty::Instance().MainCam()->object().Position();
}

} // namespace

DEW_REGISTER(MoveBg)

void MoveBg::Begin()
{
    const SceneNameType nameType = MyGlobal::Instance().ActiveScene_Enum;
    MyEvent::Instance().CloseLoading.Add(this, [this, nameType](SceneNameType room) {
        if (room != nameType)
            return;
        startPos_World = object().Position();
        camStartPos_World = CameraPosition();
        isInit = true;
    });
    MyEvent::Instance().GetMyData.Add(this, [this] {
        // Every visit starts with the camera at home, so a layer left where it is would drift
        // further with each one.
        if (std::exchange(isInit, false))
            object().SetPosition(startPos_World);
    });
}

void MoveBg::LateTick()
{
    if (!isInit)
        return;
    const Vec2 moved = startPos_World + moveSpeed * (camStartPos_World - CameraPosition());
    object().SetPosition(Vec2(moved.x, justX ? object().Position().y : moved.y));
}

} // namespace dewdrop
