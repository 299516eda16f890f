/*
 * Checks which eggs are on offer and which child a pair makes, on the saved record alone and
 * without a room. Own adds to that record, and FirstUnowned and NewChildOf pass over what is
 * owned, so each call of Own changes their next answer.
 */
#include "fairies/eggs/FairyFamily.h"

#include "foundation/record/SaveReadInfo.h"
#include "support/AppTest.h"

namespace dewdrop {
namespace {

using enum FairyType;
using namespace FairyFamily;
using FairyFamilyTest = AppTest;

void Own(FairyType type)
{
    SavedRecord().ownedFairys.push_back(NewEgg(type));
}

TEST_F(FairyFamilyTest, EveryTypeCanBeReachedFromANewRecordAndMostComeFromTheMachine)
{
    for (const EggLockType lock : {EggLockType::coin, EggLockType::pay}) {
        while (FirstUnowned(lock) != none)
            Own(FirstUnowned(lock));
    }
    auto& owned = SavedRecord().ownedFairys;
    const std::size_t withoutMachine = owned.size();

    // The list grows during the loop, so its size is read anew and its elements are reached by
    // index, since push_back may move them. Each newcomer is paired with all that came before it,
    // which covers every pair.
    for (std::size_t newest = 0; newest < owned.size(); ++newest) {
        for (std::size_t other = 0; other < newest; ++other) {
            while (NewChildOf(owned[newest].fairyType, owned[other].fairyType) != none)
                Own(NewChildOf(owned[newest].fairyType, owned[other].fairyType));
        }
    }
    for (const FairyType type : EnumValues<FairyType>())
        EXPECT_TRUE(type == none || (IsOwned(type) && RowOf(type))) << EnumName(type);
    EXPECT_GT(owned.size(), 2 * withoutMachine);
}

TEST_F(FairyFamilyTest, APairMakesItsChildInEitherOrderAndOnlyOnce)
{
    EXPECT_EQ(NewChildOf(a1, a2), a6);
    EXPECT_EQ(NewChildOf(a2, a1), a6);
    // With one place empty the answer is a child that the fairy could have with some partner. Once
    // a6 is owned, a1 alone gives a7.
    EXPECT_EQ(NewChildOf(none, a1), a6);
    EXPECT_EQ(NewChildOf(none, none), none);

    Own(a6);
    EXPECT_EQ(NewChildOf(a1, a2), none);
    EXPECT_EQ(NewChildOf(a1, none), a7);
}

} // namespace
} // namespace dewdrop
