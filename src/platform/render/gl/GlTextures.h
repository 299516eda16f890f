#pragma once

#include "platform/render/Texture.h"
#include "platform/render/atlas/AtlasFormat.h"
#include "platform/render/atlas/PageReader.h"
#include "platform/render/frame/DrawList.h"
#include "platform/render/gl/GlWorker.h"

#include <array>
#include <limits>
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
    /// Those brought in again with more or fewer of their levels, as they came to be drawn larger
    /// or smaller; counted in `loads` too.
    int reformed = 0;
};

/// The GL copies of textures: made when first drawn, and dropped with their originals. Atlas pages
/// share a budget of GL storage. One that is not drawn makes way for another, least wanted first,
/// and hands its storage on when that fits, since making and freeing storage costs software GL
/// more than filling it. A page asked for ahead of its use is made, unpacked and sent on a worker
/// with a GL context of its own, a step at a time and the most wanted first, so that no frame waits
/// for it; where GL cannot share, it comes in on the main thread over a few frames. One that is
/// drawn before it is whole is finished then; one that is drawn before it was asked for comes in
/// with its smallest level only, which is drawn until the worker has brought the rest, except in a
/// picture that is kept.
///
/// A page comes in without those of its largest levels that the screen cannot show: drawn at half
/// its size or less, its largest level is never sampled, and is three quarters of its texels. Drawn
/// larger, it comes in again with more of them, and until that copy is whole the coarser one is
/// drawn; drawn smaller for a while, it comes in again with fewer, to spare the budget.
class GlTextures {
public:
    GlTextures();
    GlTextures(const GlTextures&) = delete;
    GlTextures& operator=(const GlTextures&) = delete;
    ~GlTextures();

    /// Binds an up-to-date copy; plain white for null. Of an atlas page, `finestLevel` is the
    /// largest of its levels that the quads drawn with it sample. Gives the factor by which the
    /// texture's coordinates are to be scaled, as a page may lie in larger storage.
    Vec2 Bind(Texture* texture, int finestLevel = 0);
    /// The mipmap level that texels sampled at that scale show, as with `GL_LINEAR_MIPMAP_NEAREST`:
    /// the nearest, or the largest where they are magnified.
    static int LevelShowing(float texelsPerPixel);
    /// How many pixels of art drawn at its own size lie on a pixel of the screen. A page that is
    /// yet to be drawn is taken to be drawn so, as large as its sprites are on it.
    void SetArtPixelsPerPixel(float pixels) { artPixelsPerPixel = pixels; }
    /// Brings a page in ahead of its use, if no other has to make way for it.
    void Preload(Texture& page);
    /// Keeps the pages among these, and brings in those that are missing, with the levels that
    /// they are drawn with at that many pixels a unit of the world. Done each frame for what a
    /// loading screen hides, this spares the frame in which it lifts.
    void KeepReady(std::span<const TextureUse> wanted, float pixelsPerUnit);
    /// While set, what is drawn is kept, as a picture drawn into a texture is: its pages are drawn
    /// whole, never from a smaller level that stands in for a while.
    void SetKeeping(bool keep) { keeping = keep; }
    /// Whether all that a loading screen hid in the last picture was in GL, as it is drawn.
    bool IsCoveredReady() const { return coveredReady; }
    /// The pages that the next frames are likely to draw, such as those just out of view: they are
    /// brought in at a gentle pace, and others make way for them first.
    void Foresee(std::span<const TextureUse> soon, float pixelsPerUnit);
    /// Whether a page can be drawn without a stall, with its levels down to that one.
    bool IsReady(const Texture& page, int finestLevel = kAtlasLevels - 1) const;
    /// Brings the page in ahead of the others asked for, and faster, with its levels down to that
    /// one; one that is in is kept as if drawn.
    void Hurry(Texture& page, int finestLevel = kAtlasLevels - 1);
    /// Also takes the next step with the pages asked for.
    void StartFrame();

    const PageStats& Stats() const { return stats; }

private:
    struct Storage {
        /// Zero for storage yet to be made.
        unsigned name = 0;
        /// Of its largest level. Zero for anything but an atlas page, which is not in the budget.
        IVec2 size{0};
        int levels = 0;
    };

    /// A page on its way into storage of its own.
    struct Load;

