/*
 * Walks through what the parents' menu leads to, and through the promoted apps on the loading
 * screen and the contact page, the consent question and the house ad. Links, alerts and analytics
 * are collected as happenings, which a test takes after a tap and compares. The promotion tests
 * talk to a PromoServer of their own, whose address must be in the settings before the title opens
 * or play begins. What arrives over the network is awaited by condition and not by a fixed time.
 */
#include "foundation/panels/GameUI.h"
#include "foundation/rooms/DontDestory.h"
#include "journeys/Journey.h"
#include "platform/app/Settings.h"
#include "platform/physics/Collider.h"
#include "platform/render/Camera.h"
#include "platform/storage/Storage.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "services/PromoServer.h"
#include "services/promo/PromoIconManager.h"
#include "services/promo/data/IconIndex.h"

namespace dewdrop {

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

struct ParentsJourney : Journey {
    void OpenContactPage()
    {
        TapAndSettle("btnSetting");
        TapAndSettle("btnContact");
    }
    // Take empties the list, so the answer holds the links since the last Take. One left untaken
    // earlier would turn up here.
    std::vector<std::string> LinksAfter(std::string_view button)
    {
        TapAndSettle(button);
        return Take(Happening::Link);
    }
    // A timeout ends only this helper: ASSERT_TRUE returns from the function it stands in, and the
    // test goes on to its own checks.
    void AwaitNetwork(const std::function<bool()>& condition)
    {
        ASSERT_TRUE(StepUntil(*player, condition));
    }

