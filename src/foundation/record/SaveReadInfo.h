#pragma once

#include "foundation/core/SceneSingleton.h"
#include "foundation/record/MyDataInfo.h"

#include <optional>

namespace dewdrop {

/// Owns the saved record. Changes to it wait in memory until somebody calls `CreateJson`, the app
/// goes to the background, or the app ends.
class SaveReadInfo final : public SceneSingleton<SaveReadInfo> {
public:
    /// The preference under which the record's text is stored.
    static constexpr std::string_view kKey = "data";

    /// Loads the record on first use.
    MyDataInfo& DataInfo();
    /// Saves the record. A failure is reported, and leaves the last good save in place.
    void CreateJson();
    /// Replaces the record and saves it.
    void CreateJson(MyDataInfo info);

    void AppPause(bool paused) override;
    void Deactivate() override;

private:
    void Init() override { object().KeepAcrossScenes(); }
    void ReadJson();
    void StartFirstRun();
    /// False while an unreadable text is still where a save would overwrite it.
    bool SetDamagedTextAside();

    std::optional<MyDataInfo> dataInfo;
    bool storedTextIsDamaged = false;
};

/// Short for `SaveReadInfo::Instance().DataInfo()`.
inline MyDataInfo& SavedRecord()
{
    return SaveReadInfo::Instance().DataInfo();
}

} // namespace dewdrop
