/*
 * Compares each row of the clothes table with the fairy rig and with the other rows. The first
 * test checks that slots and attachments exist and stay within their part, the second that each
 * fairy has a look for each part. Both only read the table.
 */
#include "platform/skeleton/SkeletonAnimation.h"
#include "play/dressup/UI_DressUpPanel.h"
#include "support/AppTest.h"

#include <set>

// The game skips a wrong slot or attachment in silence, so only these tests would notice one.

namespace dewdrop {
namespace {

using ClothesTableTest = AppTest;

TEST_F(ClothesTableTest, EveryLookIsMadeOfTheRigsPicturesInItsOwnPartsSlots)
{
    const auto rig = Build(R"({"components": {"SkeletonAnimation": {"rig": "fairy/fairy"}}})")
                         ->Get<SkeletonAnimation>();
    // Shared by all rows, so a slot named twice fails whether the repeat is in the same row or
    // another.
    std::set<std::string> taken;
    for (const ClothesConfigModel& row : UI_DressUpPanel::clothesConfigModels()) {
        for (const std::string& slot : row.slotNames) {
            EXPECT_TRUE(rig->HasSlot(slot)) << slot;
            EXPECT_TRUE(taken.insert(slot).second) << slot << " belongs to two parts";
        }
        const auto check = [&](const SlotAttachments& look) {
            for (const auto& [slot, attachment] : look) {
                EXPECT_THAT(row.slotNames, testing::Contains(slot));
                // An empty attachment is allowed: it leaves its slot bare.
                EXPECT_TRUE(attachment.empty() || rig->HasAttachment(attachment)) << attachment;
            }
        };
        for (const auto& [type, look] : row.fairySlotDic)
            check(look);
        for (const auto& [item, look] : row.clothesSlotDic)
            check(look);
        // Locks hold the bare name and the looks a prefixed one, so a lock on "2" needs a look
        // called "clothes_2".
        for (const ClothesLockDetail& lock : row.lockDetail)
            EXPECT_TRUE(row.clothesSlotDic.contains("clothes_" + lock.clothesName));
    }
}

TEST_F(ClothesTableTest, EveryFairysOwnOutfitReplacesWhateverWasWorn)
{
    for (const ClothesConfigModel& row : UI_DressUpPanel::clothesConfigModels()) {
        for (const FairyType type : EnumValues<FairyType>()) {
            if (type == FairyType::none)
                continue;
            SCOPED_TRACE(fmt::format("{} of {}", EnumName(row.partType), EnumName(type)));
            const SlotAttachments* look = row.fairySlotDic.Find(type);
            // A missing look ends the whole test here, because the size check below would read
            // through the null pointer.
            ASSERT_NE(look, nullptr);
            // An own outfit is put on without clearing, so it has to name even its empty slots.
            if (row.partType != ClothesPartType::fairyBody)
                EXPECT_EQ(look->size(), row.slotNames.size());
        }
    }
}

} // namespace
} // namespace dewdrop