    // Cells whose icon image is not enabled are left out, so the number can be lower than that of
    // the cells.
    static std::ptrdiff_t IconsShown()
    {
        return std::ranges::count_if(Player::FindAll("PromoItem"), [](const Ref<Object>& cell) {
            return cell->Find("icon")->Get<Image>()->Enabled();
        });
    }
    void OpenTitleWith(const PromoServer& server)
    {
        // Set first, because opening the title is what sends the request to the server.
        Settings::Set("promoHost", server.Url());
        OpenTitle();
        AwaitNetwork([] { return PromoIconManager::Instance().Ready(); });
    }
};

TEST_F(ParentsJourney, MenuOpensAndClosesAndLeadsToItsPages)
{
    Play(Records::TutorialDone());
    TapAndSettle("btnSetting");
    // The option button belongs to places where consent is required, which is not set here.
    EXPECT_FALSE(Player::Find("btnOption"));
    EXPECT_EQ(Await("btnPrivacy")->Rotation(), 0);
    EXPECT_THAT(
        LinksAfter("btnPrivacy"),
        ElementsAre("https://www.example.com/privacy/velu-privacy.html#app=Dewdrop%20Cottage"));
    TapAndSettle("btnSetting");
    EXPECT_FALSE(Player::Find("menu"));
    TapAndSettle("btnSetting");
    // A tap beside the menu shuts it just as its own button does.
    player->Tap({960, 60});
    EXPECT_FALSE(Player::Find("menu"));

    OpenContactPage();
    // Kept to the end, where the reopened page must be this very object: going home hides the page
    // and does not destroy it.
    const Ref<Object> page = Await("VeluForParents");
    Shot("parents-offline");
    EXPECT_THAT(LinksAfter("mailBtn"), ElementsAre("mailto:hello@example.com"));
    EXPECT_THAT(LinksAfter("praiseBtn"), ElementsAre(testing::EndsWith("&showAllReviews=true")));
    EXPECT_THAT(LinksAfter("moreAppBtn"),
                ElementsAre("market://details?id=com.example.bunnybakery"));
    TapAndSettle("accountBtn");
    EXPECT_THAT(Take(Happening::Alert), ElementsAre("User centre"));
    TapAndSettle("yesButton");
    TapAndSettle("btnHome");
    EXPECT_FALSE(page->ActiveSelf());
    OpenContactPage();
    EXPECT_THAT(Player::FindAll("VeluForParents"), ElementsAre(page));
}

TEST_F(ParentsJourney, WhereConsentIsRequiredTheMenuOffersTheChoiceAgain)
{
    Settings::Set("consent", "Required");
    // The record is written and the app launched by hand, because the consent question has to be
    // answered before enterBtn is tapped.
    SaveReadInfo::Instance().CreateJson(Records::TutorialDone());
    player->Launch();
    Wait(4);
    Shot("consent");
    TapAndSettle("yesButton");
    Tap("enterBtn");
    WaitForRoom(SceneNameType::fairyRoom);
    TapAndSettle("btnSetting");
    Shot("menu");
    TapAndSettle("btnOption");
    // One alert came at the start and one from the menu's option.
    EXPECT_THAT(Take(Happening::Alert), ElementsAre("Privacy choices", "Privacy choices"));
}

TEST_F(ParentsJourney, BigMapGlidesWithoutEndAndOnlyAStillFingerTaps)
{
    Play(Records::TutorialDone());
    // The room's camera and its place are noted before the map opens, since coming back must
    // restore both.
    const Ref<Camera> roomCamera = Camera::Main();
    const Vec3 roomView = roomCamera->object().Position();
    OpenContactPage();
    TapAndSettle("bigMapBtn");
    Shot("map");
    EXPECT_THAT(LinksAfter("pirates"),
                ElementsAre("market://details?id=com.example.puddlepirates"));
    const Vec2 bakery = player->PointOn(Await("bakery"));
    // Three pixels of movement are enough to make this a drag, so the bakery's link must not open.
    player->Drag(bakery, bakery + Vec2(3, 0));
    EXPECT_THAT(Take(Happening::Link), IsEmpty());

    // The camera ends six times as far as the finger went, the other way, at 100 pixels to a unit:
    // -200 gives +12, and 1700 gives -102. Together the four drags end 90 units left of the start,
    // so the map is tried on both sides of it.
    for (const float step : {-200.f, -1700.f, 1700.f, 1700.f}) {
        const float from = CameraX();
        player->Down({960 - step / 2, 1000});
        Step();
        player->Move({960 + step / 2, 1000});
        Step();
        player->Up();
        // Lets the glide run out, so that the final place is measured.
        Wait(6);
        EXPECT_NEAR(CameraX() - from, -6 * step / 100, 0.01);
        const Rect view = Camera::Main()->WorldRect();
        // Probes the middle of the view every half unit. Each point must lie on some background
        // tile, or there would be a gap in the map.
        for (float x = view.min.x; x < view.max.x; x += 0.5f) {
            EXPECT_TRUE(std::ranges::any_of(Player::FindAll("BM_Bg"), [&](const Ref<Object>& tile) {
                return tile->Get<Collider>()->Contains({x, view.Center().y});
            }));
        }
    }

    const auto tapOnMap = [&](std::string_view name) {
        Object& camera = Camera::Main()->object();
        // After the glides the thing may be out of view, so the camera is moved to its x and keeps
        // its own height. The step lets a frame pass before the tap.
        camera.SetPosition(Vec2(Await(name)->Position().x, camera.Position().y));
        Step();
        return LinksAfter(name);
    };
    EXPECT_THAT(tapOnMap("picnic"), IsEmpty());
    Shot("map-soon");
    // The links are of no interest here; the tap must bring up the alert checked below.
    tapOnMap("BM_HaoPing");
    Shot("alert");
    TapAndSettle("noButton");
    EXPECT_THAT(Take(Happening::Alert), ElementsAre("Rate this game"));
    tapOnMap("BM_Back");
    EXPECT_EQ(Camera::Main(), roomCamera);
    EXPECT_EQ(roomCamera->object().Position(), roomView);
    TapAndSettle("bigMapBtn");
    TapAndSettle("mapBackBtn");
    EXPECT_EQ(Camera::Main(), roomCamera);
}

TEST_F(ParentsJourney, MapAndMoreAppsButtonEachKnowAHuaweiBuildByTheEndOfItsPackage)
{
    Play(Records::TutorialDone());
    const std::string pirates = "market://details?id=com.example.puddlepirates";
    const std::string bakery = "market://details?id=com.example.bunnybakery";
    // The third package tells the two rules apart: its ending has no dot before it, so the map
    // gives the plain link while the button adds the suffix. With the dot both add it.
    const struct {
        const char* packageId;
        std::string map, button;
    } cases[] = {
        {"com.example.dewdropcottage", pirates, bakery},
        {"com.example.dewdropcottage.huawei", pirates + ".huawei", bakery + ".huawei"},
        {"com.example.dewdropcottagehuawei", pirates, bakery + ".huawei"},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.packageId);
        // Changed while the app runs, so both links must follow the setting as it is now and not
        // as it was at launch.
        Settings::Set("packageId", each.packageId);
        OpenContactPage();
        EXPECT_THAT(LinksAfter("moreAppBtn"), ElementsAre(each.button));
        TapAndSettle("bigMapBtn");
        EXPECT_THAT(LinksAfter("pirates"), ElementsAre(each.map));
        // Back to the page and then to the room, where the next case can open the menu again.
        TapAndSettle("mapBackBtn");
        TapAndSettle("btnHome");
    }
}

