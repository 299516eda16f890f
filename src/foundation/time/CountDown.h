#pragma once

#include "foundation/time/TimeSpan.h"
#include "platform/scene/Component.h"

namespace dewdrop {

using TimeSpanEvent = Event<TimeSpan>;

/// Counts a time span down in whole seconds of game time. It is a plain member of its user, and
/// goes on while that is hidden.
class CountDown_C final : public Entity {
public:
    /// With `defCleanEvent`, stopping also removes every listener.
    explicit CountDown_C(bool defCleanEvent = false) : defCleanEvent(defCleanEvent) {}

    void StartCD(TimeSpan span);
    void StopCD();
    /// Starts the count if it is idle or paused.
    void AddCD(TimeSpan addTime);
    void PauseCD(bool isPause) { isCounting = !isPause; }
    bool IsCding() const { return isCounting; }
    TimeSpan GetLeftCD() const { return leftTime; }
    void SetLeftCD(TimeSpan timeSpan);
    void CleanAllEvent();

    /// The time left, at the start and after every second.
    TimeSpanEvent onSetTextValue;
    Event<> onCDFin;

private:
    Routine Count();

    TimeSpan leftTime;
    float timer = 0;
    bool isCounting = false;
    bool defCleanEvent;
    RoutineHandle cdCoro;
};

/// Counts days, hours, minutes and seconds down for a display.
class CountDown final : public Component {
public:
    DEW_COMPONENT(Component)

    void GetCountTime(TimeSpan leftTime);

    double leftTotalSeconds = 0;
    int leftDays = 0, leftHours = 0, leftMinutes = 0, leftSeconds = 0;
    Event<> onSetTextValue;
    Event<> onCountDownFinished;

private:
    void ShowLeft(TimeSpan leftTime);
    Routine Display(TimeSpan leftTime);

    RoutineHandle display;
};

} // namespace dewdrop
