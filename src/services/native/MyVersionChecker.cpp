/*
 * Looks up the game's version in the store and keeps it in the saved record, and separately offers
 * the player the update. GetVersion fetches the answer and FindVersion cuts the version out of its
 * raw text.
 */
#include "services/native/MyVersionChecker.h"

#include "foundation/core/MyConst.h"
#include "foundation/record/SaveReadInfo.h"
#include "foundation/rooms/DontDestory.h"
#include "platform/net/Http.h"
#include "services/native/MyAlert.h"
#include "services/native/QuenUtils.h"
#include "services/native/StoreLinks.h"

namespace dewdrop::MyVersionChecker {

Routine GetVersion()
{
    const std::string url =
        Http::Address("versionHost", "/lookup?id=" + MyConst::MyGameId().platformID);
    if (url.empty())
        co_return;
    HttpRequest answer;
    co_await Http::Get(url, &answer);
    const std::string version = FindVersion(answer.body);
    Log("store version-----{}", version);
    // An answer without a version leaves the saved one as it was.
    if (version.empty())
        co_return;
    SavedRecord().storeVersion_ios = version;
    SaveReadInfo::Instance().CreateJson();
}

// Searches the text without parsing it as JSON, so the field must be written with no space after
// the colon. From {"version":"1.2.3"} it takes what lies between the opening quote and the next
// one, 1.2.3. Without a closing quote the result is empty.
std::string FindVersion(std::string_view answer)
{
    constexpr std::string_view kField = R"("version":")";
    const std::size_t field = answer.find(kField);
    if (field == std::string_view::npos)
        return {};
    answer.remove_prefix(field + kField.size());
    const std::size_t end = answer.find('"');
    return std::string(end == std::string_view::npos ? "" : answer.substr(0, end));
}

void RemindUpdate()
{
    const CallBack<int> onTapped(AppOwner(), [](int code) {
        if (code == MyAlert::ios_confirm)
            DontDestory::OpenMarket_Link(StoreLinks::OwnIosPage());
    });
    MyAlert::Instance().ShowAlertDialog(QuenUtils::newVersionEn.Strings(), onTapped);
}

} // namespace dewdrop::MyVersionChecker
