/*
 * Shows a hatched fairy on a cabin seat and turns a tap on her into a visit from the real one.
 * Init reads whether she is on furniture at that moment, and the enter and leave events keep the
 * seat up to date from then on. A tap closes the cabin, finds her in this room or replaces her
 * with a new one made here, and drops her in the middle of the view.
 */
#include "fairies/cabin/FC_Fairy.h"

#include "fairies/cabin/UI_FairyCabin.h"
#include "fairies/pet/Fairy.h"
#include "foundation/audio/AudioManager.h"
#include "foundation/core/MyEvent.h"
#include "foundation/rooms/MyGlobal.h"
#include "foundation/rooms/SceneProperty.h"
#include "foundation/tools/ObjectPool.h"
#include "house/rooms/CombinRoomBase.h"
#include "platform/render/Camera.h"
#include "platform/skeleton/SkeletonAnimation.h"

namespace dewdrop {
namespace {

constexpr Color kBusyGrey{0.6f, 0.6f, 0.6f, 1};

/// In whichever room; empty until that room has been visited.
Ref<Fairy> FindFairy(FairyType type)
{
    for (const Ref<Fairy>& fairy : MyGlobal::Instance().allFairys()) {
        if (fairy && fairy->fairyType == type)
            return fairy;
    }
    return {};
}

/// She moves house if she lives in another room.
Ref<Fairy> FetchIntoRoom(FairyType type)
{
    // If she is already here, nothing is deleted or made, and the fetching sound is not played.
    if (const Ref<Fairy> here = CombinRoomBase::FindFairyHere(type))
        return here;
    AudioManager::Instance().PlaySound(SoundType::bringFairy);
    CombinRoomBase::DeleFairy(FindFairy(type));
    return CombinRoomBase::CreateFairy(type);
}

void DropInFrontOfCamera(Fairy& fairy)
{
    // Only x and y are taken from the camera; she is placed at z 0.
    const Vec2 middle = SceneProperty::Instance().MainCam()->object().Position();
    // The slide stays shut until her hop off it has ended, which the drop would cut short.
    fairy.moveX_Tween.Complete();
    fairy.StopPurposeAndNav();
    fairy.object().SetParent(MyGlobal::Instance().ActiveScene_Tf());
    fairy.object().SetPosition(Vec3(middle, 0));
    fairy.DropInGroundLine(middle);
    // The position is read again because the drop may have moved her from the middle of the view.
    // The smoke goes above it by her y extent.
    const Vec3 waist = fairy.object().Position() + Vec3(0, fairy.Bounds().Extents().y, 0);
    ObjectPool::Instance().CreateObject(MyGlobal::BigSmoke_Effect(), waist);
}

} // namespace

DEW_REGISTER(FC_Fairy)

void FC_Fairy::Init(FairyType type)
{
    fairyType = type;
    skGra = GetInChildren<SkeletonAnimation>();
    onMouseClick.Add(this, &FC_Fairy::OnClick);
    MyEvent::Instance().onEnterInterFurn.Add(this, &FC_Fairy::OnEnterFurn);
    MyEvent::Instance().onRemoveInterFurn.Add(this, &FC_Fairy::OnOutFurn);

    // The events report only later changes, so the present state is read from the fairy. One who
    // is not found counts as free.
    const Ref<Fairy> fairy = FindFairy(type);
    SetCanClick(!fairy || !fairy->parentVessel);
}

void FC_Fairy::OnEnterFurn(Ref<Fairy> fairy, Ref<InterFurniture> /*furniture*/)
{
    // The event is raised for whichever fairy enters, so each seat picks out its own type.
    if (fairy && fairy->fairyType == fairyType)
        SetCanClick(false);
}

void FC_Fairy::OnOutFurn(Ref<Fairy> fairy, Ref<InterFurniture> /*furniture*/)
{
    if (fairy && fairy->fairyType == fairyType)
        SetCanClick(true);
}

void FC_Fairy::SetCanClick(bool clickable)
{
    canClick = clickable;
    skGra->color = clickable ? kWhite : kBusyGrey;
}

void FC_Fairy::OnClick(const PointerEvent& /*event*/)
{
    if (!canClick)
        return;
    UI_FairyCabin::LogSeatTap(fairyType);
    const FairyType called = fairyType; // this seat goes with the cabin
    // The cabin has to be looked up while this seat still exists; the call after it uses no
    // member.
    GetInParent<UI_FairyCabin>()->HideUI();
    DropInFrontOfCamera(*FetchIntoRoom(called));
}

} // namespace dewdrop
