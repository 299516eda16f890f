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

Ref<Fairy> FindFairy(const std::vector<Ref<Fairy>>& fairies, FairyType type)
{
    for (const Ref<Fairy>& fairy : fairies) {
        if (fairy && fairy->fairyType == type)
            return fairy;
    }
    return {};
}

/// She moves house if she lives in another room.
Ref<Fairy> FetchIntoRoom(FairyType type)
{
    MyGlobal& global = MyGlobal::Instance();
    if (const Ref<Fairy> here = FindFairy(global.nowActiveFairys(), type))
        return here;
    AudioManager::Instance().PlaySound(SoundType::bringFairy);
    if (const Ref<Fairy> elsewhere = FindFairy(global.allFairys(), type))
        CombinRoomBase::DeleFairy(elsewhere);
    return CombinRoomBase::CreateFairy(type);
}

void DropInFrontOfCamera(Fairy& fairy)
{
    const Vec2 middle = SceneProperty::Instance().MainCam()->object().Position();
    fairy.StopPurposeAndNav();
    fairy.object().SetParent(MyGlobal::Instance().ActiveScene_Tf());
    fairy.object().SetPosition(Vec3(middle, 0));
    fairy.DropInGroundLine(middle);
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

    const auto follow = [this](auto& event, bool isFree) {
        event.Add(this, [this, isFree](Ref<Fairy> fairy, Ref<InterFurniture>) {
            if (fairy && fairy->fairyType == fairyType)
                SetCanClick(isFree);
        });
    };
    follow(MyEvent::Instance().onEnterInterFurn, false);
    follow(MyEvent::Instance().onRemoveInterFurn, true);

    const Ref<Fairy> fairy = FindFairy(MyGlobal::Instance().allFairys(), type);
    SetCanClick(!fairy || !fairy->parentVessel);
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
    GetInParent<UI_FairyCabin>()->HideUI();
    DropInFrontOfCamera(*FetchIntoRoom(fairyType));
}

} // namespace dewdrop
