/*
 * Runs two kinds of countdown that step by a second and raise events. CountDown_C adds up frame
 * time in a routine started through RoutineUtils, and its methods steer that routine through the
 * shared `isCounting`, `leftTime` and `timer`. CountDown waits a second at a time in its own
 * routine and keeps the pieces in public fields for listeners to read.
 */
#include "foundation/time/CountDown.h"

#include "foundation/tools/RoutineUtils.h"

namespace dewdrop {

namespace {
constexpr TimeSpan kOneSecond = TimeSpan::FromSeconds(1);
}

void CountDown_C::StartCD(TimeSpan span)
{
    // The old routine has to go first, or two of them would add to the same `timer`.
    if (cdCoro)
        StopCD();
    isCounting = true;
    leftTime = span;
    cdCoro = RoutineUtils::StartRoutine_z(Count());
    onSetTextValue(span);
}

void CountDown_C::StopCD()
{
    isCounting = false;
    timer = 0;
    cdCoro.Stop();
    if (defCleanEvent)
        CleanAllEvent();
    leftTime = {};
}

void CountDown_C::AddCD(TimeSpan addTime)
{
    leftTime = leftTime + addTime;
    if (!isCounting)
        StartCD(leftTime);
}

void CountDown_C::SetLeftCD(TimeSpan timeSpan)
{
    leftTime = timeSpan;
    onSetTextValue(leftTime);
}

void CountDown_C::CleanAllEvent()
{
    onSetTextValue.Clear();
    onCDFin.Clear();
}

Routine CountDown_C::Count()
{
    for (;; co_await NextFrame()) {
        if (!isCounting)
            continue;
        timer += DeltaTime();
        // At most one second comes off per frame: after a frame of 2.5 s, 1.5 stays in `timer` for
        // the frames that follow.
        if (timer >= 1) {
            timer -= 1;
            SetLeftCD(leftTime - kOneSecond);
        }
        if (leftTime <= TimeSpan{}) {
            // This comes before StopCD, which may remove the listeners.
            onCDFin();
            StopCD();
            co_return;
        }
    }
}

DEW_REGISTER(CountDown)

void CountDown::GetCountTime(TimeSpan leftTime)
{
    ShowLeft(leftTime);
    if (leftTotalSeconds <= 0)
        onCountDownFinished();
    display.Stop();
    display = StartRoutine(Display(leftTime));
}

void CountDown::ShowLeft(TimeSpan leftTime)
{
    leftTotalSeconds = leftTime.TotalSeconds();
    leftDays = leftTime.Days();
    leftHours = leftTime.Hours();
    leftMinutes = leftTime.Minutes();
    leftSeconds = leftTime.Seconds();
}

Routine CountDown::Display(TimeSpan leftTime)
{
    onSetTextValue();
    while (leftTotalSeconds > 0) {
        // The fields step before the wait and the event follows it: from 2 s the events show 2, 1
        // and 0.
        leftTime = leftTime - kOneSecond;
        ShowLeft(leftTime);
        co_await Seconds(1);
        onSetTextValue();
    }
    onCountDownFinished();
}

} // namespace dewdrop
