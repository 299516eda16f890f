/*
 * Starts room switches and keeps the back stack that they move along, beside static helpers for UI
 * hits, sounds and store pages. LoadSceneFakeAsync settles the target and the stack first, then
 * hands a RoomSwitch the room and a call that undoes both. EnableScene does the plain swap of room
 * roots. The day flag and the two lists live in one RunState, reached through Service.
 */
#include "foundation/rooms/DontDestory.h"

#include "foundation/audio/AudioManager.h"
#include "foundation/rooms/Loading.h"
#include "foundation/rooms/MyGlobal.h"
#include "foundation/rooms/RoomSwitch.h"
#include "foundation/rooms/SceneProperty.h"
#include "platform/app/App.h"
#include "platform/native/NativeKits.h"
#include "platform/render/Sprite.h"
#include "platform/ui/EventSystem.h"

namespace dewdrop {

namespace {

struct RunState {
    bool isDay = true;
    std::map<_MyTitleEnum, std::vector<Ref<CharaVessel>>> charaVessels;
    std::map<FoodEnum, std::vector<Ref<FoodTitle>>> foodTitles;
};

} // namespace

void DontDestory::Begin()
{
    SetLogEnabled(false);
    object().KeepAcrossScenes();
}

void DontDestory::LoadSceneFakeAsync(SceneNameType room, bool inOrOut)
{
    // A second request during a switch would change the stack twice.
    if (IsSwitching())
        return;

    const MyGlobal& global = MyGlobal::Instance();
    // With A and B on the stack, B last, going out to None leads to B and leaves A. Going out to a
    // named room takes B off as well.
    if (!inOrOut && room == SceneNameType::None)
        room = sceneNameLayer.empty() ? SceneNameType::startGame : sceneNameLayer.back();
    // Checked before anything is changed, so a refused request leaves the stack and both room
    // names alone.
    if (!global.allSceneObj.contains(room) && !Template::Exists(RoomSwitch::TemplatePath(room)))
        return ReportError("There is no room {}", EnumName(room));

    // The stack is copied here, before the push or pop below. lastSceneName is read only when the
    // undo runs, by which time it names the room that the switch set out from.
    const CallBack<> undo(this, [this, stack = sceneNameLayer] {
        sceneNameLayer = stack;
        nextSceneName = lastSceneName;
    });
    lastSceneName = global.ActiveScene_Enum;
    nextSceneName = room;
    if (inOrOut)
        sceneNameLayer.push_back(lastSceneName);
    else if (!sceneNameLayer.empty())
        sceneNameLayer.pop_back();
    latestSwitch = std::make_shared<RoomSwitch>(room, undo);
}

void DontDestory::EnableScene(SceneNameType sceneName)
{
    MyGlobal& global = MyGlobal::Instance();
    // The Loading root is passed over, so a registered overlay keeps its state while the rooms
    // change beneath it.
    for (const auto& [room, root] : global.allSceneObj) {
        if (root && room != SceneNameType::Loading)
            root->SetActive(false);
    }
    global.EnterRoom(sceneName);
    if (const Ref<Object> root = global.ActiveScene_Tf())
        root->SetActive(true);
}

bool DontDestory::IsSwitching() const
{
    // The overlay stays active until it closes, so the wait after the progress is full still
    // counts as switching.
    return Loading::IsShowing();
}

void DontDestory::PlayClickSound()
{
    AudioManager::Instance().PlaySound(AudioManager::RandomSoundType(
        {SoundType::click1, SoundType::click2, SoundType::click3, SoundType::click4}));
}

float DontDestory::HalfScreenWidth_World()
{
    return SceneProperty::Instance().HalfScreenWidth_World();
}

bool DontDestory::IsPointerHitUI(Vec2 mousePosition)
{
    // The text may stand anywhere in the name, in this exact case; one hit without it is enough.
    return std::ranges::any_of(EventSystem::RaycastAll(mousePosition), [](const Ref<Object>& hit) {
        return hit->Name().find("IgnoreUI") == std::string::npos;
    });
}

bool DontDestory::IsPointerHitUI(Vec2 mousePosition, ObjectOf ignoreParUI)
{
    return std::ranges::any_of(EventSystem::RaycastAll(mousePosition),
                               [&](const Ref<Object>& hit) { return !hit->IsWithin(ignoreParUI); });
}

bool DontDestory::IsPointerHitUI(Vec2 mousePosition, std::vector<Ref<Object>>& results)
{
    // Replaces what the caller had in the list. Objects named "IgnoreUI" count here too.
    results = EventSystem::RaycastAll(mousePosition);
    return !results.empty();
}

void DontDestory::OpenHuaweiMarket(std::string_view appID)
{
    RateToOther(appID, "com.huawei.appmarket");
}

void DontDestory::RateToOther(std::string_view appPkg, std::string_view marketPkg)
{
    JavaBridge& java = *NativeKits::Current().java;
    const JavaRef intent = java.NewObject("android.content.Intent", {"android.intent.action.VIEW"});
    const std::string page = fmt::format("market://details?id={}", appPkg);
    intent->Call("setData", {java.BindClass("android.net.Uri")->CallForObject("parse", {page})});
    // Naming the package sends the link to that store instead of any app that handles market
    // links.
    intent->Call("setPackage", {std::string(marketPkg)});
    java.CurrentActivity()->Call("startActivity", {intent});
}

void DontDestory::OpenMarket_Link(std::string_view marketLink)
{
    CurrentHost().OpenLink(marketLink);
}

Sprite DontDestory::TextureToSprite(std::shared_ptr<Texture> texture)
{
    return Sprite::FromTexture(std::move(texture));
}

bool& DontDestory::isDay()
{
    // A reference into the shared state, so callers set the flag through it.
    return Service<RunState>().isDay;
}

std::map<_MyTitleEnum, std::vector<Ref<CharaVessel>>>& DontDestory::AllCharaVesselDic()
{
    return Service<RunState>().charaVessels;
}

std::map<FoodEnum, std::vector<Ref<FoodTitle>>>& DontDestory::AllFoodTitleDic()
{
    return Service<RunState>().foodTitles;
}

} // namespace dewdrop
