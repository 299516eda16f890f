/*
 * Leads out of a room through DontDestory, as a step back on its stack. Back_Btn adds the sounds
 * and follows the loading events: it becomes interactable when a room starts loading, and once
 * loaded it hides in the rooms listed in hideBackBtnScenes.
 */
#include "foundation/rooms/BackScene.h"

#include "foundation/audio/AudioManager.h"
#include "foundation/core/MyEvent.h"
#include "foundation/rooms/DontDestory.h"
#include "foundation/rooms/MyGlobal.h"
#include "platform/ui/Button.h"

namespace dewdrop {

DEW_REGISTER(BackScene)
DEW_REGISTER(Back_Btn)
DEW_REGISTER(SceneLoaded)

void BackScene::GoBack()
{
    DontDestory::Instance().LoadSceneFakeAsync(backSceneName, false);
}

void Back_Btn::Begin()
{
    backBtn = Get<Button>();
    backBtn->onClick.Add(this, [this] {
        DontDestory::PlayClickSound();
        GoBack();
    });

    MyEvent& events = MyEvent::Instance();
    events.startLoadingScene.Add(this, [this] { backBtn->interactable = true; });
    events.LoadSceneDone.Add(this, [this](SceneNameType room) {
        SetActive(std::ranges::count(MyGlobal::Instance().hideBackBtnScenes, room) == 0);
    });
}

void Back_Btn::GoBack()
{
    // A tap has already played the click; a direct call plays this sound alone.
    AudioManager::Instance().PlaySound(SoundType::BackBtn);
    Base::GoBack();
}

} // namespace dewdrop
