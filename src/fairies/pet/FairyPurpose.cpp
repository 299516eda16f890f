/*
 * Turns a roll into a fairy's next purpose, and tells when she may wish.
 */
#include "fairies/pet/FairyPurpose.h"

#include <algorithm>
#include <array>

namespace dewdrop {
namespace {

using enum FairyPurposeType;

struct Share {
    FairyPurposeType purpose;
    float upTo;
};

// Upper bounds, which must rise: a roll of 0.5 is eat, or miniGame if eat is not allowed. Nothing
// follows makePos, so without it a roll of 0.9 gives none.
constexpr std::array<Share, 6> kShares{{{walkAround, 0.2f},
                                        {furnPlay, 0.4f},
                                        {eat, 0.55f},
                                        {miniGame, 0.7f},
                                        {talkWithFairy, 0.85f},
                                        {makePos, 1}}};

} // namespace

FairyPurposeType PurposeByChance(float roll, FairyPurposeType last,
                                 const std::vector<FairyPurposeType>& allowed)
{
    // Comes before the shares, and holds whatever `allowed` says.
    if (last == furnPlay || last == eat || last == miniGame)
        return walkAround;
    for (const Share& share : kShares) {
        if (roll <= share.upTo && std::ranges::count(allowed, share.purpose) > 0)
            return share.purpose;
    }
    return none;
}

bool MayWishAfter(FairyPurposeType last)
{
    return last == walkAround || last == makePos;
}

} // namespace dewdrop
