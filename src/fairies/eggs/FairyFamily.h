#pragma once

#include "foundation/config/ConfigModels.h"
#include "foundation/record/RecordDetails.h"

#include <optional>
#include <utility>

/// What the family table and the saved record say together: who is owned, and who can be made.
/// Wherever several rows would do, the first in the table wins.
namespace dewdrop::FairyFamily {

const std::vector<FairyCombinConfigModel>& Rows();
/// Null for a type that the table lacks.
const FairyCombinConfigModel* RowOf(FairyType type);
std::optional<std::pair<FairyType, FairyType>> ParentsOf(FairyType type);

/// As an egg or as a fairy.
bool IsOwned(FairyType type);
bool IsHatched(FairyType type);

/// An unowned type with these parents. With one of them none, an unowned child of the other.
FairyType NewChildOf(FairyType first, FairyType second);
/// An unowned type that is come by in this way.
FairyType FirstUnowned(EggLockType lock);

/// The record of an egg laid now, not yet added to the saved one.
OwnedFairyDetail NewEgg(FairyType type);

} // namespace dewdrop::FairyFamily
