/*
 * Turns the steps of a test into taps, drags and waits on the player. Waits for a condition go
 * through one Await, which throws on timeout, so a step that fails ends the test before later ones
 * run against the wrong screen. The methods that change room finish in WaitForRoom. Points to
 * touch are worked out after the camera has moved, because a place in the world lands elsewhere on
 * the screen once it does.
 */
#include "journeys/Journey.h"

#include "foundation/rooms/DontDestory.h"
#include "foundation/rooms/Loading.h"
#include "house/rooms/CombinRoomBase.h"
#include "platform/render/Camera.h"
#include "play/touch/TouchItem.h"
#include "playtest/Look.h"

#include <cstdlib>
#include <stdexcept>

namespace dewdrop {

namespace {

/// A camera that is put past the end of the room would spring back under the finger.
void LookAt(float x)
{
    const Ref<CombinRoomBase> room = CombinRoomBase::Current();
    Player::PutCamera(room ? room->ClampCameraX(x) : x);
}

} // namespace

void Journey::OpenTitle()
{
    player->Launch();
    Step(4);
    Tap("bg");
    Await("enterBtn");
    Wait(0.7f);
}

void Journey::Play()
{
    OpenTitle();
    Tap("enterBtn");
    WaitForRoom(SceneNameType::fairyRoom);
}

void Journey::Play(MyDataInfo record)
{
    // Has to come before Play, whose launch starts from the stored record.
    SaveReadInfo::Instance().CreateJson(std::move(record));
    Play();
}

void Journey::Enter(SceneNameType room)
{
    DontDestory::Instance().LoadSceneFakeAsync(room, true);
    WaitForRoom(room);
}

void Journey::GoThroughDoor()
{
    // Read before the taps, since the room to wait for is the opposite of the one being left.
    const bool indoors = Room() == SceneNameType::fairyRoom;
    const Vec2 door = Player::Find("backyardDoor")->Position();
    Player::PutCamera(door.x);
    // Above the head of any fairy in front of it.
    const Vec2 doorWindow = player->ToScreen(door + Vec2(0, 3.5f));
    player->Tap(doorWindow);
    Wait(0.5f);
    player->Tap(doorWindow);
    WaitForRoom(indoors ? SceneNameType::backyard : SceneNameType::fairyRoom);
}

void Journey::WaitForRoom(SceneNameType room)
{
    Await([room] { return Room() == room && !Loading::IsShowing(); }, EnumName(room));
}

SceneNameType Journey::Room()
{
    return Look::Room();
}

Ref<Object> Journey::Await(std::string_view word, float timeoutSeconds)
{
    Await([word] { return Player::Find(word) != nullptr; }, word, timeoutSeconds);
    return Player::Find(word);
}

void Journey::Await(const std::function<bool()>& condition, std::string_view what,
                    float timeoutSeconds)
{
    if (!player->WaitUntil(condition, timeoutSeconds))
        throw std::runtime_error("Waited in vain for " + std::string(what));
}

void Journey::Tap(ObjectOf object)
{
    BringIntoView(object);
    player->Tap(player->PointOn(object));
}

void Journey::BringIntoView(ObjectOf object)
{
    const float x = player->PointOn(object).x;
    // With a screen 800 wide, x = 0 and x = 799 count as in view and x = 800 does not. Height is
    // not checked.
    if (x >= 0 && x < static_cast<float>(CurrentHost().ScreenSize().x))
        return;
    Player::PutCamera(object->Position().x);
    Step();
}

void Journey::TapAndSettle(std::string_view word)
{
    Tap(Await(word, 0.1f));
    Wait(0.6f);
}

void Journey::CarryTo(ObjectOf item, Vec2 place)
{
    const Ref<TouchItem> held = item->Get<TouchItem>();
    LookAt(item->Position().x);
    const Vec2 grip = player->PointOn(item);
    player->Down(grip);
    Step(2);
    player->Slide(grip + Vec2(0, -60), 0.1f);
    // FingerID still at kNoFinger after the slide means that the press took no hold.
    if (held->FingerID == kNoFinger)
        throw std::runtime_error("Could not pick up " + item->Name());
    LookAt(place.x);
    // Taking off the offset brings the item's origin, not the finger, to the place: for place (5,
    // 0) and offset (1, 0) the finger goes to (4, 0).
    player->Slide(player->ToScreen(place - Vec2(held->offset)), 0.3f);
    Step(2);
    player->Up();
    Step(2);
}

float Journey::CameraX()
{
    return Camera::Main()->object().Position().x;
}

void Journey::Shot(const std::string& name)
{
    if (const char* shots = std::getenv("DEWDROP_SHOTS"))
        player->Shot(std::filesystem::path(shots) / (name + ".png"));
}

} // namespace dewdrop
