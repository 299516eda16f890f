#pragma once

#include "platform/render/WaterLook.h"

#include <array>
#include <cstdint>
#include <limits>
#include <optional>
#include <span>
#include <vector>

namespace dewdrop {

class Texture;
struct DrawStats;

/// In the world, with a premultiplied colour.
struct Vertex {
    Vec2 point;
    Vec2 uv;
    std::array<std::uint8_t, 4> color;
};

using Quad = std::array<Vertex, 4>;

enum class StencilUse { None, Write, Inside, Outside };

/// All that the quads of one draw call have in common.
struct DrawState {
    Texture* texture = nullptr;
    bool opaque = false;
    StencilUse stencil = StencilUse::None;
    /// Which masks the stencil must hold.
    int maskSet = 0;
    std::optional<Rect> clip;
    std::optional<WaterLook> water;

    bool operator==(const DrawState&) const = default;
};

/// A texture that a list draws or covers, and how closely: the fewest of its texels that any of
/// its quads puts on a unit of the world, along the axis where they lie closest. Over the pixels
/// a unit, that is how software GL measures it, and never more than GL finds.
struct TextureUse {
    Texture* texture = nullptr;
    float texelsPerUnit = std::numeric_limits<float>::max();
};

struct Batch {
    DrawState state;
    std::vector<Quad> quads;

    TextureUse Use() const;
};

/// What one camera sees, as few draw calls as give the right picture. A quad joins the earliest
/// batch of its kind that lies over everything it overlaps, so a crowd whose members each switch
/// between the same atlas pages costs no more calls than one of them.
class DrawList {
public:
    /// Empties the list for a view of `world` that is shown on `pixels`.
    void Reset(const Rect& world, const Rect& pixels, Color background);

    /// Sets the state of the quads that follow, but for their texture and opacity.
    void SetState(const DrawState& newState);
    /// Drops a quad that cannot be seen, and all that lies under an opaque cover of the whole
    /// view: one quad, or upright ones that fill it between them, such as tiles or two halves.
    void Add(const Quad& quad, Texture* texture, bool opaque);

    const Rect& View() const { return view; }
    const Rect& Viewport() const { return viewport; }
    float PixelsPerUnit() const { return viewport.Size().y / view.Size().y; }
    Color Background() const { return background; }
    /// What the view is cleared to before the list is drawn; clear for none.
    void SetBackground(Color color) { background = color; }
    std::span<const Batch> Batches() const { return {batches.data(), batchCount}; }
    /// The textures of what lies under a cover of the whole view.
    std::span<const TextureUse> Covered() const { return covered; }
    void AddTo(DrawStats& stats) const;
    /// Every texture that the list draws or covers, each once, as closely as it is drawn closest.
    std::vector<TextureUse> Uses() const;

private:
    static constexpr int kColumns = 64;
    static constexpr int kRows = 36;

    /// An opaque upright rectangle that one or more quads fill between them, and the earliest
    /// batch that any of them joined.
    struct CoverPiece {
        Rect area;
        std::size_t firstBatch = 0;
    };

    static bool IsUpright(const Quad& quad);
    bool CoversView(const Rect& seen) const;
    /// Joins the piece to those before it that it completes into a larger rectangle, as the tiles
    /// of a row or the halves of a backdrop do. Once they cover the view, what was drawn before
    /// all of them is dropped.
    void AddCoverPiece(const Rect& seen, std::size_t batch);
    /// Drops the batches before that one, but for masks, and keeps what they drew as covered.
    /// Gives how many went.
    std::size_t DropBefore(std::size_t first);
    /// The first batch from `earliest` on that has the present state; a new one if need be.
    std::size_t BatchFrom(std::size_t earliest);

    Rect view;
    Rect viewport;
    Color background;
    DrawState state;
    /// The view, less what the state's clip hides.
    Rect visible;
    float drawnArea = 0;
    /// Those past `batchCount` are kept for their memory.
    std::vector<Batch> batches;
    std::size_t batchCount = 0;
    std::vector<TextureUse> covered;
    /// The latest first; those that did not join are let go after a few.
    std::vector<CoverPiece> coverPieces;
    /// For each cell of a coarse grid over the view, the last batch that draws in it.
    std::array<std::array<std::uint16_t, kColumns>, kRows> topBatch{};
};

} // namespace dewdrop
