/*
 * Runs Wear() on a table of outfits and compares what is worn afterwards. Each case starts from
 * its own `before`, so the cases do not depend on each other.
 */
#include "play/dressup/WearRules.h"

#include "support/AppTest.h"

namespace dewdrop {
namespace {

using enum ClothesPartType;
using Worn = OrderedMap<ClothesPartType, std::string>;
using WearRulesTest = AppTest;

TEST_F(WearRulesTest, ItemsDisplaceWhatTheyOverlapAndUnderwearFillsTheGaps)
{
    // An empty name takes the part off, and a name that is not known changes nothing, not even the
    // suit that a real top would displace.
    const struct {
        const char* story;
        Worn before;
        ClothesPartType part;
        std::string name;
        Worn after;
    } cases[] = {
        {"a first hat", {}, hat, "2", {{hat, "2"}, {jacket, "underwear"}, {pants, "underwear"}}},
        {"another hat", {{hat, "2"}, {suit, "1"}}, hat, "3", {{suit, "1"}, {hat, "3"}}},
        {"a suit", {{jacket, "3"}, {pants, "underwear"}}, suit, "1", {{suit, "1"}}},
        {"a top after a suit", {{suit, "1"}}, jacket, "4", {{jacket, "4"}, {pants, "underwear"}}},
        {"the suit off", {{suit, "1"}}, suit, "", {{jacket, "underwear"}, {pants, "underwear"}}},
        {"an unknown top", {{suit, "1"}}, jacket, "99", {{suit, "1"}}},
    };
    for (const auto& example : cases) {
        WearClothesInfo worn{example.before};
        Wear(worn, example.part, example.name);
        // Compares without regard to order, as the order in which parts were put on is not part of
        // the rules.
        EXPECT_TRUE(std::ranges::is_permutation(worn.wearClothesDic, example.after))
            << example.story;
    }
}

} // namespace
} // namespace dewdrop