    struct Copy {
        std::weak_ptr<Texture> original;
        FilterMode filterMode = FilterMode::Bilinear;
        /// What is drawn. Of a page, no name until its first load is whole.
        Storage storage;
        int top = 0;
        /// When it was last drawn or hurried, kept ready and foreseen.
        std::int64_t lastFrame = -1;
        std::int64_t lastKept = -1;
        std::int64_t lastForeseen = -1;
        /// Of a page that is coming in, first or again with other levels.
        std::shared_ptr<Load> load;
    };

    /// The frames in which a page was last drawn sampling each of its levels at the finest.
    struct Need {
        std::weak_ptr<Texture> page;
        std::array<std::int64_t, kAtlasLevels> lastFrames = Never();

        static std::array<std::int64_t, kAtlasLevels> Never()
        {
            std::array<std::int64_t, kAtlasLevels> frames{};
            frames.fill(std::numeric_limits<std::int64_t>::min());
            return frames;
        }
    };
    enum class Start { Refused, Reused, Made };
    /// How much a page is wanted, least first. One that is asked for may push out only those
    /// that are wanted less.
    enum class Urgency { None, Foreseen, Kept, Hurried, Drawn };

    struct Ask {
        std::weak_ptr<Texture> page;
        Urgency urgency = Urgency::Foreseen;
    };

    /// Frees what the copy holds in GL.
    void Free(const Copy& copy);
    /// Frees storage, on the worker when there is one: after what it was given when the storage is
    /// that of a load, or else as soon as it can.
    void Discard(unsigned name, bool afterItsLoad = false);
    /// Queues a page, unless it is in GL as it should be or on its way; asked for again with more
    /// urgency, it goes ahead of those with less.
    void Queue(Texture& page, Urgency urgency);
    /// That the page is to be drawn with its levels down to that one.
    void Note(Texture& page, int finestLevel);
    /// The page's largest level that it should have in GL: the finest that it was drawn with of
    /// late, or else the last; for one never drawn, what its sprites show at their own size.
    int TopFor(const Texture& page) const;
    /// Whether the page is in GL, whole and with the levels that it should have; more are left be
    /// unless the budget is tight.
    bool IsSettled(const Texture& page) const;
    /// Marks the pages among these that are in GL as wanted in this frame, in the field given, and
    /// queues the others.
    void Want(std::span<const TextureUse> pages, float pixelsPerUnit, Urgency urgency,
              std::int64_t Copy::* lastWanted);
    /// Gives the page GL storage for the levels that it should have, or for those from `onlyFrom`
    /// down, and starts its load. Refused when that would push out a page that is wanted as much.
    Start StartLoad(Texture& page, Urgency urgency, std::optional<int> onlyFrom = {});
    /// Gives the worker the next step of the page's load, unless it has one.
    void Step(Copy& copy, bool first);
    /// Puts a whole load in the place of what was drawn.
    void Finish(Copy& copy);
    /// Loads on the main thread, at the pace that the frame allows.
    void TakeSteps();
    /// Loads on the worker: those asked for most start first, a few ahead of the others.
    void Dispatch();
    std::size_t StorageBytes() const;
    Urgency WantOf(const Copy& copy) const;
    /// Room in the budget for storage of that size: the storage of a page that makes way when one
    /// fits, or else room for new storage. None when that would push out a page that is wanted
    /// as much.
    /// `freed` is what a page that is coming in again gives up once it is whole.
    std::optional<Storage> MakeRoomFor(const Texture& page, Storage wanted, Urgency urgency,
                                       std::size_t freed);

    std::unordered_map<const Texture*, Copy> copies;
    std::unordered_map<const Texture*, Need> needs;
    float artPixelsPerPixel = 1;
    /// Whether the budget is nearly used up.
    bool tight = false;
    bool coveredReady = true;
    bool keeping = false;
    /// The pages asked for, the most urgent first, until they are whole.
    std::vector<Ask> asked;
    /// Null where the host's GL cannot share; pages are then loaded on the main thread.
    std::unique_ptr<GlWorker> worker;
    TexturePtr white = Texture::Create(1, 1, kWhite);
    std::int64_t frame = 0;
    PageStats stats;
};

} // namespace dewdrop
