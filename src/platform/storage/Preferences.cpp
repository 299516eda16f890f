#include "platform/storage/Preferences.h"

#include "platform/storage/Storage.h"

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
    return Storage::Exists(PathOf(key));
}

std::optional<std::string> Get(std::string_view key)
{
    return Storage::Read(PathOf(key));
}

bool Set(std::string_view key, std::string_view text)
{
    if (!Storage::Write(PathOf(key), text))
        return false;
    Storage::Write(BackupOf(key), text);
    return true;
}

std::optional<std::string> GetBackup(std::string_view key)
{
    return Storage::Read(BackupOf(key));
}

std::optional<std::string> SetAside(std::string_view key)
{
    return Storage::SetAside(PathOf(key));
}

} // namespace dewdrop::Preferences
