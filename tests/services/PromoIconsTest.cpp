/*
 * Checks how promo icons are downloaded, cached and shown, against a small server that can hold,
 * redirect or spoil its answers. Ask() requests an icon from LocalFileManager and notes its path
 * in `arrived` once it comes; an icon that fails leaves no note. Restart() ends a run, so that the
 * next one depends on the index and picture files in storage. Most checks compare the server's
 * request counts with what arrived, and step some extra frames first where something must not
 * happen.
 */
#include "platform/app/Settings.h"
#include "platform/app/Time.h"
#include "platform/storage/Storage.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollView.h"
#include "services/PromoServer.h"
#include "services/promo/PromoItem.h"
#include "services/promo/data/IconIndex.h"
#include "services/promo/data/LocalFileManager.h"
#include "services/promo/data/WebIcon.h"
#include "services/promo/strips/MoreApp.h"
#include "support/AppTest.h"
#include "support/HostilePictures.h"
#include "support/LongFile.h"

#include <thread>

namespace dewdrop {

namespace {

using testing::ElementsAre;
using testing::SizeIs;

struct PromoIconsTest : AppTest {
    // The path is noted once for each request and in order of arrival, so two requests for one
    // icon give two entries.
    void Ask(const std::string& path)
    {
        LocalFileManager::Instance()
            .Get(server.Url(path))
            .GetIcon({AppOwner(), [this, path](const Sprite&) { arrived.push_back(path); }});
    }
    // A timeout fails the test but returns only from this function, so the lines after the call
    // still run.
    void Await(const std::function<bool()>& condition)
    {
        ASSERT_TRUE(StepUntil(*player, condition));
    }

