/*
 * Loads the player's record on first use and writes it back as JSON text under one preference.
 * Loading judges the stored copy and the backup, then takes the best source it finds. Unless the
 * record itself is whole, the result goes through CreateJson at once, so damaged copies have to be
 * set aside before that. Once isSavingOff is set, the game goes on from memory and nothing more is
 * written.
 */
#include "foundation/record/SaveReadInfo.h"

#include "foundation/analytics/MyFlurry.h"
#include "platform/app/Log.h"
#include "platform/storage/Preferences.h"

#include <fmt/ranges.h>

namespace dewdrop {

namespace {

constexpr std::string_view kFirstYardFurnitureEvent = "获得室外1个家具的人数";
constexpr std::string_view kParserEcho = "; last read";
constexpr std::string_view kRecordPlace = "prefs/data", kBackupPlace = "prefs/data.backup";

/// One stored copy of the record, and what reading it found.
struct StoredCopy {
    // A copy out of reach may still be sound, a damaged one yields no record, and one that is not
    // whole yields a record with problems.
    enum class State { missing, outOfReach, damaged, notWhole, whole };

    State state = State::missing;
    /// What can be read of it, and the JSON object that it was read from.
    std::optional<MyDataInfo> record;
    // Filled only for a copy that is not whole, so that two such copies can be merged.
    std::optional<Json> json;
    /// To follow "The saved record" or "its backup".
    std::string finding = "is missing";

