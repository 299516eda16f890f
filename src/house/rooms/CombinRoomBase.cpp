/*
 * Sets up a fairy room and keeps its width in step with the unlocked furniture. Prepare subscribes
 * to the load event, and Begin finds the walls and creates the litter, so Begin must have run
 * before that event arrives. The load handler then shows the furniture and fits the walls again.
 * Both ends share the Side code, and their wall and strolling points in turn limit the camera, the
 * litter and the random places for fairies.
 */
#include "house/rooms/CombinRoomBase.h"

#include "foundation/core/MyEvent.h"
#include "foundation/rooms/MyGlobal.h"
#include "foundation/rooms/SceneProperty.h"
#include "foundation/tools/MyExtension.h"
#include "foundation/tools/RoutineUtils.h"
#include "house/furniture/RoomDoor.h"
#include "house/rooms/RoomLitter.h"
#include "platform/navigation/NavMesh.h"

namespace dewdrop {
namespace {

/// The part of the fairy room that is lit before anything has been unlocked.
constexpr float kFirstLeftX = -14, kFirstRightX = 18;
/// How far the wall, and the fairies' strolls, reach beyond the outermost furniture.
constexpr float kWallMargin = 12, kStrollMargin = 4;
/// From a wall to the middle of its dark edge.
constexpr float kDarkInset = 6;
constexpr float kWalkableSearchRadius = 34;

} // namespace

DEW_REGISTER(CombinRoomBase)
DEW_REGISTER(BackyardRoom)

void CombinRoomBase::Prepare()
{
    auto& bus = MyEvent::Instance();
    bus.LoadSceneDone.Add(this, &CombinRoomBase::OnLoadSceneDone);
    bus.LoadSceneDone.Add(this, &CombinRoomBase::InitRoomFairyAndFurn);
}

void CombinRoomBase::Begin()
{
    Base::Begin();
    // The handlers compare an event's room with this value, so that they pass over loads of other
    // rooms.
    nowSceneType = MyGlobal::Instance().ActiveScene_Enum;
    roomDoors = object().GetAllInChildren<RoomDoor>();
    // The sign points out of the room, which lets one formula serve both ends. The starting
    // positions read here are what OpenFully returns to.
    left = FindSide(-1, "Left", "lDark", "navLDPoint");
    right = FindSide(1, "Right", "rDark", "navRUPoint");

    auto& bus = MyEvent::Instance();
    bus.CloseLoading.Add(this, &CombinRoomBase::OnCloseLoading);
    bus.startLoadingScene.Add(this, &CombinRoomBase::OnStartLoading);
    CountFurnitureVisits();

    // The walls come first, or litter would fall beyond them, where nobody can pick it up.
    FitWallsToFurniture();
    const Ref<Object> trashPointPar = Find("trashPoints");
    litter = MyExtension::AddOrGetComponent<RoomLitter>(trashPointPar);
    litter->InitCreatTrash(this);
}

void CombinRoomBase::OnLoadSceneDone(SceneNameType sceneType)
{
    if (sceneType != nowSceneType)
        return;
    litter->StartDropping();
    ShowUnlockedFurniture();
    FitWallsToFurniture();
    // It looks there already, after the room's own start, so that what it will see comes in
    // while the loading screen still covers it.
    RoutineUtils::DelayEndFrameCall(this, [this] {
        if (const std::optional<float> x = OpeningCameraX())
            SceneProperty::Instance().SetCamPosX(*x);
    });
}

CombinRoomBase::Side CombinRoomBase::FindSide(float outwards, const char* wall, const char* dark,
                                              const char* navPoint) const
{
    Side side{outwards, Find(wall), Find(dark), Find(navPoint)};
    side.defWallX = side.wall->Position().x;
    side.defNavX = side.navPoint->Position().x;
    return side;
}

void CombinRoomBase::Side::MoveWall(float x) const
{
    MyExtension::SetPosX(wall, x);
    // The dark edge lies inwards of the wall: a left wall at -26 puts it at -20, a right wall at
    // 30 puts it at 24.
    MyExtension::SetPosX(dark, x - outwards * kDarkInset);
    dark->SetActive(true);
}

void CombinRoomBase::Side::OpenFully() const
{
    MoveWall(defWallX);
    MyExtension::SetPosX(navPoint, defNavX);
    dark->SetActive(false);
}

void CombinRoomBase::Side::FitAround(float outermostX) const
{
    // The sign makes this positive when the full-width wall lies beyond the furniture. For a left
    // wall at -40 and furniture at -14 it is 26, so the wall moves to -26 and the strolling limit
    // to -18. With 12 or less to spare, the side opens fully instead.
    const float spaceBeyond = outwards * (defWallX - outermostX);
    if (spaceBeyond <= kWallMargin)
        return OpenFully();
    MoveWall(outermostX + outwards * kWallMargin);
    MyExtension::SetPosX(navPoint, outermostX + outwards * kStrollMargin);
}

void CombinRoomBase::FitWallsToFurniture()
{
    // Other rooms keep the width that they were laid out with.
    if (nowSceneType != SceneNameType::fairyRoom)
        return;
    // Starting from the first lit part means that furniture can widen the range but not narrow it.
    float minX = kFirstLeftX;
    float maxX = kFirstRightX;
    for (const Ref<Object>& base : allFurnsBase) {
        if (!UnlockOf(*base))
            continue;
        minX = std::min(minX, base->Position().x);
        maxX = std::max(maxX, base->Position().x);
    }
    left.FitAround(minX);
    right.FitAround(maxX);
}

void CombinRoomBase::SetRoomLRPos(std::optional<float> leftX, std::optional<float> rightX)
{
    // An empty value leaves that side where it is.
    if (leftX)
        left.MoveWall(*leftX);
    if (rightX)
        right.MoveWall(*rightX);
}

void CombinRoomBase::SetRoomNavLRPos(std::optional<float> leftX, std::optional<float> rightX)
{
    if (leftX)
        MyExtension::SetPosX(left.navPoint, *leftX);
    if (rightX)
        MyExtension::SetPosX(right.navPoint, *rightX);
}

void CombinRoomBase::SetDefLRAndNavPos()
{
    left.OpenFully();
    right.OpenFully();
}

bool CombinRoomBase::IsBetweenWalls(float x) const
{
    return left.wall->Position().x < x && x < right.wall->Position().x;
}

float CombinRoomBase::ClampCameraX(float x) const
{
    const float halfWidth = SceneProperty::Instance().HalfScreenWidth_World();
    // The view reaches half a screen to either side. With walls at -26 and 30 and a half width of
    // 10, x stays between -16 and 20. The walls must stand at least one screen apart for this
    // range to exist.
    return Clamp(x, left.wall->Position().x + halfWidth, right.wall->Position().x - halfWidth);
}

Vec2 CombinRoomBase::RandomFloorPoint() const
{
    // The two points are opposite corners of the rectangle, so they give its height as well as its
    // width.
    const Vec2 from = left.navPoint->Position();
    const Vec2 to = right.navPoint->Position();
    return {Random::Range(from.x, to.x), Random::Range(from.y, to.y)};
}

Vec3 CombinRoomBase::RandomNavPos() const
{
    const Vec2 wish = RandomFloorPoint();
    // Falls back to the wished point when the search finds nothing, so a caller gets a position
    // either way.
    const Vec2 point = NavMesh::SamplePosition(wish, kWalkableSearchRadius).value_or(wish);
    return {point, point.y};
}

} // namespace dewdrop
