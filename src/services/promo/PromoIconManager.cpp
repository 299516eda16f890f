/*
 * Fetches the promo data and announces it: `DoInit` starts `Request`, which passes a successful
 * answer to `ParseData`. With no host, a failed request or an unreadable answer, `OnReady` is not
 * raised and `Ready` stays as it was.
 */
#include "services/promo/PromoIconManager.h"

#include "foundation/tools/RoutineUtils.h"
#include "platform/net/Http.h"
#include "services/native/StoreLinks.h"

namespace dewdrop {

namespace {
constexpr std::string_view SERVER =
    "/qrv/getVantorInfo?ver=2&app_id={0}&platform={1}&cache={2:.7f}";
}

void PromoIconManager::DoInit()
{
    const std::string host = Http::Address("promoHost", "");
    if (host.empty())
        return;
    // The random number varies the address, so a cache on the way does not answer with an old
    // copy.
    const std::string query = fmt::format(SERVER, Http::Escape(StoreLinks::OwnPackageId()),
                                          "android", Random::Range(0.f, 1.f));
    RoutineUtils::StartRoutine_z(Request(host + query));
}

Routine PromoIconManager::Request(std::string url)
{
    HttpRequest answer;
    co_await Http::Get(std::move(url), &answer);
    if (answer.Succeeded())
        ParseData(answer.body);
}

void PromoIconManager::ParseData(std::string_view text)
{
    auto parsed = PromoJsonData::Parse(text, StoreLinks::OwnPackageId());
    if (!parsed)
        return;
    // The data and the flag are set before the event, since a handler such as
    // `MoreAppsView::DoInit` reads the list at once.
    jsonData = std::move(*parsed);
    ready = true;
    OnReady();
    Log("成功获取到数据"); // "got the data"
}

void PromoIconManager::LogEvent(std::string_view name) const
{
    if (AnalyticsListener.Empty())
        Log("Error! 需要监听 PromoIconManager.Instance.AnalyticsListener"); // "needs a listener"
    AnalyticsListener(name);
}

} // namespace dewdrop
