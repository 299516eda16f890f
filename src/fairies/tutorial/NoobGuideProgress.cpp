/*
 * Keeps the tutorial's progress in the saved record, where Reached goes by the length of
 * finNoobGuide and IsFinished by its contents.
 */
#include "fairies/tutorial/NoobGuideProgress.h"

#include "fairies/eggs/FairyFamily.h"
#include "foundation/record/SaveReadInfo.h"

namespace dewdrop::NoobGuideProgress {
namespace {

bool IsListed(NoobGuideEnum milestone)
{
    return std::ranges::count(SavedRecord().finNoobGuide, milestone) > 0;
}

} // namespace

bool Reached(NoobGuideEnum milestone)
{
    // Two entries mean that milestones 0 and 1 are reached, and 2 is not.
    return std::ssize(SavedRecord().finNoobGuide) > static_cast<int>(milestone);
}

void Reach(NoobGuideEnum milestone)
{
    // The earlier ones too, so that a record with a gap still comes to its end.
    for (const NoobGuideEnum each : EnumValues<NoobGuideEnum>()) {
        // A duplicate would lengthen the list, and Reached would then answer true too early.
        if (each <= milestone && !IsListed(each))
            SavedRecord().finNoobGuide.push_back(each);
    }
    SaveReadInfo::Instance().CreateJson();
}

bool IsFinished()
{
    return std::ranges::all_of(EnumValues<NoobGuideEnum>(), IsListed);
}

bool MachineHasMadeEgg()
{
    return std::ranges::any_of(SavedRecord().ownedFairys, [](const OwnedFairyDetail& owned) {
        return FairyFamily::ParentsOf(owned.fairyType).has_value();
    });
}

} // namespace dewdrop::NoobGuideProgress
