#pragma once

#include "foundation/audio/SoundType.h"
#include "foundation/core/GameTypes.h"
#include "platform/scene/Component.h"

#include <vector>

namespace dewdrop {

/// Chooses a room's music: the track that a prop pushed last, or else the room's own.
class SceneMusicGlobal final : public Component {
public:
    DEW_COMPONENT(Component, defSoundBg)

    /// The chooser of the active room; empty when that room has none.
    static Ref<SceneMusicGlobal> Instance();

    void AddMusicSound(SoundType name);
    /// Whatever is on top afterwards starts again from its beginning.
    void RemoveMusicSound(SoundType name);

    void Begin() override;
    void Deactivate() override;

    SoundType defSoundBg = SoundType::none;

private:
    void OnCloseLoading(SceneNameType room);

    std::vector<SoundType> musicSounds;
    SceneNameType nowSceneType = SceneNameType::None;
};

} // namespace dewdrop