    bool IsThere() const { return state != State::missing; }
    bool IsWhole() const { return state == State::whole; }
};

StoredCopy Judge(std::string_view place, const Storage::Reading& reading)
{
    using enum StoredCopy::State;
    if (reading.IsMissing())
        return {};
    if (!reading.bytes)
        return {reading.isOutOfReach ? outOfReach : damaged,
                {},
                {},
                fmt::format("cannot be read ({})", reading.problem)};
    std::string error;
    auto json = Json::Parse(*reading.bytes, &error);
    // If the echo is not found, find gives npos and the smaller value, the size, leaves the
    // message uncut.
    if (!json) {
        // What was last read may be any bytes at all.
        error.resize(std::min(error.find(kParserEcho), error.size()));
        return {damaged, {}, {}, fmt::format("is not JSON ({})", error)};
    }
    if (!json->IsObject())
        return {damaged, {}, {}, "is not a JSON object"};

    Reader reader{std::string(place)};
    MyDataInfo record = MyDataInfo::FromJson(*json, reader);
    const std::vector<std::string>& problems = reader.Problems();
    if (problems.empty())
        return {whole, std::move(record), {}, "is whole"};
    const std::size_t count = reader.ProblemCount();
    // With a count of 3 the finding names the first problem and ends in ", and 2 more".
    const std::string more = count > 1 ? fmt::format(", and {} more", count - 1) : "";
    return {notWhole, std::move(record), std::move(json),
            fmt::format("is not whole ({}{})", problems.front(), more)};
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
    // DataInfo comes before the test of isSavingOff because the first call loads the record, and
    // loading may switch saving off.
    const std::string text = DataInfo().ToJson().Dump();
    if (isSavingOff)
        return;
    Storage::Problem problem = Preferences::Set(kKey, text);
    if (!problem.empty() && problem != saveProblem)
        ReportError("The game cannot be saved: {}. Each save point tries again without a word.",
                    problem);
    // A good save leaves this empty, so the same failure is reported again if it comes back later.
    saveProblem = std::move(problem);
}

void SaveReadInfo::CreateJson(MyDataInfo info)
{
    // Must be set before CreateJson, which calls DataInfo: while ReadJson is running, an empty
    // dataInfo would start the loading all over again.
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
    // A record that was never loaded has no changes to save, and CreateJson would load it first.
    if (dataInfo)
        CreateJson();
}

void SaveReadInfo::ReadJson()
{
    StoredCopy stored = Judge(kRecordPlace, Preferences::Inspect(kKey));
    if (stored.IsWhole()) {
        dataInfo = std::move(stored.record);
        return CheckBackup();
    }
    StoredCopy backup = Judge(kBackupPlace, Preferences::InspectBackup(kKey));
    // A missing record beside an existing backup is a loss, not a first run, so both must be
    // missing.
    if (!stored.IsThere() && !backup.IsThere())
        return StartFirstRun();

    if (backup.IsWhole()) {
        // Setting the record aside has to come before CreateJson, which writes over it.
        const std::string kept = KeepDamagedCopies(stored.IsThere(), false);
        ReportError("The saved record {}; going on from its backup.{}", stored.finding, kept);
        return CreateJson(std::move(*backup.record));
    }

    using enum StoredCopy::State;
    // Either may be sound, and it would be overwritten by less.
    std::string kept = " Nothing is saved in this run, so that neither copy is overwritten.";
    if (stored.state == outOfReach || backup.state == outOfReach)
        isSavingOff = true;
    else
        kept = KeepDamagedCopies(stored.IsThere(), backup.IsThere());

    const std::string both =
        fmt::format("The saved record {}, and its backup {}", stored.finding, backup.finding);
    // Both hold JSON only when both are readable in part.
    if (stored.json && backup.json) {
        ReportError("{}; going on with what can be read of both, member by member, the record's "
                    "first.{}",
                    both, kept);
        // A fresh reader takes the problems met in merging, since Judge's findings are already in
        // the report.
        Reader alreadySaid;
        const std::array texts{&*stored.json, &*backup.json};
        return CreateJson(MyDataInfo::FromCopies(texts, alreadySaid));
    }
    // At most one copy has a record by now: whole copies and a pair of partly readable ones have
    // returned above. With neither, this picks the backup and the next test fails.
    StoredCopy& best = stored.record ? stored : backup;
    if (best.record) {
        ReportError("{}; going on with what can be read of the {}.{}", both,
                    &best == &stored ? "record" : "backup", kept);
        return CreateJson(std::move(*best.record));
    }
    ReportError("{}; starting a new game.{}", both, kept);
    StartFirstRun();
}

void SaveReadInfo::CheckBackup()
{
    const StoredCopy backup = Judge(kBackupPlace, Preferences::InspectBackup(kKey));
    if (backup.IsThere() && !backup.IsWhole())
        ReportError("The backup of the saved record {}.{}", backup.finding,
                    KeepDamagedCopies(false, true));
}

void SaveReadInfo::StartFirstRun()
{
    CreateJson(MyDataInfo::FirstRun());
    MyFlurry::LogEvent(kFirstYardFurnitureEvent);
    MyFlurry::LogGetEggCount(FairyType::a1, 0);
}

std::string SaveReadInfo::KeepDamagedCopies(bool record, bool backup)
{
    std::vector<std::string> places;
    Storage::Problem problem;
    // Both copies are set aside before the loop body first runs. If both fail, the backup's
    // problem is the one reported.
    for (const Storage::Kept& kept :
         {record ? Preferences::SetAside(kKey) : Storage::Kept(),
          backup ? Preferences::SetAsideBackup(kKey) : Storage::Kept()}) {
        // A copy like one already kept is not kept twice.
        if (kept.path && std::ranges::find(places, *kept.path) == places.end())
            places.push_back(*kept.path);
        else if (!kept.problem.empty())
            problem = kept.problem;
    }

    std::string said;
    if (!places.empty())
        said =
            fmt::format(" The damaged {} kept as {}.",
                        places.size() == 1 ? "copy is" : "copies are", fmt::join(places, " and "));
    if (!problem.empty()) {
        // Set here, before the caller goes on to save, so that the save cannot write over the copy
        // that was not kept.
        isSavingOff = true;
        said += fmt::format(" A damaged copy cannot be kept ({}), so nothing is saved in this run.",
                            problem);
    }
    // Empty when there is nothing to tell, otherwise led by a space, so callers append it as it
    // is.
    return said;
}

} // namespace dewdrop
