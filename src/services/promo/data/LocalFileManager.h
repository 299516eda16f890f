#pragma once

#include "platform/core/OrderedMap.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Routine.h"
#include "services/promo/data/DownloadManager.h"

namespace dewdrop {

/// The promo icons, fetched once and kept in the data folder from run to run.
class LocalFileManager {
public:
    static constexpr std::string_view FILE = "promos/data.dat";
    static constexpr std::string_view CACHE_DIR = "promos/icons/";

    enum class IconState { NOT_START, LOADING, READY };

    /// One icon. If its download fails it stays `LOADING`, and the next run tries again.
    class CachedFile final : public LoadableItem {
    public:
        explicit CachedFile(std::string remote, std::string local = {});

        static std::string getFileName(std::string_view url);

        /// Calls back at once if the icon is here, and otherwise when it arrives.
        void GetIcon(CallBack<Sprite> callback);
        void DoLoad() override;
        /// False when the file is missing or no picture.
        bool LoadFromLocal();

        const std::string remote;
        std::string local;
        IconState state = IconState::NOT_START;

    private:
        std::string LocalFile() const { return std::string(CACHE_DIR) + local; }
        Routine Download();

        Sprite iconSpr;
        Event<Sprite> listeners;
    };

    static LocalFileManager& Instance() { return Service<LocalFileManager>(); }

    /// Reads the index and its icons, once.
    void DoInit();
    /// The entry for an address, made if there is none.
    CachedFile& Get(const std::string& url);

private:
    void WriteIndex() const;

    bool inited = false;
    OrderedMap<std::string, std::unique_ptr<CachedFile>> cachedFiles;
};

namespace VeluFMKUtils {

/// Runs as the app loads.
inline void Init()
{
    LocalFileManager::Instance().DoInit();
}

} // namespace VeluFMKUtils

} // namespace dewdrop
