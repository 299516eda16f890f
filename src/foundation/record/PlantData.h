#pragma once

#include "foundation/core/GameTypes.h"
#include "foundation/time/DateTime.h"
#include "platform/scene/Event.h"

#include <string>

namespace dewdrop {

DEW_ENUM(PlantFieldStatus, IDLE, PROGRESSING, RIPE)

/// What grows in one field of the backyard, by the wall clock. Every change of status is saved. A
/// plant never has longer to wait than its whole growing time, however the clock is set.
class PlantData {
public:
    // The plant's looks.
    static constexpr int kYoung = 0, kHalfGrown = 1, kRipe = 2;

    /// Works out status and phase from the saved members, once and without any event.
    void Init();
    void DoPlant(FairyFoodType seedType);
    void SetRipe();
    void DoSpeedUp();
    void SetCollected();

    PlantFieldStatus Status() const { return status; }
    int Phase() const { return phase; }
    /// The time left as "hh:mm:ss". Reading it is what moves the plant on to its next phase.
    std::string ProgressValue();
    /// The share of the growing time that is left: 1 at planting, 0 when ripe.
    float Progress() const;

    /// Stays 0: a field is known by its place in the record's list.
    int fieldId = 0;
    FairyFoodType plant = FairyFoodType::none;
    /// When the plant is ripe, as the ticks of a `DateTime`.
    std::int64_t ripeStamp = 0;

    Event<> OnStatusChanged;
    Event<> OnPhaseChanged;

    DEW_RECORD(fieldId, plant, ripeStamp)

private:
    void SetStatus(PlantFieldStatus next);
    void SetPhase(int next);
    /// Brings the ripening time back to no later than the whole growing time from now.
    void KeepWithinGrowingTime();
    TimeSpan TimeLeft() const;
    bool IsPastHalfTime() const;

    PlantFieldStatus status = PlantFieldStatus::IDLE;
    int phase = kYoung;
    float totalTimes = 0;
    bool inited = false;
};

} // namespace dewdrop