    Ref<Object> BuildStrips(const std::string& fields)
    {
        // Set before the strips are built, since they load their list from this host.
        Settings::Set("promoHost", server.Url());
        Build(R"({"components": {"Camera": {}}})");
        // `fields` goes straight into the component's map, so it has to be the inside of a JSON
        // object, or empty.
        return Build(R"({"components": {"Canvas": {}}, "children": [{"include": "velu/moreApp",
                         "components": {"MoreApp": {)" +
                     fields + "}}}]}")
            ->Child(0);
    }
    static std::size_t IconsShown() { return Player::FindAll("target").size(); }

    PromoServer server{12};
    std::vector<std::string> arrived;
};

TEST_F(PromoIconsTest, ThreeDownloadAtATimeAndAFailureFreesItsPlace)
{
    server.Serve("/noPicture", "<html>");
    // A proper picture, but far too wide to be accepted, so it fails only after it has been
    // downloaded.
    server.Serve("/absurd", Texture::Create(4000, 8)->EncodePng());
    // These three are held back and take up every place for downloads.
    for (const char* path : {"/noPicture", "/absurd", "/missing"}) {
        server.Hold(path);
        Ask(path);
    }
    // Icon 0 is asked for twice and has to be fetched once, with both requests answered.
    for (const char* path : {"/icons/0.png", "/icons/0.png", "/icons/1.png"})
        Ask(path);
    Await([&] { return server.Requests().size() >= 3; });
    // Time in which a fourth download would reach the server if one were started.
    Step(30);
    EXPECT_THAT(server.Requests(), SizeIs(3));

    // The answer is no picture, yet its place has to become free: icons 0 and 1 both come through
    // it while the other two downloads are still held.
    server.Release("/noPicture");
    Await([&] { return arrived.size() == 3; });
    server.Release("/absurd");
    Ask("/icons/2.png");
    // It already failed in this run, so asking again sends nothing.
    Ask("/noPicture");
    Await([&] { return arrived.size() >= 4; });
    Step(30);
    EXPECT_THAT(arrived,
                ElementsAre("/icons/0.png", "/icons/0.png", "/icons/1.png", "/icons/2.png"));
    // Three that failed or are still held, and icons 0, 1 and 2 once each.
    EXPECT_THAT(server.Requests(), SizeIs(6));
    EXPECT_THAT(IconIndex::Read(Storage::Read(LocalFileManager::FILE).value()), SizeIs(3));
}

TEST_F(PromoIconsTest, CacheSurvivesARestartAndIsReadOnlyWhenAskedFor)
{
    using File = LocalFileManager::CachedFile;
    // The file name is the SHA-1 of the address in hexadecimal digits, shown here with the
    // well-known digest of "abc".
    EXPECT_EQ(File::getFileName("abc"), "a9993e364706816aba3e25717850c26c9cd0d89d");
    const std::vector<std::string> paths{"/icons/0.png", "/icons/1.png", "/icons/2.png",
                                         "/icons/3.png"};
    for (const std::string& path : paths)
        Ask(path);
    Await([&] { return arrived.size() == paths.size(); });
    const auto fileOf = [&](int app) {
        return "promos/icons/" + File::getFileName(server.Url(PromoServer::IconPath(app)));
    };
    // The index still lists this icon, so its loss is found only when the picture itself is
    // wanted.
    Storage::Remove(fileOf(0));

    // Stopped while its pictures are being read.
    Restart();
    for (const std::string& path : paths)
        Ask(path);
    Restart();
    arrived.clear();
    // Loads the index first, so that the next file vanishes behind the back of a cache that is
    // already running.
    LocalFileManager::Instance().DoInit();
    Storage::Remove(fileOf(1));
    std::vector<std::int64_t> frames;
    for (const std::string& path : paths) {
        LocalFileManager::Instance().Get(server.Url(path)).GetIcon({AppOwner(), [&](const Sprite&) {
                                                                        frames.push_back(
                                                                            FrameCount());
                                                                    }});
    }
    // Read after the requests, so a callback made directly inside GetIcon would fail the check for
    // a later frame.
    const std::int64_t asked = FrameCount();
    Await([&] { return frames.size() == paths.size(); });
    // Four downloads in the first run, and one more for each of the two files that were removed.
    EXPECT_THAT(server.Requests(), SizeIs(paths.size() + 2));
    // Each in a frame of its own, since it then goes to the graphics card.
    EXPECT_GT(std::ranges::min(frames), asked);
    // The set drops equal frames, so its size matches only when no two icons came in the same one.
    EXPECT_EQ(std::set(frames.begin(), frames.end()).size(), paths.size());
}

TEST_F(PromoIconsTest, RefusedPictureIsNeitherKeptNorTakenFromAnOldCache)
{
    constexpr std::size_t kInflatedTooFar = std::size_t{64} << 20;
    const std::string bomb = HostilePictures::PngBomb(WebIcon::kLargestSide, kInflatedTooFar);
    server.Serve("/bomb.png", bomb);
    Ask("/bomb.png");
    Ask("/icons/0.png");
    // A refused picture calls nobody back, so its request is waited for instead, and the steps
    // after that leave time to turn it down.
    Await([&] { return arrived.size() == 1 && !server.Requests("/bomb.png").empty(); });
    Step(30);
    const auto index = [] {
        return IconIndex::Read(Storage::Read(LocalFileManager::FILE).value());
    };
    EXPECT_THAT(index(), SizeIs(1));
    const std::string file = LocalFileManager::CachedFile::getFileName(server.Url("/bomb.png"));
    EXPECT_FALSE(Storage::Exists("promos/icons/" + file));

    // As an older game would have kept it.
    Storage::Write("promos/icons/" + file, bomb);
    // The arguments are worked out before Write replaces the file, so index() still reads the old
    // record of icon 0.
    Storage::Write(LocalFileManager::FILE,
                   IconIndex::Write({{file, server.Url("/bomb.png")}, index()[0]}));
    Restart();
    arrived.clear();
    Ask("/bomb.png");
    Ask("/icons/0.png");
    // The second request shows that the planted copy was not used. The new download is refused as
    // well, and both the file and its index entry are gone afterwards.
    Await([&] { return arrived.size() == 1 && server.Requests("/bomb.png").size() == 2; });
    Step(30);
    EXPECT_THAT(index(), SizeIs(1));
    EXPECT_FALSE(Storage::Exists("promos/icons/" + file));
    // Clears away the errors that the refusals logged.
    Take(Happening::Error);
}

TEST_F(PromoIconsTest, AKeptIconOrIndexLongerThanTheCacheWritesIsFetchedAgainUnread)
{
    const std::string icon =
        "promos/icons/" + LocalFileManager::CachedFile::getFileName(server.Url("/icons/0.png"));
    // One round with the picture too long and one with the index too long.
    for (const std::string_view file : {std::string_view(icon), LocalFileManager::FILE}) {
        Ask("/icons/0.png");
        Await([&] { return arrived.size() == 1; });
        // The file starts with its own valid content, so only its length tells that something is
        // wrong.
        ASSERT_TRUE(WriteWithTail(file, Storage::Read(file).value()));
        Restart();
        arrived.clear();
        // Requests add up over the rounds, so the check needs the count from before.
        const std::size_t fetched = server.Requests("/icons/0.png").size();
        Ask("/icons/0.png");
        Await([&] { return arrived.size() == 1; });
        EXPECT_EQ(server.Requests("/icons/0.png").size(), fetched + 1) << file;
        EXPECT_THAT(Take(Happening::Error), testing::Contains(testing::HasSubstr(file)));
        // The icon was stored again, so the next round starts from a cache in good order.
        Restart();
        arrived.clear();
    }
}

TEST_F(PromoIconsTest, CacheKeepsTheMostRecentlyUsedIconsOverManyRuns)
{
    constexpr int kRuns = 5;
    constexpr int kNewEachRun = 24;
    const auto pathOf = [](int run, int icon) {
        // The query makes each address different, while the server needs only its twelve pictures.
        return fmt::format("{}?run={}&icon={}", PromoServer::IconPath(icon % 12), run, icon);
    };
    for (int run = 0; run < kRuns; ++run) {
        arrived.clear();
        // Used in every run, so it stays among the recent ones although it was stored first.
        Ask("/icons/0.png");
        for (int icon = 0; icon < kNewEachRun; ++icon)
            Ask(pathOf(run, icon));
        Await([&] { return arrived.size() == kNewEachRun + 1; });
        Restart();
    }

    const auto index = IconIndex::Read(Storage::Read(LocalFileManager::FILE).value());
    EXPECT_THAT(index, SizeIs(LocalFileManager::kMostIcons));
    std::set<std::string> kept;
    for (const IconIndex::Record& record : index)
        kept.insert(record.remote);
    EXPECT_TRUE(kept.contains(server.Url("/icons/0.png")));
    // Five runs of 24 and icon 0 make 121 addresses. The last run's icons must all fit, while the
    // first icon of the run two before it has 72 used after it and must be gone.
    EXPECT_TRUE(kept.contains(server.Url(pathOf(kRuns - 1, 0))));
    EXPECT_FALSE(kept.contains(server.Url(pathOf(kRuns - 3, 0))));
    const auto files = std::distance(
        std::filesystem::directory_iterator(options.paths.data / LocalFileManager::CACHE_DIR), {});
    // Icons dropped from the index must lose their files too, or the folder would grow with every
    // run.
    EXPECT_EQ(files, LocalFileManager::kMostIcons);
}

TEST_F(PromoIconsTest, LargeIconIsHalvedToWhatACellCanShowWithoutClearTexelsLendingColour)
{
    const TexturePtr picture = Texture::Create(WebIcon::kLargestSide, WebIcon::kLargestSide);
    // The only opaque texel; its neighbours are clear.
    picture->SetPixel(0, 0, {1, 0, 0, 1});
    server.Serve("/large.png", picture->EncodePng());
    Sprite icon;
    LocalFileManager::Instance()
        .Get(server.Url("/large.png"))
        .GetIcon({AppOwner(), [&](const Sprite& arrived) { icon = arrived; }});
    Await([&] { return bool(icon); });
    // Halved once, so each new texel stands for a block of two by two.
    EXPECT_EQ(icon.PixelSize(), Vec2(WebIcon::kLargestSide / 2));
    const Color corner = icon.Data().texture->GetPixel(0, 0);
    // The corner's alpha is (1 + 0 + 0 + 0) / 4 = 0.25. Its red stays at 1 because clear texels do
    // not count towards the colour; a plain average would darken it to 0.25.
    EXPECT_EQ(corner.r, 1);
    EXPECT_EQ(corner.g, 0);
    EXPECT_NEAR(corner.a, 0.25f, 0.01f);
}

TEST_F(PromoIconsTest, LateIconDoesNotReplaceANewerOne)
{
    const Ref<PromoItem> cell = PromoItem::Make(Build(R"({"include": "velu/promoCell"})"), {});
    const Ref<Image> icon = cell->Find("icon")->Get<Image>();
    // Holds the first app's icon back, so that the second app's icon overtakes it.
    server.Hold("/icons/0.png");
    for (const int app : {0, 1}) {
        cell->SetData({.iconUri = server.Url(PromoServer::IconPath(app))});
        cell->AskForIcon();
    }
    Await([&] { return icon->Enabled(); });
    const Sprite newer = icon->sprite;
    // Asks for the held address as well. Once this request is answered the late icon has come in,
    // and the cell has had its chance to take it wrongly.
    Ask("/icons/0.png");
    server.Release("/icons/0.png");
    Await([&] { return !arrived.empty(); });
    EXPECT_EQ(icon->sprite, newer);
}

TEST_F(PromoIconsTest, StripsFitTheirScreenAndKeepAskingForAFailedIcon)
{
    player->GetHost().Resize({1440, 1080});
    // The odd 5 minutes and 9 seconds show up as 0509 at the end of _cache, so each part has to be
    // padded to two digits.
    player->GetHost().MoveClock(std::chrono::hours(3) + std::chrono::seconds(5 * 60 + 9));
    server.Serve("/icons/0.png", "not yet");
    const Ref<Object> strips =
        BuildStrips(R"("m_ifShowMoreAppIcon": true, "m_lborderRange": [460, 80])");
    // Eight of nine icons are there, and a second request for the spoiled one shows that it is
    // tried again.
    Await([&] { return server.Requests("/icons/0.png").size() > 1 && IconsShown() == 8; });
    EXPECT_THAT(server.Requests("/qrv"),
                ElementsAre("/qrv/getVantorInfo/"
                            "?app_id=com.example.dewdropcottage&platform=android&_cache=010509"));

    strips->SetActive(false);
    // Changed while the strips are hidden, so the good picture is found once they are shown again.
    server.Redirect("/icons/0.png", "/icons/11.png");
    strips->SetActive(true);
    Await([] { return IconsShown() == 9; });
    EXPECT_EQ(strips->Find("r/icons")->ChildCount(), 5);
    EXPECT_EQ(strips->Find("l/icons")->LocalPosition().y, -190);
    EXPECT_EQ(strips->Find("r/icons/item_1/target")->LocalRotation(), -8);
    EXPECT_THAT(Player::FindAll("moreapp"), SizeIs(9));
    // The right strip has taken apps 0 to 4, so the left one begins with app 5, whose link is
    // expected.
    player->Tap(player->PointOn(strips->Find("l/icons/item_0/target")));
    EXPECT_THAT(Take(Happening::Link), ElementsAre(PromoServer::Link(5)));
}

TEST_F(PromoIconsTest, StripsAskForWhatFailsLessOftenAfterEachFailure)
{
    // The requests in the first minute and in the first five: 2, 4, 8 ... seconds apart, at first.
    constexpr std::array kMostTries{6, 9};
    // If the waits simply doubled, tries would come at 0, 2, 6, 14 and 30 seconds, five in the
    // first minute, then at 62, 126 and 254, eight in five minutes. The limits leave some room on
    // both sides.
    constexpr std::array kFewestTries{3, 6};
    server.Redirect("/icons/0.png", "/missing");
    server.Flood("/icons/1.png");
    server.Redirect("/badge.png", "/missing");
    // Long frames bring five minutes of game time down to about 3000 steps.
    player->GetHost().frameSeconds = 0.1f;
    // Two sets of strips ask for the same pictures, and the limits hold for both together.
    BuildStrips("");
    BuildStrips(R"("m_ifShowMoreAppIcon": true)");
    const std::array paths{"/icons/0.png", "/icons/1.png", "/badge.png"};
    Await([&] {
        return std::ranges::all_of(paths,
                                   [&](auto path) { return !server.Requests(path).empty(); });
    });

    const double start = GameTime();
    for (const int minutes : {1, 5}) {
        const int at = minutes == 1 ? 0 : 1;
        // Giving the network the real time that it needs.
        while (GameTime() < start + minutes * 60) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            Step();
        }
        for (const char* path : paths) {
            // Counts all requests since the server started, so the second check includes the first
            // minute.
            EXPECT_LE(server.Requests(path).size(), kMostTries[at]) << path << " " << minutes;
            EXPECT_GE(server.Requests(path).size(), kFewestTries[at]) << path << " " << minutes;
        }
    }
}

TEST_F(PromoIconsTest, HolidayListFetchesIconsAsTheyComeNear)
{
    const Ref<Object> strips = BuildStrips(R"("m_ifChristmas": true)");
    Await([] { return IconsShown() >= 6; });
    // More frames without scrolling must not bring in the other six icons.
    Step(30);
    // The path is matched by its beginning, so this counts the requests for all icons together.
    EXPECT_THAT(server.Requests("/icons"), SizeIs(6));
    // Scrolls to the far end of the list, which brings the remaining icons near enough to be
    // fetched.
    strips->GetInChildren<ScrollView>()->SetNormalizedPosition({0, 0});
    Await([] { return IconsShown() == 12; });
}

} // namespace

} // namespace dewdrop
