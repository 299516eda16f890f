/*
 * Follows the ad services from the consent form to the end of a rewarded video, with failures at
 * each stage. Start() brings up consent and then ads, and Show() asks for one video and reports
 * whether it played or an alert came instead. Rewards collect in `results` and finished consent
 * flows in `completions`. What the fake services do is chosen through Settings, which has to
 * happen before the step that reads them.
 */
#include "foundation/audio/AudioManager.h"
#include "platform/audio/AudioSource.h"
#include "services/ServicesTest.h"
#include "services/ads/AdMobInterstitialAds.h"
#include "services/ads/AdMobRewardedAds.h"
#include "services/ads/UMPController.h"
#include "support/LongFile.h"

#include <thread>

namespace dewdrop {

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct AdsTest : ServicesTest {
    void Start()
    {
        // Start() runs again after a relaunch, and each run counts from zero.
        completions = 0;
        // Added before the consent flow begins, so that a flow which ends at once is counted too.
        UMPController::Instance().OnConsentCompleteEvent.Add(AppOwner(), [this] { ++completions; });
        AdMobInterstitialAds::InitAdmobUMP();
        AdMobRewardedAds::Instance().InitRewardAds(1);
        Settle();
    }

    /// False when the player gets the alert in place of a video.
    bool Show()
    {
        // Drops earlier alerts, such as a consent form, so that the check below sees only what
        // this call raises.
        Take(Happening::Alert);
        AdMobRewardedAds::Instance().ShowAds(CallBack<bool>(AppOwner(), [this](bool earned) {
            // The result has to arrive on the thread that built the fixture, for both values of
            // the suite's parameter.
            EXPECT_EQ(std::this_thread::get_id(), mainThread);
            results.push_back(earned);
        }));
        const auto alerts = Take(Happening::Alert);
        if (!alerts.empty()) {
            EXPECT_THAT(alerts, ElementsAre("Connect Error"));
            // The alert is closed here, so a caller can go straight on to the next Show().
            Tap("yesButton");
        }
        Settle();
        return alerts.empty();
    }

    static float MusicVolume() { return AudioManager::Instance().musicAudioSource->Volume(); }

    std::thread::id mainThread = std::this_thread::get_id();
    std::vector<bool> results;
    int completions = 0;
};

// Runs each test twice, with the parameter false and true.
INSTANTIATE_TEST_SUITE_P(FromThread, AdsTest, testing::Bool());

TEST_P(AdsTest, VideoMutesTheGameAndPaysOnlyAtItsEnd)
{
    Start();
    ASSERT_TRUE(Show());
    Wait(5);
    EXPECT_EQ(MusicVolume(), 0);
    // Closed after five seconds, before its end, so the first result is false. The second video is
    // left to run out and earns true.
    Tap("closeBtn");
    Settle();
    EXPECT_EQ(MusicVolume(), 1);

    ASSERT_TRUE(Show());
    Await([&] { return results.size() == 2; });
    EXPECT_THAT(results, ElementsAre(false, true));
    EXPECT_EQ(MusicVolume(), 1);
    EXPECT_FALSE(Player::Find("SystemVideo"));
}

TEST_P(AdsTest, FailedVideoIsNotReplacedUntilAShowFindsThePoolEmpty)
{
    Settings::Set("rewardedVideo", "LoadFails");
    Start();
    // The first load has already failed, so this setting applies to the video that the next Show()
    // causes to load.
    Settings::Set("rewardedVideo", "ShowFails");
    EXPECT_FALSE(Show());
    EXPECT_THAT(results, IsEmpty());
    // That video is there but fails when shown: no alert, a result of false, and the music back
    // on. Nothing is loaded in its place, so the third Show() finds the pool empty again.
    EXPECT_TRUE(Show());
    EXPECT_THAT(results, ElementsAre(false));
    EXPECT_EQ(MusicVolume(), 1);
    EXPECT_FALSE(Show());
}

TEST_P(AdsTest, ConsentIsAskedOnceAndCanBeGivenAndTakenBackLater)
{
    Settings::Set("consent", "Required");
    Start();
    EXPECT_EQ(completions, 0);
    Tap("noButton");
    Settle();
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(UMPController::Instance().PrivacyOptionRequired());
    EXPECT_FALSE(Show());
    // Asked twice because a Show() on an empty pool starts a load. Without consent even that must
    // bring no video.
    EXPECT_FALSE(Show());
    EXPECT_FALSE(AdMobInterstitialAds::isInitMobileAdsSDK());

    UMPController::Instance().ShowPrivacyOptionsForm();
    Tap("yesButton");
    // The result is ignored, as the pool may still be empty right after consent. The next call has
    // to find a video.
    Show();
    EXPECT_TRUE(Show());

    Relaunch();
    Settings::Set("consent", "Required");
    Start();
    // The form is still required, but the stored yes answers it, so no alert comes up.
    EXPECT_THAT(Take(Happening::Alert), IsEmpty());
    EXPECT_TRUE(AdMobInterstitialAds::isInitMobileAdsSDK());
    UMPController::Instance().ShowPrivacyOptionsForm();
    Tap("noButton");
    EXPECT_FALSE(Show());
}

TEST_P(AdsTest, AStoredConsentLongerThanEitherAnswerIsUnreadAndAllowsNothing)
{
    Settings::Set("consent", "Required");
    // The stored text begins with a valid answer and runs on. Reading only its start would wrongly
    // count as consent.
    ASSERT_TRUE(WriteWithTail("consent", "granted"));
    Start();
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(Show());
    EXPECT_FALSE(AdMobInterstitialAds::isInitMobileAdsSDK());
    EXPECT_THAT(Take(Happening::Error), testing::Contains(testing::HasSubstr("consent")));
}

TEST_P(AdsTest, FailedConsentFlowStillCompletesOnceAndStartsNothing)
{
    for (const char* failure : {"UpdateFails", "FormFails"}) {
        Relaunch();
        Settings::Set("consent", failure);
        Start();
        // Start() resets the count, so 1 means once for each failure and not once in all.
        EXPECT_EQ(completions, 1) << failure;
        EXPECT_FALSE(UMPController::Instance().PrivacyOptionRequired()) << failure;
        EXPECT_FALSE(AdMobInterstitialAds::isInitMobileAdsSDK()) << failure;
    }
}

} // namespace

} // namespace dewdrop
