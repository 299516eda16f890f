#pragma once

#include "foundation/core/GameTypes.h"

/// How far the tutorial has come, as the saved record tells it.
namespace dewdrop::NoobGuideProgress {

/// Milestones are reached in order, so this goes by their number alone.
bool Reached(NoobGuideEnum milestone);
/// Saves the record.
void Reach(NoobGuideEnum milestone);
bool IsFinished();
/// No milestone stands for this, but the egg itself is saved.
bool MachineHasMadeEgg();

} // namespace dewdrop::NoobGuideProgress
