/*
 * Fetches the list of apps and fills either the two side strips or the one holiday list with icon
 * cells. Each showing starts Load until one run has got as far as LoadIcons, which sets `built`.
 * Load works in order: the server's answer, then the badge if wanted, then the cells, since
 * CellFor puts both the answer and the badge into every cell. The adapters found in Prepare take
 * the cells and pass each one to its MoreAppItem.
 */
#include "services/promo/strips/MoreApp.h"

#include "foundation/display/NotchScreen.h"
#include "foundation/panels/BaseAdapter.h"
#include "foundation/time/DateTime.h"
#include "platform/native/NativeKits.h"
#include "platform/net/Http.h"
#include "platform/render/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Layout.h"
#include "platform/ui/RectTransform.h"
#include "services/native/StoreLinks.h"
#include "services/promo/data/IconDecoder.h"
#include "services/promo/data/WebIcon.h"
#include "services/promo/strips/RetryWait.h"

namespace dewdrop {

namespace {

constexpr std::string_view PAD_MATCH = "pad";
constexpr std::string_view PLATFORM = "android";
constexpr float kWidestPad = 1.5f;
constexpr int kIconsOnPad = 5;
constexpr int kIconsOnPhone = 4;
constexpr float kTiltDegrees = 8;

/// The time as hhmmss on the twelve-hour clock, to get past caches.
std::string CacheKey()
{
    const std::chrono::hh_mm_ss time(
        std::chrono::seconds(DateTime::Now().TimeOfDay().ticks / TimeSpan::kTicksPerSecond));
    // 15:04:09 gives 030409, and the hour after midnight is written as 12.
    return fmt::format("{:02}{:02}{:02}", std::chrono::make12(time.hours()).count(),
                       time.minutes().count(), time.seconds().count());
}

void AppInfoDVCallback(Ref<Object> cell, const AdapterItem& record, int /*position*/)
{
    cell->Get<MoreAppItem>()->LoadData(record.As<MoreAppItem::Data>());
}

} // namespace

DEW_REGISTER(MoreApp)

bool MoreApp::ifPad()
{
    const Vec2 screen = ScreenSize();
    // Either test is enough: a model name that starts with "pad" in any case, or a squarish
    // screen. 2048 by 1536 is 1.33 and counts as a pad, 1920 by 1080 is 1.78 and does not.
    return ToLower(Trim(NativeKits::Current().java->DeviceModel())).starts_with(PAD_MATCH) ||
           screen.x / screen.y < kWidestPad;
}

Vec2 MoreApp::CurAdaptedScreenSize()
{
    // A screen of 1920 by 1080 at a scale factor of 1.5 is 1280 by 720 here.
    return glm::round(Vec2(ScreenSize()) / Canvas::ScaleFactor());
}

void MoreApp::Prepare()
{
    // These objects are found by name, so renaming them in the scene breaks the lookup.
    christmasList = Find("ChristmasSV");
    ba_l = Find("l")->GetInChildren<BaseAdapter>(Search::All);
    ba_r = Find("r")->GetInChildren<BaseAdapter>(Search::All);
    ba_christmas = christmasList->Find("Viewport/Content")->Get<BaseAdapter>();
    for (const Ref<BaseAdapter>& adapter : {ba_l, ba_r, ba_christmas})
        adapter->callback = {this, &AppInfoDVCallback};
}

void MoreApp::Activate()
{
    // Hiding the page stops the requests, so each showing tries until the strips stand.
    if (!built)
        StartRoutine(Load());
}

Routine MoreApp::Load()
{
    co_await NextFrame();
    co_await GetServerConfig();
    // Without a usable answer `built` stays false, and the next showing asks again.
    if (!serverData)
        co_return;
    if (m_ifShowMoreAppIcon)
        co_await LoadMoreApp();
    LoadIcons();
}

Routine MoreApp::GetServerConfig()
{
    const std::string url = Http::Address(
        "promoHost", fmt::format("/qrv/getVantorInfo/?app_id={}&platform={}&_cache={}",
                                 Http::Escape(StoreLinks::OwnPackageId()), PLATFORM, CacheKey()));
    if (url.empty())
        co_return;
    HttpRequest answer;
    co_await Http::Get(url, &answer);
    serverData = ServerData::Parse(answer.body);
}

Routine MoreApp::LoadMoreApp()
{
    // A failed download and a picture that cannot be decoded both leave the sprite empty, and so
    // lead to another wait and another try. The strips do not appear until this ends. A badge kept
    // from an earlier showing skips the loop.
    for (RetryWait retry; !MoreAppSprite;) {
        HttpRequest answer;
        co_await Http::Get(serverData->baseUrl + serverData->more, &answer, WebIcon::kLimits);
        co_await IconDecoder::Decode(std::move(answer.body), &MoreAppSprite);
        if (!MoreAppSprite)
            co_await Seconds(retry.Next());
    }
}

void MoreApp::LoadIcons()
{
    // From here on, showing the page again starts no new requests.
    built = true;
    BaseAdapter::RoutineFactory() = this;
    Find("l")->SetActive(!m_ifChristmas);
    Find("r")->SetActive(!m_ifChristmas);
    christmasList->SetActive(m_ifChristmas);
    christmasList->Find("ad")->SetActive(m_ifShowAdTxt);
    if (m_ifChristmas)
        return LoadChristmasListData();

    const Strip left{ba_l, m_llayout, m_lborderRange};
    const Strip right{ba_r, m_rlayout, m_rborderRange};
    const int shown = LoadSingleListData(m_ifRightFirst ? right : left, 0);
    const int lastApp = static_cast<int>(serverData->apps.size()) - 1;
    // The second strip goes on where the first stopped: after four of ten apps it starts at index
    // 4. If the first has used them all, say three of three, it starts at index 2 and shows the
    // last app again.
    if (m_ifShowSubList && lastApp >= 0)
        LoadSingleListData(m_ifRightFirst ? left : right, std::min(shown, lastApp));
}

int MoreApp::LoadSingleListData(const Strip& strip, int firstApp)
{
    int count = ifPad() ? kIconsOnPad : kIconsOnPhone;
    float shift = 0;
    if (strip.layout == EAppIconLayout::ConstraitBetweenWidgets) {
        const float top = strip.borderRange.x;
        const float bottom = strip.borderRange.y;
        // Only whole icons count. With a canvas height of 1080 and margins of 100 and 60, they
        // share 920.
        count = static_cast<int>((CurAdaptedScreenSize().y - top - bottom) / AppItem::ICON_SIZE);
        // Moves the strip to the middle of the free span: the same margins give -20, away from the
        // larger one.
        shift = (bottom - top) / 2;
    }
    strip.adapter->object().SetLocalPosition(Vec3(0, shift, 0));

    std::vector<AppItem::Data> cells;
    // Stops early when the apps run out, so the number returned may be less than `count`.
    for (int i = 0; i < count && firstApp + i < std::ssize(serverData->apps); ++i) {
        // Cells in a strip are numbered from 1, those in the holiday list from 0.
        cells.push_back(CellFor(firstApp + i, i + 1));
        cells.back().tilt = i % 2 == 0 ? kTiltDegrees : -kTiltDegrees;
    }
    strip.adapter->Init(AdapterItem::ListOf(cells), AdapterReloadType::Clear);
    return static_cast<int>(cells.size());
}

void MoreApp::LoadChristmasListData()
{
    const Ref<RectTransform> viewport = RectTransform::Of(christmasList->Find("Viewport"));
    float viewportSize = 0;
    // With the default layout the list has a fixed size, and its cells get a viewport size of 0.
    if (m_christmasLayout == EAppIconLayout::Default)
        RectTransform::Of(christmasList)->SetSize(m_defChristSize);
    else
        viewportSize =
            viewport->AnchoredPosition().y + Vec2(ScreenSize()).y + viewport->SizeDelta().x;

    std::vector<AppItem::Data> cells;
    for (int i = 0; i < std::ssize(serverData->apps); ++i) {
        cells.push_back(CellFor(i, i));
        cells.back().viewport = ObjectOf(viewport);
        cells.back().viewportSize = viewportSize;
    }
    ba_christmas->Init(AdapterItem::ListOf(cells), AdapterReloadType::Clear);
    // The cells go by their places, and may look before the layout's own turn.
    ba_christmas->Get<Layout>()->Rebuild();
}

MoreApp::AppItem::Data MoreApp::CellFor(int app, int itemIndex) const
{
    const ServerData::app& entry = serverData->apps[app];
    // The two parts are joined as they stand, with no slash put between them. The badge is empty
    // unless LoadMoreApp has fetched one.
    return {.iconUrl = serverData->baseUrl + entry.icon,
            .link = entry.link,
            .itemIndex = itemIndex,
            .badge = MoreAppSprite};
}

void MoreApp::OnOrientationChanged()
{
    // The safe area is a fraction of the screen: a right edge at 0.95 on a width of 2000 moves the
    // list 100 to the left.
    const float beyondSafeArea = 1 - NotchScreen::Instance().safeArea.max.x;
    RectTransform::Of(christmasList)->SetAnchoredX(-beyondSafeArea * Vec2(ScreenSize()).x);
}

} // namespace dewdrop
