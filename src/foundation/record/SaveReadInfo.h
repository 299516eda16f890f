#pragma once

#include "foundation/core/SceneSingleton.h"
#include "foundation/record/MyDataInfo.h"
#include "platform/storage/Storage.h"

#include <optional>

namespace dewdrop {

/// Owns the saved record. Changes to it wait in memory until somebody calls `CreateJson`, the app
/// goes to the background, or the app ends.
///
/// A stored record that is not whole gives way to a whole backup. Only when neither copy is whole
/// does the game go on with what can be read of them, each member from the first copy that holds
/// it whole, and only when neither can be read at all does it start anew. Each damaged copy is
/// kept under a name of its own before the first save; and
/// when one cannot be kept, or a copy is out of reach while no whole one was read, nothing is saved
/// in that run.
class SaveReadInfo final : public SceneSingleton<SaveReadInfo> {
public:
    /// The preference under which the record's text is stored.
    static constexpr std::string_view kKey = "data";

    /// Loads the record on first use.
    MyDataInfo& DataInfo();
    /// Saves the record. A failure is reported, once for as long as it lasts, and leaves the last
    /// good save in place.
    void CreateJson();
    /// Replaces the record and saves it.
    void CreateJson(MyDataInfo info);

    void AppPause(bool paused) override;
    void Deactivate() override;

private:
    void Init() override { object().KeepAcrossScenes(); }
    void ReadJson();
    void StartFirstRun();
    /// A damaged backup beside a whole record is kept too before the next save replaces it.
    void CheckBackup();
    /// Keeps each damaged copy that a save would write over, and says where, as the end of a line.
    /// Saving stops if one cannot be kept.
    std::string KeepDamagedCopies(bool record, bool backup);

    std::optional<MyDataInfo> dataInfo;
    bool isSavingOff = false;
    Storage::Problem saveProblem;
};

/// Short for `SaveReadInfo::Instance().DataInfo()`.
inline MyDataInfo& SavedRecord()
{
    return SaveReadInfo::Instance().DataInfo();
}

} // namespace dewdrop
