#pragma once

#include "platform/app/Service.h"
#include "platform/scene/Event.h"

#include <deque>

namespace dewdrop {

/// Something that waits for its turn to be downloaded.
class LoadableItem : public Entity {
public:
    virtual void DoLoad() = 0;

    /// Raised when the download has ended, well or badly.
    Event<LoadableItem&> OnLoaded;

protected:
    void LoadedInternal() { OnLoaded(*this); }
};

/// Runs a few downloads at a time; the others wait in their order of arrival.
class DownloadManager : public Entity {
public:
    static constexpr std::size_t MAX_THREADS = 3;

    static DownloadManager& Instance() { return Service<DownloadManager>(); }

    void Add(LoadableItem& item);

private:
    void OnItemLoaded(LoadableItem& item);
    void StartWaitingItems();

    std::vector<Ref<LoadableItem>> loading;
    std::deque<Ref<LoadableItem>> queue;
};

} // namespace dewdrop