TEST_F(ParentsJourney, LoadingScreenShowsPromotedIconsAndKeepsThemForTheNextRun)
{
    PromoServer server(4);
    SaveReadInfo::Instance().CreateJson(Records::TutorialDone());
    OpenTitleWith(server);
    // Exactly one request by now. The number in cache differs from run to run, so only its form is
    // matched.
    EXPECT_THAT(
        server.Requests(),
        ElementsAre(testing::MatchesRegex(
            R"(/qrv/getVantorInfo\?ver=2&app_id=com.example.dewdropcottage&platform=android&cache=0\.[0-9]+)")));
    Tap("enterBtn");
    // A restart before all four icons are in the index would lose some of them. Until the file
    // exists it is read as empty text.
    AwaitNetwork(
        [] { return IconIndex::Read(Storage::Read("promos/data.dat").value_or("")).size() == 4; });

    Restart();
    OpenTitleWith(server);
    for (const SceneNameType room : {SceneNameType::fairyRoom, SceneNameType::backyard}) {
        DontDestory::Instance().LoadSceneFakeAsync(room, true);
        // Read from the folder, with no network.
        AwaitNetwork([] { return IconsShown() == 4; });
        Wait(1.4f);
        Shot(fmt::format("loading-{}", EnumName(room)));
        EXPECT_THAT(LinksAfter("PromoItem"), ElementsAre(PromoServer::Link(0)));
        // The last of the four icons was shown and the first was tapped; both are counted by the
        // app's number.
        EXPECT_THAT(Take(Happening::Analytics),
                    testing::IsSupersetOf({"LApp3出现的次数", "LApp0点击的次数"}));
        WaitForRoom(room);
    }
    // Four in all over both runs, one for each icon, so the second run fetched none again.
    EXPECT_THAT(server.Requests("/icons"), SizeIs(4));
}

TEST_F(ParentsJourney, ContactPageListsAppsAndFetchesIconsAsTheyScrollIn)
{
    PromoServer server(12);
    SaveReadInfo::Instance().CreateJson(Records::TutorialDone());
    OpenTitleWith(server);
    Tap("enterBtn");
    WaitForRoom(SceneNameType::fairyRoom);
    OpenContactPage();
    // Waits for both lists to reach eight, so that the check for the twelfth icon does not come
    // too early.
    AwaitNetwork([] { return IconsShown() == 8 && Player::FindAll("target").size() == 8; });
    Shot("parents");
    EXPECT_THAT(server.Requests(PromoServer::IconPath(11)), IsEmpty());
    EXPECT_THAT(LinksAfter("target"), ElementsAre(PromoServer::Link(4)));
    EXPECT_THAT(Take(Happening::Analytics), Contains("推荐2"));

    const Vec2 list = player->PointOn(Await("MoreAppsView"));
    // The finger moves 700 pixels up the screen, which brings the last cells into view and makes
    // their icons load.
    player->Drag(list + Vec2(0, 350), list - Vec2(0, 350));
    AwaitNetwork([] { return IconsShown() == 12; });
    // The list has to come to rest, or the tap could miss the last cell.
    Wait(2);
    Tap(Player::FindAll("PromoItem").back());
    EXPECT_THAT(Take(Happening::Link), ElementsAre(PromoServer::Link(11)));
    EXPECT_THAT(Take(Happening::Analytics), Contains("MApp11点击的次数"));
}

TEST_F(ParentsJourney, GameIsPlayedAsEverWhileThePromoServerSaysNothing)
{
    PromoServer server(4);
    // The list of apps is held back and the strips are flooded before play begins, so the start of
    // the game cannot depend on either.
    server.Hold(PromoServer::kPromoPath);
    server.Flood(PromoServer::kStripsPath);
    Settings::Set("promoHost", server.Url());
    Play(Records::TutorialDone());
    OpenContactPage();
    EXPECT_TRUE(Player::Find("empty"));
    server.Release(PromoServer::kPromoPath);
    AwaitNetwork([] { return IconsShown() == 4; });
    // The strips are flooded to the end, so no target appears, and the icons must come without
    // them.
    EXPECT_FALSE(Player::Find("empty") || Player::Find("target"));
}

TEST_F(ParentsJourney, HouseAdCanBeGivenUpAfterFiveSecondsAndPaysAtItsEnd)
{
    Play(Records::TutorialDone());
    std::vector<bool> results;
    const PanelArgs args{
        .onAdClosed = {AppOwner(), [&](bool earned) { results.push_back(earned); }}};

    GameUI::Instance().ShowUI(UIPanelEnum::UI_InsideRewardAd, args);
    Wait(0.5f);
    // Half a second in, the skip button must not answer yet.
    TapAndSettle("skipBtn");
    EXPECT_FALSE(Player::Find("skipHint_panel"));
    Wait(4.2f);
    Shot("house-ad");
    TapAndSettle("skipBtn");
    // Ten seconds go by with the hint open, yet the button still says 3s: the countdown stands
    // still while the player is being asked.
    Wait(10);
    Shot("house-ad-skip");
    EXPECT_EQ(Await("skipBtn")->GetInChildren<Text>()->text, "3s/跳过");
    TapAndSettle("giveup");

    GameUI::Instance().ShowUI(UIPanelEnum::UI_InsideRewardAd, args);
    // This time nothing is skipped, so the panel comes at the ad's own end. The one link expected
    // below is from this download button.
    Tap(Await("finished_panel")->FindDeep("downloadBtn"));
    Shot("house-ad-end");
    TapAndSettle("closeBtn");
    // One answer for each showing, in order: given up pays nothing, watched to the end pays.
    EXPECT_THAT(results, ElementsAre(false, true));
    EXPECT_THAT(Take(Happening::Link), SizeIs(1));
    EXPECT_THAT(GameUI::Instance().uiIns_List, IsEmpty());
}

} // namespace

} // namespace dewdrop
