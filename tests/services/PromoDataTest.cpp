/*
 * Feeds promo lists, app lists and icon indexes to their parsers, both sound and damaged, and
 * checks that a bad entry costs only itself. Apps have one-letter names, so a list can be compared
 * as a short word such as "ADB". Since the lists are partly random, Mixes() draws many times and
 * returns each different result.
 */
#include "services/promo/data/PromoData.h"

#include "services/promo/data/IconIndex.h"
#include "services/promo/strips/MoreAppData.h"
#include "support/AppTest.h"

#include <set>

namespace dewdrop {

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using PromoDataTest = AppTest;

/// Every list that these brands can give, as the apps' one-letter names.
std::set<std::string> Mixes(const std::string& brands)
{
    // The second argument, "own", marks the app O as this one. The last two entries are malformed,
    // so "S" never becomes an app that a brand could name.
    const auto data = PromoJsonData::Parse(
        R"({"loading": {"info": ["A##a#A", "B##b#B", "C##c#C", "D##d#D", "O##own#O", "A##x#X", "S#short", 7], )" +
            brands + "}}",
        "own");
    std::set<std::string> mixes;
    // With four equally likely lists, the chance that 100 draws miss one is about 4 * 0.75^100, or
    // one in a million million.
    for (int i = 0; i < 100; ++i) {
        std::string mix;
        for (const PromoItemData& item : data.value().loading.GetList())
            mix += item.name;
        mixes.insert(mix);
    }
    return mixes;
}

TEST_F(PromoDataTest, EachBrandLeadsWithAFeaturedAppAndNeverPromotesThisOne)
{
    // The first brand fills places 0 and 2, the second place 1. Place 0 takes A or B from "high",
    // D follows, and place 2 takes what is left of A, B and C. O is passed over in both lists.
    EXPECT_THAT(Mixes(R"("velu": {"slot": [0, 2], "high": ["A", "O", "B"], "random": ["C", "O"]},
                         "quen": {"slot": [1], "high": ["D"]})"),
                ElementsAre("ADB", "ADC", "BDA", "BDC"));
    // Without "high" the random apps fill both places, and neither comes twice.
    EXPECT_THAT(Mixes(R"("quen": {"slot": [0, 1], "random": ["A", "B"]})"),
                ElementsAre("AB", "BA"));
}

TEST_F(PromoDataTest, BrokenAnswerLosesOnlyItsBadEntries)
{
    // In the second case only slot 2 is usable and counts once, so one app appears. 4294967296 is
    // 2^32, which would turn into slot 0 if cut to 32 bits. Places without an app close up, and
    // when two brands claim the same slot the later one gets it.
    const std::pair<const char*, const char*> cases[] = {
        {R"("velu": {"slot": [0, 1], "high": ["S", "unknown", 3, "A"], "random": ["B"]})", "AB"},
        {R"("velu": {"slot": [-1, 4294967296, "0", 0.5, 99, 2, 2], "high": ["A"], "random": ["B"]})",
         "A"},
        {R"("velu": {"slot": [0, 1, 2], "high": ["A"]}, "quen": {"slot": [3], "random": ["D"]})",
         "AD"},
        {R"("velu": {"slot": [0], "high": ["A"]}, "quen": {"slot": [0], "high": ["D"]})", "D"},
        {R"("velu": "nonsense", "quen": {"slot": [0], "high": {}, "random": ["C"]})", "C"},
    };
    for (const auto& [brands, mix] : cases)
        EXPECT_THAT(Mixes(brands), ElementsAre(mix)) << brands;

    // Only the last app is sound: the first is a number and the second has a number for its icon.
    const char* apps =
        R"({"baseUrl": "b/", "apps": [5, {"icon": 1, "link": "x"}, {"icon": "i", "link": "l"}]})";
    EXPECT_THAT(PromoJsonData::Parse(apps, "").value().games,
                ElementsAre(testing::Field(&PromoItemData::iconUri, "b/i")));
    EXPECT_EQ(MoreAppData::Parse(apps).value().apps.size(), 1u);
    // Unreadable text gives no value at all, which a caller can tell apart from an empty list.
    for (const char* unreadable : {"", "[]", "<html>", R"({"apps": [)"}) {
        EXPECT_FALSE(PromoJsonData::Parse(unreadable, ""));
        EXPECT_FALSE(MoreAppData::Parse(unreadable));
    }
}

TEST(IconIndexTest, ReadsWhatIsSoundAndStopsAtTheEnd)
{
    const IconIndex::Record good{std::string(40, 'a'), std::string(200, 'u')};
    const std::string bytes = IconIndex::Write({good});
    // Each text follows its length, seven bits to a byte with the low ones first. 40 fits in one
    // byte, 0x28. 200 is 72 + 128, so it becomes 0xC8, which is 72 with the top bit set to say
    // that more follows, and then 0x01.
    EXPECT_EQ(bytes, "\x28" + good.local + "\xC8\x01" + good.remote);

    // The path is padded to the full 40 characters, so its length cannot be what rules it out. The
    // others are one character short and empty. Reading goes on to the good record after each of
    // them.
    for (const std::string& name :
         {"../../prefs/data" + std::string(24, '/'), std::string(39, 'a'), std::string()})
        EXPECT_THAT(IconIndex::Read(IconIndex::Write({{name, "url"}, good})), ElementsAre(good));
    // A whole record followed by one that breaks off at each possible byte: the first is kept, the
    // rest is dropped.
    for (std::size_t cut = 0; cut < bytes.size(); ++cut)
        EXPECT_THAT(IconIndex::Read(bytes + bytes.substr(0, cut)), ElementsAre(good));
    // This length is 2^35 - 1, far more than the bytes that follow.
    EXPECT_THAT(IconIndex::Read("\xFF\xFF\xFF\xFF\x7F" + bytes), IsEmpty());
    // Every 0x80 promises another byte, so the length has to be given up and the record behind it
    // is not reached.
    EXPECT_THAT(IconIndex::Read(std::string(20, '\x80') + bytes), IsEmpty());
}

} // namespace

} // namespace dewdrop
