/*
 * Plays the ad's video and reports through two callbacks how it ended. `Show` keeps the callbacks
 * and starts the video, and `Tick` counts down and sets `earned` shortly before the end. The
 * give-up and close buttons both lead to `Close`, which reports the outcome and resets the state
 * for the next showing.
 */
#include "services/promo/InsideRewardAd.h"

#include "foundation/analytics/MyFlurry.h"
#include "foundation/panels/GameUI.h"
#include "foundation/tools/FindHelper.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/video/VideoPlayer.h"
#include "services/ads/AdMobRewardedAds.h"
#include "services/promo/map/MyGameAdress.h"

namespace dewdrop {

namespace {

using FindHelper::FindChild;

constexpr float kSkippableAfter = 5;
// Seconds left below which the reward is earned: a 30-second video earns it once its time has
// passed 29, not at its exact end.
constexpr float kEarnedWithin = 1;
constexpr const char* kSkipWord = "/跳过"; // "skip"
constexpr std::string_view kTappedEvent = "内置广告-点击广告";
constexpr std::string_view kClosedEvent = "内置广告-关闭广告";

} // namespace

DEW_REGISTER(InsideRewardAd)

void InsideRewardAd::Init()
{
    Base::Init();
    video = FindChild<VideoPlayer>(panelTf, "video");
    skipBtn = FindChild(panelTf, "skipBtn");
    skipText = FindChild<Text>(skipBtn, "Text");
    skipHintPanel = Find("skipHint_panel");
    finishedPanel = Find("finished_panel");

    skipBtn->Get<Button>()->onClick.Add(this, &InsideRewardAd::Skip);
    FindChild<Button>(skipHintPanel, "continue")->onClick.Add(this, &InsideRewardAd::Continue);
    FindChild<Button>(skipHintPanel, "giveup")->onClick.Add(this, &InsideRewardAd::Close);
    FindChild<Button>(finishedPanel, "closeBtn")->onClick.Add(this, &InsideRewardAd::Close);
    // The playing panel and the finished panel each have a download button. A tap on it neither
    // pauses nor closes the ad.
    for (const Ref<Object>& part : {panelTf, finishedPanel}) {
        FindChild<Button>(part, "downloadBtn")->onClick.Add(this, [this] {
            MyGameAdress::OpenStorePage(itemName);
            MyFlurry::LogEvent(kTappedEvent);
        });
    }
    video->PrepareVideo();
    WriteTexts();
}

void InsideRewardAd::WriteTexts()
{
    const auto write = [](Ref<Object> part, std::string_view name, std::string text) {
        FindChild(part, name)->GetInChildren<Text>()->text = std::move(text);
    };
    write(panelTf, "adHint", "AD");
    write(skipHintPanel, "title", "Watch the full video to get the reward. ");
    write(skipHintPanel, "giveup", "Give up");
    write(skipHintPanel, "continue", "Continue");
    for (const Ref<Object>& part : {panelTf, finishedPanel}) {
        write(part, "gameName", gameName);
        write(part, "gameIntro", gameIntro);
    }
}

void InsideRewardAd::Show(const PanelArgs& args)
{
    Base::Show(args);
    onClosed = args.onAdClosed;
    onRewarded = args.onAdRewarded;
    AdMobRewardedAds::ChangeAudioVolume(0);
    // `Tick` hides the button when a video is earned, so a later showing has to bring it back.
    skipBtn->SetActive(true);
    video->Play();
}

void InsideRewardAd::Tick()
{
    if (earned || !video)
        return;
    const float left = video->Length() - video->Time();
    // The cast drops the fraction: 3.2 seconds into a 30-second video 26.8 are left, and the text
    // is "26s". From 5 seconds on the skip word follows it.
    skipText->text = fmt::format("{}s{}", static_cast<int>(left),
                                 video->Time() < kSkippableAfter ? "" : kSkipWord);
    if (left >= kEarnedWithin)
        return;
    // From here on `Tick` returns at once and `Skip` does nothing, so the finished panel is opened
    // once a showing.
    earned = true;
    finishedPanel->SetActive(true);
    skipBtn->SetActive(false);
}

void InsideRewardAd::Skip()
{
    // The button is visible from the start, so a tap that comes too early has to be turned away
    // here.
    if (earned || video->Time() < kSkippableAfter)
        return;
    skipHintPanel->SetActive(true);
    // The paused video's time stands still, so the reward cannot be earned behind the hint.
    video->Pause();
}

void InsideRewardAd::Continue()
{
    skipHintPanel->SetActive(false);
    video->Play();
}

void InsideRewardAd::Close()
{
    MyFlurry::LogEvent(kClosedEvent);
    skipHintPanel->SetActive(false);
    finishedPanel->SetActive(false);
    video->Stop();
    AdMobRewardedAds::ChangeAudioVolume(1);
    // Cleared here because the next showing must start unearned; the copy keeps the answer for
    // both callbacks.
    const bool wasEarned = std::exchange(earned, false);
    onClosed(wasEarned);
    if (wasEarned)
        onRewarded();
    GameUI::Instance().HideUI(this);
}

} // namespace dewdrop
