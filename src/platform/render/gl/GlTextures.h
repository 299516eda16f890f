#pragma once

#include "platform/render/Texture.h"
#include "platform/render/atlas/AtlasFormat.h"
#include "platform/render/frame/DrawList.h"
#include "platform/render/gl/GlWorker.h"
#include "platform/render/gl/PagePlan.h"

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
    /// Pages bound with fewer of their levels than the quads drawn with them sample, so that a
    /// smaller level stands in, a little blurred.
    int standIns = 0;
    /// Those that took over the GL storage of one that made way.
    int reused = 0;
    /// Those brought in again with more or fewer of their levels, as they came to be drawn larger
    /// or smaller; counted in `loads` too.
    int reformed = 0;
};

/// GL storage for a texture.
struct GlStorage {
    /// Zero for storage yet to be made.
    unsigned name = 0;
    /// No levels for anything but an atlas page, which is not in the budget.
    PagePlan::Shape shape;
};

struct GlPageLoad;

/// The GL copies of textures: made when first drawn, and dropped with their originals. Atlas pages
/// share a budget of GL storage, and `PagePlan` chooses which of them come in and which make way.
/// One that is not drawn makes way for another, least wanted first, and hands its storage on when
/// that fits, since making and freeing storage costs software GL more than filling it. A page asked
/// for ahead of its use is made, unpacked and sent on a worker with a GL context of its own, a step
/// at a time and the most wanted first, so that no frame waits for it; where GL cannot share, it
/// comes in on the main thread over a few frames. One that is drawn before it is whole is finished
/// then; one that is drawn before it was asked for comes in with its smallest level only, which is
/// drawn until the worker has brought the rest, except in a picture that is kept.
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
    static int LevelShowing(float texelsPerPixel) { return PagePlan::LevelShowing(texelsPerPixel); }
    /// How many pixels of art drawn at its own size lie on a pixel of the screen. A page that is
    /// yet to be drawn is taken to be drawn so, as large as its sprites are on it.
    void SetArtPixelsPerPixel(float pixels) { plan.SetArtPixelsPerPixel(pixels); }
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
    /// The page never makes way for another, whatever the budget, and comes in ahead as if
    /// hurried, with its levels down to that one, or to the finest that it is drawn with; for as
    /// long as the page lasts.
    void KeepAlways(Texture& page, int finestLevel = kAtlasLevels - 1);
    /// Also takes the next step with the pages asked for.
    void StartFrame();

    const PageStats& Stats() const { return stats; }
    /// The GL storage that atlas pages hold, which the budget bounds.
    std::size_t PageStorageBytes() const;

private:
    using Urgency = PagePlan::Urgency;
    using Shape = PagePlan::Shape;

    using Storage = GlStorage;

    struct Copy {
        std::weak_ptr<Texture> original;
        FilterMode filterMode = FilterMode::Bilinear;
        /// What is drawn. Of a page, no name until its first load is whole.
        Storage storage;
        int top = 0;
        PagePlan::Marks marks;
        /// Of a page that is coming in, first or again with other levels.
        std::shared_ptr<GlPageLoad> load;
    };

    enum class Start { Refused, Reused, Made };

    /// Frees what the copy holds in GL.
    void Free(const Copy& copy);
    /// Frees storage, on the worker when there is one: after what it was given when the storage is
    /// that of a load, or else as soon as it can.
    void Discard(unsigned name, bool afterItsLoad = false);
    /// Queues a page, unless it is in GL as it should be or on its way.
    void Queue(Texture& page, Urgency urgency) { plan.Queue(page, urgency, IsSettled(page)); }
    /// Whether the page is in GL, whole and with the levels that it should have.
    bool IsSettled(const Texture& page) const;
    /// Marks the pages among these that are in GL as wanted in this frame, in the field given, and
    /// queues the others.
    void Want(std::span<const TextureUse> pages, float pixelsPerUnit, Urgency urgency,
              std::int64_t PagePlan::Marks::* lastWanted);
    /// Gives the page GL storage for the levels that it should have, or for those from `onlyFrom`
    /// down, and starts its load. Refused when that would push out a page that is wanted as much.
    Start StartLoad(Texture& page, Urgency urgency, std::optional<int> onlyFrom = {});
    /// Takes the storage that the plan gives a page: that of one that makes way, or new storage
    /// once those pushed out are freed. Nothing when the plan refuses.
    std::optional<Storage> MakeRoomFor(const Texture& page, Shape wanted, Urgency urgency,
                                       std::size_t freed);
    /// Gives the worker the next step of the page's load, unless it has one.
    void Step(Copy& copy, bool first);
    /// Puts a whole load in the place of what was drawn.
    void Finish(Copy& copy);
    /// Loads on the main thread, at the pace that the frame allows.
    void TakeSteps();
    /// Loads on the worker: those asked for most start first, a few ahead of the others.
    void Dispatch();
    std::size_t StorageBytes() const;

    std::unordered_map<const Texture*, Copy> copies;
    PagePlan plan;
    bool coveredReady = true;
    bool keeping = false;
    /// Null where the host's GL cannot share; pages are then loaded on the main thread.
    std::unique_ptr<GlWorker> worker;
    TexturePtr white = Texture::Create(1, 1, kWhite);
    PageStats stats;
};

} // namespace dewdrop
