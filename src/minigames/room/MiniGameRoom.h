#pragma once

#include "foundation/core/GameTypes.h"
#include "foundation/rooms/ScenePlayItem.h"
#include "minigames/room/IMiniGame.h"

namespace dewdrop {

/// The room in which the chosen mini-game runs. Each arrival makes the game anew.
class MiniGameRoom final : public ScenePlayItem {
public:
    DEW_COMPONENT(ScenePlayItem)
    /// Each is the template of that name in "miniGame/".
    DEW_NESTED_ENUM(MiniGameType, none, jumpGame, paintGame, catchThingGame, searchThingGame)

    /// The game that the room runs, or ran last.
    static MiniGameType& tarMiniGameType();
    /// Empty while another room is the current one.
    static Ref<MiniGameRoom> Current() { return Instance().As<MiniGameRoom>(); }

    static void EnterMiniGame(MiniGameType type);
    /// Goes to the room on top of the back stack.
    static void ExitMiniGame();

    Ref<IMiniGame> CreatMiniGame(MiniGameType type);
    /// The game is gone on return, so that its successor never meets it.
    void DesMiniGame(Ref<IMiniGame> game);

    void Begin() override;

private:
    void LoadDone(SceneNameType scene);
    void CleanCreGame();

    std::vector<Ref<IMiniGame>> creatMiniGames;
};

} // namespace dewdrop
