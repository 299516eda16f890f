/*
 * Listens for finished room loads, makes a copy of the game when its own room arrives, and
 * destroys it on a load whose last room was this one.
 */
#include "minigames/room/LittleGame.h"

#include "foundation/core/MyEvent.h"
#include "foundation/rooms/DontDestory.h"

namespace dewdrop {

DEW_REGISTER(LittleGame)

void LittleGame::Prepare()
{
    MyEvent::Instance().LoadSceneDone.Add(this, &LittleGame::OnLoadSceneDone);
}

void LittleGame::OnLoadSceneDone(SceneNameType room)
{
    if (room == thisSceneType)
        go = game_Obj.Instantiate(object());
    if (DontDestory::Instance().lastSceneName == thisSceneType && go)
        go->Destroy();
}

} // namespace dewdrop
