#pragma once

#include "foundation/core/GameTypes.h"
#include "platform/scene/Component.h"
#include "play/characters/CharacterFace.h"

namespace dewdrop {

class CharaVessel;
class Vessel;

/// The kept place of one character in a hidden room. Its object stands where the character stood.
class CharacterPoint final : public Component {
public:
    DEW_COMPONENT(Component)

    /// Empty once the place has been used or given up.
    std::string characterName;
    int sortingOrder = 0;
    Ref<Vessel> parentVessel;
    CharacterFace face = CharacterFace::moren;
    float body_Rotate = 0;
    float LArm_Rotate = 0;
    float RArm_Rotate = 0;
    float LLeg_Rotate = 0;
    float RLeg_Rotate = 0;
    OrderedMap<Ref<CharaVessel>, bool> charaVesselCanUse;
};

/// Where a character is found on the first visit to a room.
class CharacterPoint_Default final : public Component {
public:
    DEW_COMPONENT(Component, parentVessel, charaName)

    void Begin() override;
    /// Fetches the character from the shelf, or else waits for the next room.
    void CharaInScene(SceneNameType room);

private:
    Ref<Vessel> parentVessel;
    std::string charaName;
};

/// Where a character comes out that was dropped into a door in one of the listed rooms.
class CharacterThroughDoorPoint final : public Component {
public:
    DEW_COMPONENT(Component, lastSceneName, sortingOrder)

    std::vector<SceneNameType> lastSceneName;
    int sortingOrder = 0;
};

} // namespace dewdrop
