/*
 * Keeps promo icons in files and hands them out by address. `Get` finds or makes an entry, and its
 * `GetIcon` answers from a texture still in use, else from the folder, else by a download. A kept
 * file that yields no picture is fetched again. The index lists the stored icons from the longest
 * unused to the latest used, so reading it back restores the ranking by which `DropLeastUsed`
 * chooses what goes.
 */
#include "services/promo/data/LocalFileManager.h"

#include "foundation/tools/RoutineUtils.h"
#include "platform/net/Http.h"
#include "platform/net/Sha1.h"
#include "platform/storage/Storage.h"
#include "services/promo/data/IconDecoder.h"
#include "services/promo/data/IconIndex.h"
#include "services/promo/data/WebIcon.h"

namespace dewdrop {

namespace {
// Seconds during which further uses share one write of the index.
constexpr float kIndexWriteDelay = 5;
} // namespace

void LocalFileManager::DoInit()
{
    if (std::exchange(inited, true))
        return;
    for (const auto& [local, remote] :
         IconIndex::Read(Storage::Read(FILE, kMostIndexBytes).value_or(""))) {
        // A name that is not its address's could be another icon's file.
        if (local != CachedFile::getFileName(remote) || cachedFiles.contains(remote))
            continue;
        auto entry = std::make_unique<CachedFile>(remote, local);
        // A listed icon whose file is gone gets no entry, so `Get` later starts it afresh as a
        // download.
        if (!Storage::Exists(entry->LocalFile()))
            continue;
        entry->state = IconState::READY;
        entry->stored = true;
        // The index has the longest unused first, so counting upwards gives the old order again.
        entry->lastUse = ++uses;
        cachedFiles[remote] = std::move(entry);
    }
    if (cachedFiles.size() > kMostIcons) {
        // The index can exceed the limit, since a file that could not be removed stays listed.
        DropLeastUsed();
        WriteIndex();
    }
}

LocalFileManager::CachedFile& LocalFileManager::Get(const std::string& url)
{
    DoInit();
    std::unique_ptr<CachedFile>& entry = cachedFiles[url];
    if (!entry)
        entry = std::make_unique<CachedFile>(url);
    // The entry is allocated on its own, so this reference stays good when the map grows.
    return *entry;
}

void LocalFileManager::Use(CachedFile& entry)
{
    if (entry.lastUse == uses)
        return;
    entry.lastUse = ++uses;
    // Entries without a file are not in the index, so their use needs no write. `writeDue` allows
    // one pending write at a time: ten uses within five seconds start one routine.
    if (entry.stored && !std::exchange(writeDue, true))
        RoutineUtils::StartRoutine_z(WriteIndexSoon());
}

void LocalFileManager::Store(CachedFile& entry)
{
    entry.stored = true;
    DropLeastUsed();
    WriteIndex();
}

void LocalFileManager::Forget(CachedFile& entry)
{
    entry.stored = false;
    Storage::Remove(entry.LocalFile());
    WriteIndex();
}

void LocalFileManager::DropLeastUsed()
{
    std::vector<CachedFile*> dropped;
    for (const auto& [url, entry] : cachedFiles) {
        // One being read from the folder is in use.
        if (entry->stored && entry->state != IconState::LOADING)
            dropped.push_back(entry.get());
    }
    // Counts the entries being read as well, which `dropped` leaves out. With three too many and
    // two candidates, both go and the third waits for a later call.
    const std::size_t kept =
        std::ranges::count_if(cachedFiles, [](const auto& entry) { return entry.second->stored; });
    if (kept <= kMostIcons)
        return;
    std::ranges::sort(dropped, std::less{}, &CachedFile::lastUse);
    dropped.resize(std::min(dropped.size(), kept - kMostIcons));
    for (CachedFile* entry : dropped) {
        // A file that cannot be removed stays listed, and goes at the next chance.
        if (Storage::Remove(entry->LocalFile())) {
            entry->stored = false;
            // The next `GetIcon` then downloads the icon, even if its old texture is still shown
            // somewhere.
            entry->state = IconState::NOT_START;
        }
    }
}

void LocalFileManager::WriteIndex() const
{
    std::vector<const CachedFile*> stored;
    for (const auto& [url, entry] : cachedFiles) {
        if (entry->stored)
            stored.push_back(entry.get());
    }
    std::ranges::sort(stored, std::less{}, &CachedFile::lastUse);
    std::vector<IconIndex::Record> records;
    for (const CachedFile* entry : stored)
        records.push_back({entry->local, entry->remote});
    Storage::Write(FILE, IconIndex::Write(records));
}

Routine LocalFileManager::WriteIndexSoon()
{
    co_await Seconds(kIndexWriteDelay);
    writeDue = false;
    WriteIndex();
}

LocalFileManager::CachedFile::CachedFile(std::string remote, std::string local)
    : remote(std::move(remote)), local(std::move(local))
{
}

std::string LocalFileManager::CachedFile::getFileName(std::string_view url)
{
    // A SHA-1 in hex has 40 digits, the only form of name that `IconIndex::Read` accepts.
    return Sha1Hex(url);
}

void LocalFileManager::CachedFile::GetIcon(CallBack<Sprite> callback)
{
    Instance().Use(*this);
    // The texture is held weakly, so it is found only while something else still uses it.
    if (const TexturePtr shown = iconTexture.lock(); shown && state == IconState::READY)
        return callback(Sprite::FromTexture(shown));
    // Added before the state is checked, so a request made during a load waits for that load's
    // icon and starts no second one.
    listeners.Add(std::move(callback));
    if (std::exchange(state, IconState::LOADING) == IconState::LOADING)
        return;
    if (stored)
        RoutineUtils::StartRoutine_z(ReadFromFolder());
    else
        DownloadManager::Instance().Add(*this);
}

void LocalFileManager::CachedFile::DoLoad()
{
    // `Get` makes an entry from its address alone, so the file name is worked out here, before
    // `Download` writes to it.
    local = getFileName(remote);
    RoutineUtils::StartRoutine_z(Download());
}

Routine LocalFileManager::CachedFile::ReadFromFolder()
{
    Sprite icon;
    if (auto bytes = Storage::Read(LocalFile(), kMostIconBytes))
        co_await IconDecoder::Decode(std::move(*bytes), &icon);
    if (icon) {
        Arrive(icon);
        co_return;
    }
    Log("the kept icon of {} is no picture, and is fetched again", remote);
    // The state stays at LOADING through this, so the listeners already waiting get the downloaded
    // icon.
    Instance().Forget(*this);
    DownloadManager::Instance().Add(*this);
}

Routine LocalFileManager::CachedFile::Download()
{
    HttpRequest answer;
    co_await Http::Get(remote, &answer, WebIcon::kLimits);
    Sprite icon;
    if (answer.Succeeded())
        co_await IconDecoder::Decode(answer.body, &icon);
    // Frees the download place before the outcome is looked at, so a failed icon lets the next
    // item start too.
    LoadedInternal();
    if (!icon) {
        Log("could not download file {} : {}", remote,
            answer.Succeeded() ? "not a usable picture" : answer.error);
        co_return;
    }
    Arrive(icon);
    // The entry counts as stored only once its file is written, so the index does not list a file
    // that failed.
    if (Storage::Write(LocalFile(), answer.body))
        Instance().Store(*this);
}

void LocalFileManager::CachedFile::Arrive(const Sprite& icon)
{
    state = IconState::READY;
    iconTexture = icon.Data().texture;
    // The list is emptied before the callbacks run, and state and texture are already set, so a
    // callback that asks again is answered at once.
    std::exchange(listeners, {})(icon);
}

} // namespace dewdrop
