/*
 * Follows one plant from sowing to harvest by the wall clock, working status and phase out from
 * the stored moment of ripeness. Planting, ripening and speeding up go through SetStatus and
 * SetPhase, which raise the events; SetStatus also saves. No timer runs here: a plant whose time
 * is up turns ripe when ProgressValue is next read. Init rebuilds what the record does not hold.
 */
#include "foundation/record/PlantData.h"

#include "foundation/config/ConfigManager.h"
#include "foundation/record/SaveReadInfo.h"

namespace dewdrop {

namespace {

float SecondsToRipen(FairyFoodType plant)
{
    const auto* row = ConfigManager::Instance().FindConfigModel(&PlantConfig::foodType, plant);
    // Without a config row the time is 0, so the plant is ripe at once.
    return row ? static_cast<float>(row->time) : 0;
}

} // namespace

void PlantData::Init()
{
    if (std::exchange(inited, true) || plant == FairyFoodType::none)
        return;
    totalTimes = SecondsToRipen(plant);
    KeepWithinGrowingTime();
    if (TimeLeft() > TimeSpan{}) {
        status = PlantFieldStatus::PROGRESSING;
        phase = IsPastHalfTime() ? kHalfGrown : kYoung;
    } else {
        status = PlantFieldStatus::RIPE;
        phase = kRipe;
    }
}

void PlantData::DoPlant(FairyFoodType seedType)
{
    plant = seedType;
    totalTimes = SecondsToRipen(plant);
    // The saved members are set before SetStatus, whose save then includes them.
    ripeStamp = TimeTool::GetFutureTime(TimeSpan::FromSeconds(totalTimes)).ticks;
    SetPhase(kYoung);
    SetStatus(PlantFieldStatus::PROGRESSING);
}

void PlantData::SetRipe()
{
    SetStatus(PlantFieldStatus::RIPE);
    SetPhase(kRipe);
}

void PlantData::DoSpeedUp()
{
    ripeStamp = DateTime::Now().ticks;
    SetRipe();
}

void PlantData::SetCollected()
{
    plant = FairyFoodType::none;
    ripeStamp = 0;
    SetStatus(PlantFieldStatus::IDLE);
}

std::string PlantData::ProgressValue()
{
    if (status != PlantFieldStatus::PROGRESSING)
        return TimeSpan{}.ClockText();

    KeepWithinGrowingTime();
    const TimeSpan left = std::max(TimeLeft(), TimeSpan{});
    if (left == TimeSpan{})
        SetRipe();
    else if (phase == kYoung && IsPastHalfTime())
        SetPhase(kHalfGrown);
    return left.ClockText();
}

float PlantData::Progress() const
{
    // With 30 of 120 seconds left this gives 0.25; the test avoids a division by zero.
    return totalTimes > 0 ? Clamp01(static_cast<float>(TimeLeft().TotalSeconds()) / totalTimes) : 0;
}

void PlantData::SetStatus(PlantFieldStatus next)
{
    // Setting the same status again neither raises the event nor saves.
    if (std::exchange(status, next) == next)
        return;
    OnStatusChanged();
    SaveReadInfo::Instance().CreateJson();
}

void PlantData::SetPhase(int next)
{
    phase = next;
    OnPhaseChanged();
}

void PlantData::KeepWithinGrowingTime()
{
    // A clock put back, by a hand or by the end of summer time, would otherwise hold the plant back
    // by as much.
    const DateTime latest = TimeTool::GetFutureTime(TimeSpan::FromSeconds(totalTimes));
    // With 60 seconds to grow, a stamp 90 seconds ahead is cut to 60; an earlier one stays.
    ripeStamp = std::min(ripeStamp, latest.ticks);
}

TimeSpan PlantData::TimeLeft() const
{
    const DateTime ripeTime{ripeStamp};
    return ripeTime - DateTime::Now();
}

bool PlantData::IsPastHalfTime() const
{
    return TimeLeft().TotalSeconds() < totalTimes / 2;
}

} // namespace dewdrop
