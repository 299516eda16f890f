/*
 * Gives the same arbitrary text to three parsers of answers from the network, and checks the
 * limits on what the first two accept. Rejected input is no finding.
 */
#include "fuzz/Fuzz.h"
#include "services/native/MyVersionChecker.h"
#include "services/promo/data/PromoData.h"
#include "services/promo/strips/MoreAppData.h"

namespace dewdrop {

void Fuzz(std::string_view input)
{
    constexpr std::string_view kOwnPackage = "own";

    if (const auto promo = PromoJsonData::Parse(input, kOwnPackage)) {
        Require(promo->games.size() <= PromoJsonData::kMostGames, "the games fit their page");
        const std::vector<PromoItemData> icons = promo->loading.GetList();
        Require(icons.size() <= PromoJsonData::kMostPlaces, "the icons fit the loading screen");
        // The list is asked for a second time, because its mix may differ between calls while its
        // length must not.
        Require(icons.size() == promo->loading.GetList().size(), "every mix is equally long");
        for (const PromoItemData& icon : icons)
            Require(icon.packageName != kOwnPackage, "the game never promotes itself");
    }
    if (const auto strip = MoreAppData::Parse(input))
        Require(strip->apps.size() <= MoreAppData::kMostApps, "the apps fit their strip");
    // The result is not looked at: this only has to return without crashing.
    MyVersionChecker::FindVersion(input);
}

} // namespace dewdrop
