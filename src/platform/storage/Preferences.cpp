/*
 * Turns a key into two paths, the text's own and its backup, and hands each to Storage. No reader
 * falls back by itself: a caller that finds the key's own text damaged has to ask for the backup.
 */
#include "platform/storage/Preferences.h"

namespace dewdrop::Preferences {
namespace {

std::string PathOf(std::string_view key)
{
    return "prefs/" + std::string(key);
}

std::string BackupOf(std::string_view key)
{
    return PathOf(key) + ".backup";
}

} // namespace

bool Has(std::string_view key)
{
    return !Inspect(key).IsMissing();
}

Storage::Reading Inspect(std::string_view key)
{
    return Storage::TryRead(PathOf(key), kMostBytes);
}

Storage::Reading InspectBackup(std::string_view key)
{
    return Storage::TryRead(BackupOf(key), kMostBytes);
}

std::optional<std::string> Get(std::string_view key)
{
    return Storage::Read(PathOf(key), kMostBytes);
}

std::optional<std::string> GetBackup(std::string_view key)
{
    return Storage::Read(BackupOf(key), kMostBytes);
}

Storage::Problem Set(std::string_view key, std::string_view text)
{
    if (Storage::Problem problem = Storage::TryWrite(PathOf(key), text); !problem.empty())
        return problem;
    // Reached only once the key's own text is stored. A failure here is returned although that new
    // text is already in place.
    return Storage::TryWrite(BackupOf(key), text);
}

Storage::Kept SetAside(std::string_view key)
{
    return Storage::TrySetAside(PathOf(key));
}

Storage::Kept SetAsideBackup(std::string_view key)
{
    return Storage::TrySetAside(BackupOf(key));
}

} // namespace dewdrop::Preferences
