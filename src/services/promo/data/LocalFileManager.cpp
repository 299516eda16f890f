#include "services/promo/data/LocalFileManager.h"

#include "foundation/tools/RoutineUtils.h"
#include "platform/net/Http.h"
#include "platform/net/Sha1.h"
#include "platform/storage/Storage.h"
#include "services/promo/data/IconIndex.h"
#include "services/promo/data/WebIcon.h"

namespace dewdrop {

void LocalFileManager::DoInit()
{
    if (std::exchange(inited, true))
        return;
    for (const auto& [local, remote] : IconIndex::Read(Storage::Read(FILE).value_or(""))) {
        auto entry = std::make_unique<CachedFile>(remote, local);
        if (entry->LoadFromLocal())
            cachedFiles[remote] = std::move(entry);
    }
}

LocalFileManager::CachedFile& LocalFileManager::Get(const std::string& url)
{
    DoInit();
    std::unique_ptr<CachedFile>& entry = cachedFiles[url];
    if (!entry)
        entry = std::make_unique<CachedFile>(url);
    return *entry;
}

void LocalFileManager::WriteIndex() const
{
    std::vector<IconIndex::Record> records;
    for (const auto& [url, entry] : cachedFiles) {
        if (entry->state == IconState::READY)
            records.push_back({entry->local, url});
    }
    Storage::Write(FILE, IconIndex::Write(records));
}

LocalFileManager::CachedFile::CachedFile(std::string remote, std::string local)
    : remote(std::move(remote)), local(std::move(local))
{
}

std::string LocalFileManager::CachedFile::getFileName(std::string_view url)
{
    return Sha1Hex(url);
}

void LocalFileManager::CachedFile::GetIcon(CallBack<Sprite> callback)
{
    if (state == IconState::READY)
        return callback(iconSpr);
    listeners.Add(std::move(callback));
    if (std::exchange(state, IconState::LOADING) == IconState::NOT_START)
        DownloadManager::Instance().Add(*this);
}

bool LocalFileManager::CachedFile::LoadFromLocal()
{
    iconSpr = WebIcon::Decode(Storage::Read(LocalFile()).value_or(""));
    if (iconSpr)
        state = IconState::READY;
    return state == IconState::READY;
}

void LocalFileManager::CachedFile::DoLoad()
{
    local = getFileName(remote);
    RoutineUtils::StartRoutine_z(Download());
}

Routine LocalFileManager::CachedFile::Download()
{
    HttpRequest answer;
    co_await Http::Get(remote, &answer, WebIcon::kLimits);
    iconSpr = WebIcon::Decode(answer.body);
    if (!iconSpr) {
        Log("could not download file {} : {}", remote,
            answer.Succeeded() ? "not a usable picture" : answer.error);
        LoadedInternal();
        co_return;
    }
    state = IconState::READY;
    LoadedInternal();
    std::exchange(listeners, {})(iconSpr);
    if (Storage::Write(LocalFile(), answer.body))
        Instance().WriteIndex();
}

} // namespace dewdrop
