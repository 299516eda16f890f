#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace dewdrop {

/// One promoted app, as the pages show it.
struct PromoItemData {
    std::string iconUri;
    std::string link;
    std::string name;
    std::string packageName; ///< Only for the loading screen's.
};

/// One brand's share of the loading screen's list. Its keys are those of `PromoLoadingData::items`.
struct PromoBrandInfo {
    /// A featured key, then a random mix of all the others: as many as there are slots, if the
    /// pool has so many.
    std::vector<std::string> Get() const;

    std::vector<int> slot; ///< The places that it fills.
    std::vector<std::string> high;
    std::vector<std::string> random;
};

/// The pools from which each loading screen draws its icons.
struct PromoLoadingData {
    /// A fresh mix, always of the same length. A place that no brand can fill is left out.
    std::vector<PromoItemData> GetList() const;

    std::map<std::string, PromoItemData> items;
    PromoBrandInfo velu;
    PromoBrandInfo quen;
};

/// The publisher's answer to the promo request.
struct PromoJsonData {
    /// What the screens have room for. The rest of an answer is ignored.
    static constexpr std::size_t kMostGames = 200;
    static constexpr int kMostPlaces = 16;

    /// Nothing when the text is no JSON object; otherwise only what is wrong in it is lost. The app
    /// with `ownPackage` is taken out of the pools.
    static std::optional<PromoJsonData> Parse(std::string_view text, std::string_view ownPackage);

    std::vector<PromoItemData> games;
    PromoLoadingData loading;
};

} // namespace dewdrop
