#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace dewdrop {

/// The publisher's answer to the icon strips' request.
struct MoreAppData {
    struct app {
        std::string icon; ///< A path from `baseUrl`.
        std::string link;
    };

    static constexpr std::size_t kMostApps = 100;

    /// Nothing when the text is no JSON object; otherwise only what is wrong in it is lost.
    static std::optional<MoreAppData> Parse(std::string_view text);

    std::string baseUrl;
    std::vector<app> apps;
    std::string more; ///< The path of the badge.
};

} // namespace dewdrop
