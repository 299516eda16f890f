#include "platform/native/desktop/DesktopAds.h"

#include "platform/native/desktop/Answers.h"
#include "platform/native/desktop/SystemVideo.h"

namespace dewdrop {

namespace {

// Plays stands first because ChosenAnswer falls back to the first member.
DEW_ENUM(VideoAnswer, Plays, LoadFails, ShowFails)

bool Is(VideoAnswer answer)
{
    return ChosenAnswer<VideoAnswer>("rewardedVideo") == answer;
}

class PackagedAd final : public RewardedAd {
public:
    bool CanShowAd() const override { return !shown; }

    void Show(Listener listener) override
    {
        // The exchange comes first, so an ad is used up even when the setting makes the show fail.
        if (std::exchange(shown, true) || Is(VideoAnswer::ShowFails))
            return Answer(listener.onFailedToShow);
        // The reward goes out before the close, so a listener already knows about it when onClosed
        // arrives.
        SystemVideo::Show([listener](bool watchedToEnd) {
            if (watchedToEnd)
                Answer(listener.onRewardEarned);
            Answer(listener.onClosed);
        });
    }

private:
    bool shown = false;
};

} // namespace

void DesktopAds::LoadRewarded(std::string_view adUnit, OnLoaded onLoaded)
{
    std::string error;
    if (!started)
        error = "the service has not been started";
    else if (adUnit.empty())
        error = "no ad unit";
    else if (Is(VideoAnswer::LoadFails))
        error = "no video is available";
    Answer([onLoaded = std::move(onLoaded), error] {
        onLoaded(error.empty() ? std::make_shared<PackagedAd>() : nullptr, error);
    });
}

} // namespace dewdrop
