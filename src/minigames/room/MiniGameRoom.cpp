/*
 * Runs the chosen mini-game from arrival to removal. EnterMiniGame stores the choice and starts
 * the room switch, and LoadDone makes the game once the room has loaded. The room lists the games
 * it makes, so that CleanCreGame can remove them all when GetMyData is raised.
 */
#include "minigames/room/MiniGameRoom.h"

#include "foundation/core/MyEvent.h"
#include "foundation/panels/GameUI.h"
#include "foundation/rooms/DontDestory.h"
#include "foundation/tools/FindHelper.h"
#include "foundation/tools/ObjectPool.h"
#include "services/coins/GetCoinRecBtn.h"

namespace dewdrop {

namespace {

// Held as a service rather than in the room, since the static EnterMiniGame has no room object to
// write to.
struct Choice {
    MiniGameRoom::MiniGameType game = MiniGameRoom::MiniGameType::none;
};

void ShowHomeButtons(bool show)
{
    GameUI& hud = GameUI::Instance();
    for (const std::string_view name : {"fairyBtn", "miniGameBtn", "foodPanelBtn"})
        FindHelper::FindChild(hud, name)->SetActive(show);
    hud.getCoinRecBtn->ShowHideBtn(show);
}

} // namespace

DEW_REGISTER(MiniGameRoom)

MiniGameRoom::MiniGameType& MiniGameRoom::tarMiniGameType()
{
    return Service<Choice>().game;
}

void MiniGameRoom::EnterMiniGame(MiniGameType type)
{
    // A second tap during a switch is dropped here, before it can change the choice that the
    // running switch will use.
    if (DontDestory::Instance().IsSwitching())
        return;
    // LoadDone reads this when the load ends, so it has to be set before the load starts.
    tarMiniGameType() = type;
    DontDestory::Instance().LoadSceneFakeAsync(SceneNameType::miniGame, true);
    ShowHomeButtons(false);
}

void MiniGameRoom::ExitMiniGame()
{
    DontDestory::Instance().LoadSceneFakeAsync(SceneNameType::None, false);
    ShowHomeButtons(true);
}

void MiniGameRoom::Begin()
{
    Base::Begin();
    MyEvent::Instance().LoadSceneDone.Add(this, &MiniGameRoom::LoadDone);
    MyEvent::Instance().GetMyData.Add(this, &MiniGameRoom::CleanCreGame);
}

void MiniGameRoom::LoadDone(SceneNameType scene)
{
    if (scene == SceneNameType::miniGame && tarMiniGameType() != MiniGameType::none)
        CreatMiniGame(tarMiniGameType());
}

Ref<IMiniGame> MiniGameRoom::CreatMiniGame(MiniGameType type)
{
    // The enum name is the file name: jumpGame loads "miniGame/jumpGame". Renaming an enum value
    // therefore breaks its template.
    const Template source = Template::Load("miniGame/" + std::string(EnumName(type)));
    const Ref<Object> root = ObjectPool::Instance().CreateObject(source, Vec3(0), this);
    const Ref<IMiniGame> game = root ? root->Get<IMiniGame>() : nullptr;
    // A game without a controller is neither listed nor initialised, and the caller gets an empty
    // reference.
    if (!game)
        return {};
    creatMiniGames.push_back(game);
    game->InitMiniGame({});
    return game;
}

void MiniGameRoom::DesMiniGame(Ref<IMiniGame> game)
{
    std::erase(creatMiniGames, game);
    // IMiniGame knows nothing of scene objects, so the controller is reached as a Component to
    // destroy the object it sits on.
    if (const Ref<Component> controller = game.As<Component>())
        controller->object().DestroyNow();
}

void MiniGameRoom::CleanCreGame()
{
    // DesMiniGame erases from the member list, which would upset a loop over that same list. The
    // exchange empties it first and walks the old contents.
    for (const Ref<IMiniGame>& game : std::exchange(creatMiniGames, {}))
        DesMiniGame(game);
}

} // namespace dewdrop
