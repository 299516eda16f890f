#pragma once

#include "foundation/core/GameTypes.h"

/// How far the tutorial has come, as the saved record tells it.
namespace dewdrop::NoobGuideProgress {

/// The two whom the tutorial hatches, and then puts on the machine.
inline constexpr FairyType kFirstFairy = FairyType::a1, kSecondFairy = FairyType::a2;

/// Milestones are reached in order, so this goes by their number alone.
bool Reached(NoobGuideEnum milestone);
/// Saves the record.
void Reach(NoobGuideEnum milestone);
bool IsFinished();
/// No milestone stands for this, but the egg itself is saved.
bool MachineHasMadeEgg();

} // namespace dewdrop::NoobGuideProgress
