#include "fairies/tutorial/HandGuide.h"

#include "fairies/pet/Fairy.h"
#include "fairies/tutorial/HintHand.h"
#include "fairies/tutorial/NoobMaskImg.h"
#include "foundation/panels/GameUI.h"
#include "foundation/rooms/DontDestory.h"
#include "foundation/rooms/MyGlobal.h"
#include "foundation/rooms/SceneProperty.h"
#include "house/rooms/CombinRoomBase.h"
#include "platform/navigation/NavAgent.h"
#include "platform/physics/Collider.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/render/SortingGroup.h"
#include "platform/ui/Canvas.h"
#include "play/touch/TouchFrame.h"

namespace dewdrop {
namespace {

constexpr float kGlideSeconds = 1;
/// How far from the screen's sides a target must be to count as seen.
constexpr float kViewMargin = 1.5f;
constexpr float kScrollMargin = 0.5f;

constexpr float kPressSeconds = 1;
constexpr float kDragSecondsPerUnit = 0.25f;
constexpr float kDelayHandUp = 0.3f;
constexpr float kRestSeconds = 1;

constexpr float kElbowRoom = 2.2f, kRoomyGap = 3.2f;
constexpr float kHandWidth = 2;
constexpr int kStandingOrder = 0;
constexpr int kForwardOrder = 5;

Object& CameraObject()
{
    return SceneProperty::Instance().MainCam()->object();
}

/// Leaves an object alone that has been given another order by somebody else.
void ChangeOrder(Object& object, int from, int to)
{
    const auto change = [=](auto sorted) {
        if (sorted && sorted->sortingOrder == from)
            sorted->sortingOrder = to;
        return bool(sorted);
    };
    if (!change(object.Get<SortingGroup>()))
        change(object.Get<Renderer>());
}

/// Keeps the fairies out of the way of what stands at that x. One who would stroll past it stops
/// short to pose, and one who poses in front of it moves aside.
void MakeWay(float x)
{
    for (const Ref<Fairy>& fairy : CombinRoomBase::FairiesHere()) {
        const Vec3 feet = fairy->object().Position();
        const float herSide = std::copysign(1.f, feet.x - x);
        const auto gapAt = [=](float place) { return (place - x) * herSide; };

        if (fairy->agent->Enabled() && gapAt(feet.x) < kRoomyGap &&
            gapAt(fairy->agent->Destination().x) < kElbowRoom) {
            fairy->StopPurposeAndNav();
            fairy->GetNextAct(FairyPurposeType::makePos);
        }
        if (fairy->purposeType == FairyPurposeType::makePos && gapAt(feet.x) < kElbowRoom) {
            fairy->StartNav({x + herSide * kRoomyGap, feet.y, feet.z},
                            {fairy, [fairy] { fairy->GetNextAct(); }});
        }
    }
}

/// The piece of UI that would take a touch meant for the target.
Ref<Object> CoverOf(const HandGuide::Spot& target)
{
    const Vec2 screenPoint = SceneProperty::Instance().MainCam()->WorldToScreen(target.Position());
    for (const Ref<Object>& hit : EventSystem::RaycastAll(screenPoint)) {
        if (!hit->Get<NoobMaskImg>() && hit->Name().find("IgnoreUI") == std::string::npos)
            return hit->IsWithin(target.object) ? nullptr : hit;
    }
    return {};
}

/// The buttons that close a panel, the parents' page, the map of games and an alert, where the
/// answer that changes nothing comes first.
constexpr std::array kWaysOut{"closeBtn", "btnHome",   "mapBackBtn",
                              "noButton", "yesButton", "plainButton"};

/// An alert keeps inactive buttons of each kind to copy, so only an active one counts.
Ref<Object> FindActive(Object& part, std::string_view name)
{
    Ref<Object> found;
    part.Walk(Search::Active, [&](Object& each) {
        if (!found && each.Name() == name)
            found = &each;
    });
    return found;
}

/// That of the panel, page or alert which `part` belongs to.
Ref<Object> CloseButtonFor(Ref<Object> part)
{
    for (; part && !part->Get<GameUI>(); part = part->Parent()) {
        for (const char* name : kWaysOut) {
            if (const Ref<Object> button = FindActive(*part, name))
                return button;
        }
    }
    return {};
}

} // namespace

DEW_REGISTER(HandGuide)

HandGuide::Spot HandGuide::Spot::Above(ObjectOf standing)
{
    return {standing, {0, standing->Get<Collider>()->LocalBounds().Extents().y}};
}

void HandGuide::StartClickHint(Spot spot)
{
    PutAway();
    target = spot;
    hintHand->ClickHint();
}

void HandGuide::StartDragHint(Spot from, Spot to)
{
    PutAway();
    target = from;
    dragEnd = to;
    dragHintCoro = StartRoutine(ShowDrag(to));
}

void HandGuide::PutAway()
{
    SendBack();
    target = {};
    dragEnd = {};
    EndDragHint();
    hintHand->StopClickHint();
    hintHand->SetActive(false);
}

void HandGuide::EndDragHint()
{
    dragHintCoro.Stop();
    hintHandMoveTween.Kill();
    dragged = Vec2(0);
    isBetweenDrags = false;
}

Routine HandGuide::ShowDrag(Spot to)
{
    while (target.object) {
        const Vec2 way = to.Position() - target.Position();
        const float seconds = kDragSecondsPerUnit * glm::length(way);
        dragged = Vec2(0);
        isBetweenDrags = false;
        hintHand->HandsDown(0.2f, false);
        hintHandMoveTween =
            Tween::Value(this, 0, 1, seconds, [this, way](float share) { dragged = way * share; })
                .SetEase(Ease::InOutSine)
                .SetDelay(kPressSeconds);
        co_await hintHandMoveTween;
        hintHand->HandsUp(kDelayHandUp, {this, [this] { isBetweenDrags = true; }});
        co_await Seconds(kRestSeconds);
    }
}

void HandGuide::LateTick()
{
    const std::optional<Vec2> fingertip = Fingertip();
    hintHand->SetActive(fingertip.has_value());
    if (!fingertip)
        return;
    hintHand->object().SetPosition(*fingertip);

    // The wrist lies to the right of the fingertip, unless the screen ends there.
    const float rightEdge =
        CameraObject().Position().x + SceneProperty::Instance().HalfScreenWidth_World();
    const bool isCramped = !dragHintCoro && rightEdge - fingertip->x < kHandWidth;
    hintHand->object().SetLocalScale(Vec2(isCramped ? -1 : 1, 1));
}

std::optional<Vec2> HandGuide::Fingertip()
{
    if (!target.object || !target.object->ActiveInTree() || isBetweenDrags ||
        !TouchFrame::Instance().allTouchCanUse || DontDestory::Instance().IsSwitching())
        return std::nullopt;
    if (!target.object->GetInParent<Canvas>() && !ClearTheView())
        return std::nullopt;
    if (const Ref<Object> cover = CoverOf(target)) {
        const Ref<Object> closeBtn = CloseButtonFor(cover);
        return closeBtn ? std::optional<Vec2>(closeBtn->Position()) : std::nullopt;
    }
    return target.Position() + dragged;
}

/// For a target in the room. False until the camera has got there.
bool HandGuide::ClearTheView()
{
    const float x = target.Position().x;
    // What is drawn in front is also touched first.
    ChangeOrder(*target.object, kStandingOrder, kForwardOrder);
    MakeWay(x);
    if (dragEnd.object)
        MakeWay(dragEnd.Position().x);

    const bool isSeen = std::abs(x - CameraObject().Position().x) <
                        SceneProperty::Instance().HalfScreenWidth_World() - kViewMargin;
    if (!isSeen && !IsViewMoving())
        GlideCameraTo(x);
    return isSeen;
}

void HandGuide::SendBack()
{
    if (target.object && !target.object->GetInParent<Canvas>())
        ChangeOrder(*target.object, kForwardOrder, kStandingOrder);
}

Tween HandGuide::GlideCameraTo(float x)
{
    const Ref<CombinRoomBase> room = CombinRoomBase::Current();
    if (!room)
        return {};
    Tween::KillAll(CameraObject());
    return cameraGlide = Tween::MoveX(CameraObject(), room->ClampCameraX(x), kGlideSeconds);
}

bool HandGuide::IsViewMoving() const
{
    return cameraGlide || TouchFrame::Instance().fingerCount > 0;
}

float HandGuide::IntoView(float x)
{
    return Clamp(x, TouchToWorld({TouchFrame::left_Area_S(), 0}).x + kScrollMargin,
                 TouchToWorld({TouchFrame::right_Area_S(), 0}).x - kScrollMargin);
}

} // namespace dewdrop
