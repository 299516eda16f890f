/*
 * Keeps a list of tracks pushed by props and has `AudioManager` loop the last one, falling back to
 * `defSoundBg` when a removal empties the list. The chooser is looked up once and remembered until
 * it is deactivated, after which the next `Instance` call searches the scene again.
 */
#include "foundation/audio/SceneMusicGlobal.h"

#include "foundation/audio/AudioManager.h"
#include "foundation/core/MyEvent.h"
#include "foundation/rooms/MyGlobal.h"

namespace dewdrop {

DEW_REGISTER(SceneMusicGlobal)

namespace {

struct Remembered {
    Ref<SceneMusicGlobal> chooser;
};

} // namespace

Ref<SceneMusicGlobal> SceneMusicGlobal::Instance()
{
    Ref<SceneMusicGlobal>& chooser = Service<Remembered>().chooser;
    if (!chooser)
        chooser = FindInScene<SceneMusicGlobal>();
    return chooser;
}

void SceneMusicGlobal::Begin()
{
    nowSceneType = MyGlobal::Instance().ActiveScene_Enum;
    if (defSoundBg == SoundType::none) {
        const std::string roomTrack = std::string(EnumName(nowSceneType)) + "_Bg";
        defSoundBg = ParseEnum<SoundType>(roomTrack).value_or(SoundType::none);
    }
    MyEvent::Instance().CloseLoading.Add(this, &SceneMusicGlobal::OnCloseLoading);
}

void SceneMusicGlobal::Deactivate()
{
    Service<Remembered>().chooser = nullptr;
}

void SceneMusicGlobal::AddMusicSound(SoundType name)
{
    // A track already in the list keeps its place, and the music is left alone.
    if (std::ranges::find(musicSounds, name) != musicSounds.end())
        return;
    musicSounds.push_back(name);
    AudioManager::Instance().PlayMusic(name, true);
}

void SceneMusicGlobal::RemoveMusicSound(SoundType name)
{
    std::erase(musicSounds, name);
    AudioManager::Instance().PlayMusic(musicSounds.empty() ? defSoundBg : musicSounds.back(), true);
}

void SceneMusicGlobal::OnCloseLoading(SceneNameType room)
{
    // The event may name another room, and the room's own track is not started here.
    if (room == nowSceneType && !musicSounds.empty())
        AudioManager::Instance().PlayMusic(musicSounds.back(), true);
}

} // namespace dewdrop
