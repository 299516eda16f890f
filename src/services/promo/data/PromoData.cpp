/*
 * Turns the promo answer into lists that the screens can show, and draws the loading screen's mix
 * from them. Parse reads the games directly, but takes the loading section in stages: first the
 * table of items, then each brand's pools and slots, checked against that table and the count of
 * places. GetList relies on those checks when it looks up what the brands have picked and sets it
 * out by place.
 */
#include "services/promo/data/PromoData.h"

#include "platform/app/Random.h"
#include "platform/core/Json.h"
#include "platform/core/Strings.h"
#include "services/native/StoreLinks.h"

namespace dewdrop {

namespace {

using Items = std::map<std::string, PromoItemData>;

/// The fields of an `info` line.
enum InfoField { kKey, kUnused, kPackage, kName, kFieldCount };
/// Each line repeats the base address, so a small answer could otherwise fill the memory.
constexpr std::size_t kMostInfoLines = 500;

std::vector<PromoItemData> ReadGames(const Json& answer)
{
    std::vector<PromoItemData> games;
    for (const Json& app : answer["apps"].Items()) {
        // An entry without both texts is skipped and takes up none of the room in kMostGames.
        if (app["icon"].IsText() && app["link"].IsText() &&
            games.size() < PromoJsonData::kMostGames) {
            games.push_back({.iconUri = answer["baseUrl"].AsText() + app["icon"].AsText(),
                             .link = app["link"].AsText(),
                             .name = app["name"].AsText()});
        }
    }
    return games;
}

Items ReadItems(const Json& loading)
{
    Items items;
    for (const Json& line : loading["info"].Items()) {
        // For example, "fox#1#com.example.fox#Fox" gives the key fox, whose icon is fox.png under
        // the base address. A line with fewer than four fields is skipped.
        const auto fields = Split(line.AsText(), '#');
        if (fields.size() < kFieldCount || items.size() >= kMostInfoLines)
            continue;
        const std::string key(fields[kKey]);
        // When a key is repeated, its first line wins.
        items.try_emplace(key, PromoItemData{.iconUri = loading["base_url"].AsText() + key + ".png",
                                             .link = StoreLinks::PageOf(fields[kPackage]),
                                             .name = std::string(fields[kName]),
                                             .packageName = std::string(fields[kPackage])});
    }
    return items;
}

std::vector<std::string> ReadPool(const Json& keys, const Items& items, std::string_view ownPackage)
{
    std::vector<std::string> pool;
    for (const Json& key : keys.Items()) {
        // Only keys found in the table get into a pool, which is what lets GetList use them
        // without a check.
        const auto item = key.IsText() ? items.find(key.AsText()) : items.end();
        if (item != items.end() && item->second.packageName != ownPackage)
            pool.push_back(item->first);
    }
    return pool;
}

std::vector<int> ReadSlots(const Json& slots, std::size_t placeCount)
{
    const auto limit = std::min<std::int64_t>(std::int64_t(placeCount), PromoJsonData::kMostPlaces);
    std::vector<int> places;
    for (const Json& slot : slots.Items()) {
        // Compared as 64 bits before the cast, so a huge number cannot wrap round into a valid
        // place. With six places, the slots 0, 7, 2, 2 become 0 and 2.
        const std::int64_t place = slot.IsInteger() ? slot.AsInteger() : -1;
        if (place >= 0 && place < limit && std::ranges::count(places, place) == 0)
            places.push_back(static_cast<int>(place));
    }
    return places;
}

} // namespace

std::optional<PromoJsonData> PromoJsonData::Parse(std::string_view text,
                                                  std::string_view ownPackage)
{
    const auto answer = Json::Parse(text);
    if (!answer || !answer->IsObject())
        return std::nullopt;

    const Json& loading = (*answer)["loading"];
    const Items items = ReadItems(loading);
    // Places are numbered across both brands together: four slots for one and two for the other
    // allow 0 to 5.
    const std::size_t placeCount =
        loading["velu"]["slot"].Items().size() + loading["quen"]["slot"].Items().size();
    const auto readBrand = [&](const Json& brand) {
        return PromoBrandInfo{.slot = ReadSlots(brand["slot"], placeCount),
                              .high = ReadPool(brand["high"], items, ownPackage),
                              .random = ReadPool(brand["random"], items, ownPackage)};
    };
    return PromoJsonData{ReadGames(*answer),
                         {items, readBrand(loading["velu"]), readBrand(loading["quen"])}};
}

std::vector<std::string> PromoBrandInfo::Get() const
{
    std::vector<std::string> picks = high;
    Random::Shuffle(picks);
    picks.insert(picks.end(), random.begin(), random.end());
    // The first pick, drawn from the shuffled high pool, is held back from the second shuffle, so
    // it always survives the cut below. With high a, b and random c, d and three slots, a or b
    // comes first, then two of the other three.
    std::span others = std::span(picks).subspan(high.empty() ? 0 : 1);
    Random::Shuffle(others);
    picks.resize(std::min(picks.size(), slot.size()));
    return picks;
}

std::vector<PromoItemData> PromoLoadingData::GetList() const
{
    std::map<int, std::string> places;
    for (const PromoBrandInfo* brand : {&velu, &quen}) {
        const std::vector<std::string> picks = brand->Get();
        // Get never gives more picks than slots, so the index holds for both. If both brands claim
        // one place, the later brand's pick replaces the earlier one.
        for (std::size_t i = 0; i < picks.size(); ++i)
            places[brand->slot[i]] = picks[i];
    }
    std::vector<PromoItemData> list;
    for (const auto& [place, key] : places)
        list.push_back(items.at(key));
    return list;
}

} // namespace dewdrop
