/*
 * Reads the icon strips' answer, keeping the apps in the order in which they were sent.
 */
#include "services/promo/strips/MoreAppData.h"

#include "platform/core/Json.h"

namespace dewdrop {

std::optional<MoreAppData> MoreAppData::Parse(std::string_view text)
{
    const auto answer = Json::Parse(text);
    if (!answer || !answer->IsObject())
        return std::nullopt;
    MoreAppData data{.baseUrl = (*answer)["baseUrl"].AsText(), .more = (*answer)["more"].AsText()};
    for (const Json& entry : (*answer)["apps"].Items()) {
        // An entry without both texts is skipped and does not count towards kMostApps.
        if (entry["icon"].IsText() && entry["link"].IsText() && data.apps.size() < kMostApps)
            data.apps.push_back({entry["icon"].AsText(), entry["link"].AsText()});
    }
    return data;
}

} // namespace dewdrop
