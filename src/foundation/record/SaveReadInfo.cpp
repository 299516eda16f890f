#include "foundation/record/SaveReadInfo.h"

#include "foundation/analytics/MyFlurry.h"
#include "platform/storage/Preferences.h"

namespace dewdrop {

namespace {

constexpr std::string_view kFirstYardFurnitureEvent = "获得室外1个家具的人数";

std::optional<MyDataInfo> Parse(const std::optional<std::string>& text)
{
    const auto json = text ? Json::Parse(*text) : std::nullopt;
    if (!json || !json->IsObject())
        return std::nullopt;

    Reader reader("The saved record");
    MyDataInfo record = MyDataInfo::FromJson(*json, reader);
    for (const std::string& problem : reader.Problems())
        Log("{}", problem);
    return record;
}

} // namespace

MyDataInfo& SaveReadInfo::DataInfo()
{
    if (!dataInfo)
        ReadJson();
    return *dataInfo;
}

void SaveReadInfo::CreateJson()
{
    const std::string text = DataInfo().ToJson().Dump();
    if (SetDamagedTextAside())
        Preferences::Set(kKey, text);
}

void SaveReadInfo::CreateJson(MyDataInfo info)
{
    dataInfo = std::move(info);
    CreateJson();
}

void SaveReadInfo::AppPause(bool paused)
{
    // A tablet ends an app in the background without another word.
    if (paused && dataInfo)
        CreateJson();
}

void SaveReadInfo::Deactivate()
{
    if (dataInfo)
        CreateJson();
}

void SaveReadInfo::ReadJson()
{
    if (!Preferences::Has(kKey))
        return StartFirstRun();

    dataInfo = Parse(Preferences::Get(kKey));
    if (dataInfo)
        return;

    storedTextIsDamaged = true;
    if (auto lastGood = Parse(Preferences::GetBackup(kKey))) {
        ReportError("The saved record cannot be read; going on from the last good save.");
        CreateJson(std::move(*lastGood));
    } else {
        ReportError("The saved record cannot be read and has no backup; starting a new game.");
        StartFirstRun();
    }
}

void SaveReadInfo::StartFirstRun()
{
    CreateJson(MyDataInfo::FirstRun());
    MyFlurry::LogEvent(kFirstYardFurnitureEvent);
    MyFlurry::LogGetEggCount(FairyType::a1, 0);
}

bool SaveReadInfo::SetDamagedTextAside()
{
    storedTextIsDamaged = storedTextIsDamaged && Preferences::Has(kKey);
    if (!storedTextIsDamaged)
        return true;
    const auto place = Preferences::SetAside(kKey);
    if (place)
        ReportError("The unreadable record has been kept as {}.", *place);
    storedTextIsDamaged = !place;
    return place.has_value();
}

} // namespace dewdrop
