/*
 * Checks the calls that the native bridges make to Java and what the player gets to see of them.
 * The fixture puts a spy in front of the real Java bridge; it notes method calls and field writes
 * in one list and passes them on, so alerts, links and toasts still happen. TakeCalls() and Take()
 * empty what they return, which lets a test check one action after another. Where a callback may
 * come from another thread, the tests also check where or when it is heard.
 */
#include "foundation/record/SaveReadInfo.h"
#include "foundation/rooms/DontDestory.h"
#include "foundation/tools/RoutineUtils.h"
#include "platform/native/NativeKits.h"
#include "services/ServicesTest.h"
#include "services/native/CallbackRelay.h"
#include "services/native/MyVersionChecker.h"
#include "services/native/QuenUser.h"
#include "services/native/QuenUtils.h"
#include "services/promo/map/MyGameAdress.h"
#include "services/ratings/GetHighPraise.h"
#include "services/ratings/InAppReview.h"

#include <thread>

namespace dewdrop {

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

using Calls = std::vector<std::string>;

const std::string kOwnPage = "market://details?id=com.example.dewdropcottage";

/// Notes each call, with its first argument if that is a text, and passes it on.
struct SpyObject final : JavaObject {
    SpyObject(JavaRef real, Calls& calls) : real(std::move(real)), calls(calls) {}

    const std::string& ClassName() const override { return real->ClassName(); }
    void SetField(std::string_view field, const JavaValue& value) override
    {
        calls.push_back(fmt::format("{}=", field));
        real->SetField(field, value);
    }
    JavaValue Call(std::string_view method, const JavaArgs& args) override
    {
        // Gives null when the first argument is not a text, and the call is then noted with empty
        // brackets, as in "showAlert()".
        const auto* text = args.empty() ? nullptr : std::get_if<std::string>(&args.front());
        // Noted before the call goes on, so the list keeps the order of the calls even if the real
        // one fails.
        calls.push_back(fmt::format("{}({})", method, text ? *text : ""));
        const JavaValue result = real->Call(method, args);
        const auto* object = std::get_if<JavaRef>(&result);
        // An object that a call returns is wrapped as well. Without this, whatever is called on
        // the result of getInstance() would go unnoticed.
        return object ? std::make_shared<SpyObject>(*object, calls) : result;
    }

    JavaRef real;
    // Refers to the list inside the bridge, so a spied object must not be used after the bridge is
    // gone.
    Calls& calls;
};

struct SpyBridge final : JavaBridge {
    // Binding a class or creating an object is not noted itself; only what is done with the result
    // is.
    JavaRef BindClass(std::string_view name) override { return Spy(real->BindClass(name)); }
    JavaRef NewObject(std::string_view name, const JavaArgs& args) override
    {
        return Spy(real->NewObject(name, args));
    }
    JavaRef CurrentActivity() override { return Spy(real->CurrentActivity()); }
    std::string SystemLanguage() const override { return real->SystemLanguage(); }
    std::string DeviceModel() const override { return real->DeviceModel(); }
    JavaRef Spy(JavaRef object) { return std::make_shared<SpyObject>(std::move(object), calls); }

    // Takes the real bridge out of NativeKits, which has none until the fixture puts this spy in
    // its place.
    std::unique_ptr<JavaBridge> real = std::move(NativeKits::Current().java);
    Calls calls;
};

struct BridgesTest : ServicesTest {
    BridgesTest()
    {
        auto bridge = std::make_unique<SpyBridge>();
        // Taken before the bridge is moved away. Moving a unique_ptr leaves the object where it
        // is, so the pointer stays good for as long as NativeKits keeps the spy.
        calls = &bridge->calls;
        NativeKits::Current().java = std::move(bridge);
    }

    Calls TakeCalls() const { return std::exchange(*calls, {}); }
    // Returns the links opened since links were last taken, so take or check earlier ones first.
    std::vector<std::string> LinksAfter(std::string_view button)
    {
        Tap(button);
        Settle();
        return Take(Happening::Link);
    }

