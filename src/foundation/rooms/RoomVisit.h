#pragma once

#include "foundation/core/GameTypes.h"

/// The bookkeeping of the child's visits to rooms.
namespace dewdrop::RoomVisit {

/// Counts a visit to the fairy room, and asks for a review once the child has come back for more.
void CountFairyRoomVisit();
/// Tells analytics that one room was left and another entered.
void Report(SceneNameType left, SceneNameType entered);

} // namespace dewdrop::RoomVisit
