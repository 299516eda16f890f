#pragma once

#include "platform/render/Texture.h"
#include "platform/render/atlas/PageReader.h"

#include <optional>
#include <unordered_map>

namespace dewdrop {

/// How atlas pages came into GL.
struct PageStats {
    /// Every page brought in, and its texels.
    int loads = 0;
    std::size_t bytes = 0;
    /// Those brought in, or finished, in the frame that first drew them: each is a stall.
    int late = 0;
    /// Those that took over the GL storage of one that made way.
    int reused = 0;
};

/// The GL copies of textures: made when first drawn, and dropped with their originals. Atlas pages
/// share a budget of GL storage. One that is not drawn makes way for another, least wanted first,
/// and hands its storage on when that fits, since making and freeing storage costs software GL
/// more than filling it. A page asked for ahead of its use comes in over a few frames, so that none
/// of them stalls; one that is drawn before it is whole is finished then.
class GlTextures {
public:
    GlTextures();
    GlTextures(const GlTextures&) = delete;
    GlTextures& operator=(const GlTextures&) = delete;
    ~GlTextures();

    /// Binds an up-to-date copy; plain white for null. Gives the factor by which the texture's
    /// coordinates are to be scaled, as a page may lie in larger storage.
    Vec2 Bind(Texture* texture);
    /// Brings a page in ahead of its use, if no other has to make way for it.
    void Preload(Texture& page);
    /// Keeps the pages among these, and brings in those that are missing. Done each frame for what
    /// a loading screen hides, this spares the frame in which it lifts.
    void KeepReady(std::span<Texture* const> wanted);
    /// The pages that the next frames are likely to draw, such as those just out of view: they are
    /// brought in at a gentle pace, and others make way for them first.
    void Foresee(std::span<Texture* const> soon);
    /// Whether a page can be drawn without a stall.
    bool IsReady(const Texture& page) const;
    /// Brings the page in ahead of the others asked for, and faster; one that is in is kept as if
    /// drawn.
    void Hurry(Texture& page);
    /// Also takes the next step with the pages asked for.
    void StartFrame();

    const PageStats& Stats() const { return stats; }

private:
    struct Copy {
        std::weak_ptr<Texture> original;
        unsigned name = 0;
        FilterMode filterMode = FilterMode::Bilinear;
        /// Of an atlas page, the size of its GL storage; zero for anything else.
        IVec2 storage{0};
        /// When it was last drawn or hurried, kept ready and foreseen.
        std::int64_t lastFrame = -1;
        std::int64_t lastKept = -1;
        std::int64_t lastForeseen = -1;
        /// Of a page that is not yet whole: what comes next.
        std::shared_ptr<PageReader> reader;
        int level = 0, row = 0;
    };

    struct Storage {
        /// Zero for storage yet to be made.
        unsigned name = 0;
        IVec2 size{0};
    };
    enum class Start { Refused, Reused, Made };
    /// How much a page is wanted, least first. One that is asked for may push out only those
    /// that are wanted less.
    enum class Urgency { None, Foreseen, Kept, Hurried, Drawn };

    struct Ask {
        std::weak_ptr<Texture> page;
        Urgency urgency = Urgency::Foreseen;
    };

    /// Queues a page, unless it is in GL already or on its way; asked for again with more
    /// urgency, it goes ahead of those with less.
    void Queue(Texture& page, Urgency urgency);
    /// Marks the pages among these that are in GL as wanted in this frame, in the field given, and
    /// queues the others.
    void Want(std::span<Texture* const> pages, Urgency urgency, std::int64_t Copy::* lastWanted);
    /// Gives the page GL storage and makes it ready to be filled. Refused when that would push
    /// out a page that is wanted as much.
    Start StartPage(Texture& page, Urgency urgency);
    /// Sends strips of the page's texels until about that many bytes have gone; all for `SIZE_MAX`.
    /// Gives the bytes sent.
    std::size_t UploadStrips(const Texture& page, Copy& copy, std::size_t bytes);
    std::size_t StorageBytes() const;
    Urgency WantOf(const Copy& copy) const;
    /// Room in the budget for storage of that size: the storage of a page that makes way when one
    /// fits, or else room for new storage. None when that would push out a page that is wanted
    /// as much.
    std::optional<Storage> MakeRoomFor(IVec2 size, Urgency urgency);

    std::unordered_map<const Texture*, Copy> copies;
    /// The pages asked for, the most urgent first, until they are whole.
    std::vector<Ask> asked;
    std::vector<std::uint8_t> strip;
    TexturePtr white = Texture::Create(1, 1, kWhite);
    std::int64_t frame = 0;
    PageStats stats;
};

} // namespace dewdrop
