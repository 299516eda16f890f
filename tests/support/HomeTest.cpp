#include "support/HomeTest.h"

#include "fairies/pet/Fairy.h"
#include "foundation/rooms/DontDestory.h"
#include "foundation/rooms/MyGlobal.h"
#include "platform/render/Camera.h"

namespace dewdrop {

HomeTest::HomeTest()
{
    MyDataInfo& record = SavedRecord();
    record.finNoobGuide = EnumValues<NoobGuideEnum>();
    record.isUnlockYardDoor = true;
    record.FindFairy(FairyType::a1)->isGrowUp = true;
}

void HomeTest::Unlock(SceneNameType room, FurnBaseNameType piece, bool unwrapped)
{
    if (!SavedRecord().FindFurniture(room, piece))
        SavedRecord().unlockFurnDic[room].push_back({.furnBaseType = piece});
    SavedRecord().FindFurniture(room, piece)->isOpenGiftBox = unwrapped;
}

void HomeTest::EnterHome()
{
    player->Launch();
    ASSERT_TRUE(player->WaitUntil([] { return static_cast<bool>(Player::Find("enterBtn")); }));
    Wait(2);
    Tap("enterBtn");
    WaitForRoom(SceneNameType::fairyRoom);
}

void HomeTest::GoThroughDoor()
{
    const bool indoors = MyGlobal::Instance().ActiveScene_Enum == SceneNameType::fairyRoom;
    const Vec2 door = Player::Find("backyardDoor")->Position();
    Player::PutCamera(door.x);
    // Above the head of any fairy in front of it.
    const Vec2 doorWindow = player->ToScreen(door + Vec2(0, 3.5f));
    player->Tap(doorWindow);
    Wait(0.5f);
    player->Tap(doorWindow);
    WaitForRoom(indoors ? SceneNameType::backyard : SceneNameType::fairyRoom);
}

void HomeTest::WaitForRoom(SceneNameType room)
{
    ASSERT_TRUE(player->WaitUntil([room] {
        return MyGlobal::Instance().ActiveScene_Enum == room &&
               !DontDestory::Instance().IsSwitching();
    })) << "never arrived in "
        << EnumName(room);
    Wait(1);
}

void HomeTest::Tap(std::string_view word)
{
    const Ref<Object> target = Player::Find(word);
    ASSERT_TRUE(target) << "there is no " << word;
    player->Tap(player->PointOn(target));
    Wait(0.6f);
}

void HomeTest::Carry(Ref<Fairy> fairy, Vec2 feet)
{
    Player::PutCamera(fairy->object().Position().x);
    const Vec2 grip = player->PointOn(fairy);
    player->Down(grip);
    Step(2);
    player->Slide(grip + Vec2(0, -60), 0.1f);
    ASSERT_TRUE(fairy->IsHeld());
    Player::PutCamera(feet.x);
    player->Slide(player->ToScreen(feet - Vec2(fairy->offset)), 0.3f);
    Step(2);
    player->Up();
    Step(2);
}

float HomeTest::CameraX()
{
    return Camera::Main()->object().Position().x;
}

} // namespace dewdrop
