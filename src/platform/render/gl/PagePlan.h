#pragma once

#include "platform/render/Texture.h"
#include "platform/render/atlas/AtlasFormat.h"

#include <array>
#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <span>
#include <unordered_map>
#include <vector>

namespace dewdrop {

/// Which atlas pages GL is to hold, with which of their levels, and which of them make way for
/// others, within a budget of storage. `GlTextures` does what it decides; nothing here touches GL.
///
/// What is drawn never makes way, nor what is kept always; after it come what a loading screen
/// covers, what is foreseen, and the rest, the longest undrawn first. A page asked for pushes out
/// only pages wanted less, and takes over the storage of one that makes way when it fits there.
class PagePlan {
public:
    /// About half of the memory that the whole game may take, and a little more than the fullest
    /// room draws in one frame at 1280 x 720.
    static constexpr std::size_t kBudget = std::size_t{200} << 20;

    /// How much a page is wanted, least first. One that is asked for may push out only those
    /// that are wanted less.
    enum class Urgency { None, Foreseen, Kept, Hurried, Drawn };

    /// The size of GL storage for a page.
    struct Shape {
        /// Of its largest level.
        IVec2 size{0};
        int levels = 0;

        /// Of a page, from that level down.
        static Shape Of(const Texture& page, int top);
        std::size_t Bytes() const;
        /// Whether a page of the shape wanted may be filled into storage of this one.
        bool Fits(Shape wanted) const;
    };

    /// When a page that GL holds was last drawn or hurried, kept ready, and foreseen.
    struct Marks {
        std::int64_t drawn = -1;
        std::int64_t kept = -1;
        std::int64_t foreseen = -1;
    };

    /// A page that GL holds, as the choice of what makes way sees it.
    struct Held {
        const Texture* page = nullptr;
        /// What is drawn of it; no levels for storage yet to be filled, or for a texture that is
        /// not an atlas page.
        Shape storage;
        Marks marks;
        /// Whether it is coming in, first or again with other levels.
        bool loading = false;
    };

    /// Where a page that comes in goes: into the storage of the page that makes way for it, or
    /// into new storage, once those pushed out are gone.
    struct Room {
        const Texture* handedOnBy = nullptr;
        std::vector<const Texture*> pushedOut;
    };

    struct Ask {
        std::weak_ptr<Texture> page;
        Urgency urgency = Urgency::Foreseen;
    };

    explicit PagePlan(std::size_t budget = kBudget) : budget(budget) {}

    /// The mipmap level that texels sampled at that scale show, as with `GL_LINEAR_MIPMAP_NEAREST`:
    /// the nearest, or the largest where they are magnified.
    static int LevelShowing(float texelsPerPixel);

    /// Forgets the pages that are gone.
    void NextFrame();
    /// Takes off the queue what is in as it should be, and asks again for what is kept always.
    /// `settled` says whether GL holds a page as it should; `inUse` is all the storage held.
    void Review(std::size_t inUse, const std::function<bool(const Texture&)>& settled);
    std::int64_t Frame() const { return frame; }

    /// How many pixels of art drawn at its own size lie on a pixel of the screen. A page that is
    /// yet to be drawn is taken to be drawn so, as large as its sprites are on it.
    void SetArtPixelsPerPixel(float pixels) { artPixelsPerPixel = pixels; }
    /// That the page is to be drawn with its levels down to that one.
    void Note(Texture& page, int finestLevel);
    /// The page's largest level that it should have in GL: the finest that it was drawn with of
    /// late, or else the last; for one never drawn, what its sprites show at their own size. For
    /// one kept always, its pinned level takes the place of the last and of its sprites'.
    int TopFor(const Texture& page) const;
    /// Whether a page whose copy in GL is whole from level `top` down, with nothing coming in
    /// again, is as it should be; more levels are left be unless the budget is tight.
    bool IsSettled(const Texture& page, std::optional<int> top) const;

    /// The page never makes way, and comes in ahead of others as if hurried, with its levels down
    /// to that one, for as long as it lasts. Finer levels that it is drawn with stay while it is
    /// drawn with them, and after that only until the budget is tight.
    void KeepAlways(Texture& page, int finestLevel);
    bool IsKeptAlways(const Texture& page) const;

    /// Queues a page, unless it is `settled` or on its way; asked for again with more urgency, it
    /// goes ahead of those with less.
    void Queue(Texture& page, Urgency urgency, bool settled);
    /// The pages asked for, the most urgent first. Whoever brings one in takes it off.
    std::vector<Ask>& Asked() { return asked; }
    /// Whether a page might come in ahead of its use, beside all that is held and asked for,
    /// without any page having to make way. `held` says whether GL holds a page.
    bool HasRoomAhead(const Texture& page, std::size_t inUse,
                      const std::function<bool(const Texture&)>& held) const;

    Urgency WantOf(const Texture& page, const Marks& marks, bool loading) const;
    /// Of a page that comes into GL now.
    Marks FirstMarks(Urgency urgency) const;
    /// Room for storage of that shape, the least wanted of `held` making way for it. None when
    /// that would push out a page that is wanted as much. What is drawn, or soon will be, may go
    /// over the budget; what is only foreseen may not. `inUse` is all the storage held, and
    /// `freed` what the page, coming in again, gives up once it is whole.
    std::optional<Room> MakeRoomFor(const Texture& page, Shape wanted, Urgency urgency,
                                    std::size_t inUse, std::size_t freed,
                                    std::span<const Held> held) const;

private:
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

    struct Pin {
        std::weak_ptr<Texture> page;
        int finestLevel = 0;
    };

    std::size_t budget;
    std::int64_t frame = 0;
    float artPixelsPerPixel = 1;
    /// Whether the budget is nearly used up.
    bool tight = false;
    std::unordered_map<const Texture*, Need> needs;
    std::unordered_map<const Texture*, Pin> pins;
    /// Until they are whole.
    std::vector<Ask> asked;
};

} // namespace dewdrop
