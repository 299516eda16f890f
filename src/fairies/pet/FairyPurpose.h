#pragma once

#include "platform/core/Enum.h"

#include <vector>

namespace dewdrop {

/// What a fairy is doing. `eat` and `miniGame` are her two wishes, and `makePos` is a pose.
DEW_ENUM(FairyPurposeType, none, walkAround, furnPlay, eat, miniGame, makePos, talkWithFairy)

/// The wish that a fairy's bubble shows.
DEW_ENUM(FairyBubbleType, none, food, miniGame)

/// The purpose that chance gives after `last`, for a `roll` from 0 to 1. One that is not allowed
/// passes its share on to the next that is; none when there is no such purpose.
FairyPurposeType PurposeByChance(float roll, FairyPurposeType last,
                                 const std::vector<FairyPurposeType>& allowed);

/// A fairy only wishes after a stroll or a pose, so that she never seems to nag.
bool MayWishAfter(FairyPurposeType last);

} // namespace dewdrop
