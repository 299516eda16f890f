/*
 * Counts leftSec down in a routine that redraws the bar each frame, and raises the controller's
 * onGameOver at the end. ReStartCD refills first, while PauseCd resumes from the time left.
 */
#include "minigames/search/ST_TimeProgress.h"

#include "foundation/tools/FindHelper.h"
#include "minigames/search/SearchThingCtrl.h"
#include "platform/ui/Image.h"

namespace dewdrop {

DEW_REGISTER(ST_TimeProgress)

void ST_TimeProgress::Prepare()
{
    progress = FindHelper::FindChild<Image>(this, "timeProgress");
    handleRTf = FindHelper::FindChild<RectTransform>(this, "handle");
    leftSec = maxSec;
    UpdateProgress();
}

void ST_TimeProgress::ReStartCD()
{
    leftSec = maxSec;
    PauseCd(false);
}

void ST_TimeProgress::PauseCd(bool isPause)
{
    // Also done on resuming, so that two countdowns do not run at once and drain the time twice as
    // fast.
    StopAllRoutines();
    if (!isPause)
        StartRoutine(CD());
}

void ST_TimeProgress::UpdateProgress()
{
    const float fraction = Clamp01(leftSec / maxSec);
    progress->fillAmount = fraction;
    // With 15 of 30 s left and a bar 600 wide, the handle goes to -300.
    handleRTf->SetAnchoredX(-fraction * progress->GetRect().Size().x);
}

Routine ST_TimeProgress::CD()
{
    while (leftSec > 0) {
        co_await NextFrame();
        leftSec -= DeltaTime();
        UpdateProgress();
    }
    GetInParent<SearchThingCtrl>()->onGameOver();
}

} // namespace dewdrop