    Calls* calls;
};

INSTANTIATE_TEST_SUITE_P(FromThread, BridgesTest, testing::Bool());

TEST_P(BridgesTest, RatingAlertOpensTheReviewsOnlyOnAYes)
{
    GetHighPraise::HighPraise();
    EXPECT_THAT(LinksAfter("noButton"), IsEmpty());
    GetHighPraise::HighPraise();
    EXPECT_THAT(LinksAfter("yesButton"), ElementsAre(kOwnPage + "&showAllReviews=true"));
    // Two texts are too few for an alert. The call must end before it reaches Java, which is why
    // only two alerts and two showAlertView() calls are listed below.
    MyAlert::Instance().ShowAlertDialog({"too", "few"});
    EXPECT_THAT(Take(Happening::Alert), ElementsAre("Rate this game", "Rate this game"));
    // The activity is set and the instance fetched once, although two alerts were shown.
    EXPECT_THAT(TakeCalls(), ElementsAre("mainActivity=", "getInstance()", "showAlertView()",
                                         "showAlertView()"));
}

TEST_P(BridgesTest, UtilityAlertsSpeakTheDevicesLanguage)
{
    QuenUtils::ShowRateAlert();
    EXPECT_THAT(LinksAfter("noButton"), IsEmpty());
    // Changed between two alerts, so the language has to be looked up for each alert and not kept
    // from the first.
    Settings::Set("systemLanguage", "ChineseSimplified");
    QuenUtils::ShowUpdateHint();
    EXPECT_THAT(LinksAfter("yesButton"), ElementsAre(kOwnPage));
    EXPECT_THAT(Take(Happening::Alert), ElementsAre("Rate this game", "新版本发布啦"));
    // The activity is handed over only once, before the first alert.
    EXPECT_THAT(TakeCalls(), ElementsAre("setActivity()", "showAlert()", "showAlert()"));

    QuenUtils::ShowToast("Hello", false);
    QuenUtils::ShowLoading();
    EXPECT_TRUE(Player::Find("toast") && Player::Find("busy"));
    QuenUtils::HideLoading();
    // Just over two seconds, after which the short toast has gone by itself. The loading sign goes
    // because it was hidden.
    Wait(2.1f);
    EXPECT_FALSE(Player::Find("toast") || Player::Find("busy"));
}

TEST_P(BridgesTest, OnlyWebAndStoreLinksFromTheNetworkAreOpened)
{
    // The scheme has to stand at the very start, in capitals or not: a leading space, a line break
    // inside, a bare path or an option is refused, and so is the empty text.
    for (const char* link : {"file:///etc/passwd", "javascript:go()", "--help", " https://a",
                             "https://a\nb", "", "/bin/sh", "HTTPS://a", "http://b", "market://c"})
        QuenUtils::OpenInStore(link);
    EXPECT_THAT(Take(Happening::Link), ElementsAre("HTTPS://a", "http://b", "market://c"));
}

TEST_P(BridgesTest, PartnerStoreBuildNamesThatStoreInItsIntent)
{
    // The ending of the package id marks the partner build. It selects the store named in
    // setPackage() and is also added to the id of the promoted game.
    Settings::Set("packageId", "com.example.dewdropcottage.huawei");
    MyGameAdress::OpenStorePage("bakery");
    EXPECT_THAT(TakeCalls(), Contains("setPackage(com.huawei.appmarket)"));
    EXPECT_THAT(Take(Happening::Link),
                ElementsAre("market://details?id=com.example.bunnybakery.huawei"));
}

TEST_P(BridgesTest, AccountLibraryStartsOnceAndVerifiesOnlyTheRightAnswer)
{
    QuenUser::DoInit();
    // The second call must leave no trace: the start-up calls are listed once below.
    QuenUser::DoInit();
    QuenUser::LogEvent("met", "count", 2);
    EXPECT_THAT(TakeCalls(), ElementsAre("getInstance()", "getVordID()", "changeActivity()",
                                         "getInstance()", "start()", "logEvent(met)"));

    std::vector<std::thread::id> verifiedOn;
    for (const int button : {0, 1}) {
        QuenUser::ShowParentVerify(
            {AppOwner(), [&] { verifiedOn.push_back(std::this_thread::get_id()); }});
        // Lets the dialog come up, since the tap goes to a point on the screen and needs the
        // button to be there.
        Wait(0.5f);
        player->Tap(player->PointOn(Player::Find("buttons")->Child(button)));
        Settle();
    }
    // One entry for two answers, so only one of the buttons verifies, and its callback runs on
    // this thread.
    EXPECT_THAT(verifiedOn, ElementsAre(std::this_thread::get_id()));
}

TEST_P(BridgesTest, BrokenAccountLibraryDoesNotHoldStartUpBack)
{
    Settings::Set("javaFailingMethod", "changeActivity");
    player->Launch();
    // The start screen has to appear although the library's call fails. The failure is only
    // logged.
    Await([] { return bool(Player::Find("StartGame")); });
    EXPECT_THAT(Take(Happening::Error), ElementsAre(testing::HasSubstr("changeActivity")));
}

TEST_P(BridgesTest, RelayKeepsOnlyTheLastCallOfAFrame)
{
    const Ref<CallbackRelay> relay = CallbackRelay::Create("relay");
    const JavaRef proxy = relay->MakeProxy("Listener", "OnClosed");
    std::vector<int> heard;
    for (const int offset : {10, 20}) {
        relay->Expect({relay, [&heard, offset](int index) { heard.push_back(offset + index); }});
        // The temporary jthread joins at the end of the statement, so the first call is over
        // before the second handler is set. No Step lies between them, which puts both calls in
        // the same frame.
        std::jthread([&] { proxy->Call("OnClosed", {offset / 10}); });
    }
    Step(3);
    // The last handler gets the last argument: 20 + 2 = 22. A relay that kept both calls would add
    // another entry.
    EXPECT_THAT(heard, ElementsAre(22));
}

TEST_P(BridgesTest, ReviewShowsADialogOnlyWhenTheStoreWantsTo)
{
    for (const char* answer : {"Quiet", "RequestFails", "LaunchFails", "Dialog"}) {
        Settings::Set("review", answer);
        InAppReview::Instance().Review();
        Settle();
    }
    // Four reviews were asked for and one alert came, so both failures and the quiet answer show
    // nothing to the player.
    EXPECT_THAT(Take(Happening::Alert), ElementsAre("Review"));
    EXPECT_THAT(LinksAfter("yesButton"), IsEmpty());
}

TEST_P(BridgesTest, StoreVersionIsLookedUpAndSaved)
{
    LoopbackServer server;
    // Contains two traps: a longer key that ends in "Version", and a nested "version" after the
    // right one.
    server.Serve("/lookup", R"({"minimumOsVersion":"9","version":"2.1.0","x":{"version":"7"}})");
    Settings::Set("versionHost", server.Url());
    const RoutineHandle lookUp = RoutineUtils::StartRoutine_z(MyVersionChecker::GetVersion());
    Await([&] { return !lookUp.IsRunning(); });
    EXPECT_EQ(SavedRecord().storeVersion_ios, "2.1.0");
    // A value whose closing quote is missing gives an empty text and not the part that was read.
    EXPECT_EQ(MyVersionChecker::FindVersion(R"({"version":"2.)"), "");
}

} // namespace

} // namespace dewdrop
