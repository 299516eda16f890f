/*
 * Fills free download places from a queue, both when an item is added and when one ends.
 */
#include "services/promo/data/DownloadManager.h"

namespace dewdrop {

void DownloadManager::Add(LoadableItem& item)
{
    queue.emplace_back(item);
    StartWaitingItems();
}

void DownloadManager::OnItemLoaded(LoadableItem& item)
{
    // An item can be added again later, and would then be registered twice.
    item.OnLoaded.Remove(this, &DownloadManager::OnItemLoaded);
    std::erase(loading, &item);
    StartWaitingItems();
}

void DownloadManager::StartWaitingItems()
{
    while (loading.size() < MAX_THREADS && !queue.empty()) {
        const Ref<LoadableItem> item = queue.front();
        queue.pop_front();
        // Listed and listened to before `DoLoad`, in case the item ends within that call.
        loading.push_back(item);
        item->OnLoaded.Add(this, &DownloadManager::OnItemLoaded);
        item->DoLoad();
    }
}

} // namespace dewdrop
