#pragma once

#include "foundation/rooms/ScenePlayItem.h"

namespace dewdrop {

/// The room in which the chosen mini-game runs.
class MiniGameRoom final : public ScenePlayItem {
public:
    DEW_COMPONENT(ScenePlayItem)
    DEW_NESTED_ENUM(MiniGameType, none, jumpGame, paintGame, catchThingGame, searchThingGame)

    /// The game that the room runs, or ran last.
    static MiniGameType& tarMiniGameType();
};

} // namespace dewdrop
