#pragma once

#include "platform/core/OrderedMap.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Routine.h"
#include "services/promo/data/DownloadManager.h"
#include "services/promo/data/WebIcon.h"

namespace dewdrop {

/// The promo icons, fetched once and kept in the data folder from run to run. The index lists them
/// from the least recently used to the most, and keeps no more than `kMostIcons`.
class LocalFileManager {
public:
    static constexpr std::string_view FILE = "promos/data.dat";
    static constexpr std::string_view CACHE_DIR = "promos/icons/";
    /// Beyond these, the least recently used leave the index and the folder.
    static constexpr std::size_t kMostIcons = 64;
    /// A kept icon is a download, so it is no larger than one may be.
    static constexpr std::size_t kMostIconBytes = WebIcon::kLimits.bytes;
    /// The index lists no more than `kMostIcons`, each a 40-digit name and an address from a promo
    /// answer, which is no longer than the answer, each after its length.
    static constexpr std::size_t kMostIndexBytes = kMostIcons * (64 + HttpLimits{}.bytes);

    enum class IconState { NOT_START, LOADING, READY };

    /// One icon, `READY` once it has come. While no cell shows it only its file is kept, which is
    /// read again when the icon is next asked for. If its download fails it stays `LOADING`, and
    /// the next run tries again.
    class CachedFile final : public LoadableItem {
    public:
        explicit CachedFile(std::string remote, std::string local = {});

        static std::string getFileName(std::string_view url);

        /// Calls back at once while somebody still shows the icon, and otherwise in a later frame,
        /// once it has been read from the folder or fetched.
        void GetIcon(CallBack<Sprite> callback);
        void DoLoad() override;

        const std::string remote;
        std::string local;
        IconState state = IconState::NOT_START;
        bool stored = false;       ///< Its file is in the folder, and the index lists it.
        std::uint64_t lastUse = 0; ///< Higher for one asked for later.

    private:
        friend class LocalFileManager;

        std::string LocalFile() const { return std::string(CACHE_DIR) + local; }
        Routine Download();
        /// A file that is gone or no picture is dropped, and the icon fetched again.
        Routine ReadFromFolder();
        void Arrive(const Sprite& icon);

        /// Kept only while some cell shows it, since a large icon costs megabytes.
        std::weak_ptr<Texture> iconTexture;
        Event<Sprite> listeners;
    };

    static LocalFileManager& Instance() { return Service<LocalFileManager>(); }

    /// Reads the index, once.
    void DoInit();
    /// The entry for an address, made if there is none.
    CachedFile& Get(const std::string& url);

private:
    void Use(CachedFile& entry);
    /// Takes a new file into the index, dropping the least recently used beyond `kMostIcons`.
    void Store(CachedFile& entry);
    void Forget(CachedFile& entry);
    void DropLeastUsed();
    void WriteIndex() const;
    /// Keeps the order of use, a few seconds later, so that a burst of icons costs one write.
    Routine WriteIndexSoon();

    bool inited = false;
    bool writeDue = false;
    std::uint64_t uses = 0;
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
