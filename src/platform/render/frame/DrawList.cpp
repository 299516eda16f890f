#include "platform/render/frame/DrawList.h"

#include "platform/render/Screen.h"
#include "platform/render/Texture.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <tuple>

namespace dewdrop {

namespace {

/// In square units. Leaving blending off for anything smaller is not worth a draw call.
constexpr float kLeastUnblendedArea = 0.5f;
/// In pixels. No pixel's centre lies in so narrow a strip along the view's edge, nor between two
/// pieces of a cover.
constexpr float kUnseenGap = 0.25f;
/// Pieces of a cover that wait for their neighbours: enough for the rows of a tiled backdrop.
constexpr std::size_t kMostCoverPieces = 16;

Rect Intersection(const Rect& a, const Rect& b)
{
    return {glm::max(a.min, b.min), glm::min(a.max, b.max)};
}

float Area(const Rect& rect)
{
    return rect.Size().x * rect.Size().y;
}

Rect BoundsOf(const Quad& quad)
{
    Rect bounds{quad[0].point, quad[0].point};
    for (const Vertex& corner : quad)
        bounds = bounds.Including(corner.point);
    return bounds;
}

bool Same(float a, float b, float slack)
{
    return std::abs(a - b) <= slack;
}

/// Whether two ranges end where the other starts, give or take `slack`. Ranges that overlap
/// further may belong to covers of their own, drawn one over the other.
bool Meet(float lowA, float highA, float lowB, float highB, float slack)
{
    return Same(highA, lowB, slack) || Same(highB, lowA, slack);
}

bool Contains(const Rect& outer, const Rect& inner, float slack)
{
    return outer.min.x <= inner.min.x + slack && outer.min.y <= inner.min.y + slack &&
           inner.max.x <= outer.max.x + slack && inner.max.y <= outer.max.y + slack;
}

/// The rectangle that two make together, if they make one.
std::optional<Rect> Joined(const Rect& a, const Rect& b, float slack)
{
    if (Same(a.min.x, b.min.x, slack) && Same(a.max.x, b.max.x, slack) &&
        Meet(a.min.y, a.max.y, b.min.y, b.max.y, slack))
        return Rect{{std::max(a.min.x, b.min.x), std::min(a.min.y, b.min.y)},
                    {std::min(a.max.x, b.max.x), std::max(a.max.y, b.max.y)}};
    if (Same(a.min.y, b.min.y, slack) && Same(a.max.y, b.max.y, slack) &&
        Meet(a.min.x, a.max.x, b.min.x, b.max.x, slack))
        return Rect{{std::min(a.min.x, b.min.x), std::max(a.min.y, b.min.y)},
                    {std::max(a.max.x, b.max.x), std::min(a.max.y, b.max.y)}};
    return std::nullopt;
}

} // namespace

void DrawList::Reset(const Rect& world, const Rect& pixels, Color backgroundColor)
{
    view = world;
    viewport = pixels;
    background = backgroundColor;
    drawnArea = 0;
    batchCount = 0;
    covered.clear();
    coverPieces.clear();
    topBatch = {};
    SetState({});
}

void DrawList::SetState(const DrawState& newState)
{
    state = newState;
    visible = state.clip ? Intersection(view, *state.clip) : view;
}

void DrawList::Add(const Quad& quad, Texture* texture, bool opaque)
{
    const Rect bounds = BoundsOf(quad);
    const Rect seen = Intersection(bounds, visible);
    // Written so that a quad with a NaN in it is dropped as well.
    if (!(seen.min.x < seen.max.x && seen.min.y < seen.max.y))
        return;
    state.texture = texture;
    const bool solid = opaque && !state.water;
    state.opaque = solid && Area(bounds) >= kLeastUnblendedArea;
    const bool upright = solid && state.stencil == StencilUse::None && IsUpright(quad);
    const bool coversView = upright && CoversView(seen);
    if (coversView)
        DropBefore(batchCount);
    drawnArea += Area(seen);

    const Vec2 cellsPerUnit = Vec2(kColumns, kRows) / view.Size();
    const IVec2 lastCell(kColumns - 1, kRows - 1);
    const IVec2 low = glm::min(IVec2((seen.min - view.min) * cellsPerUnit), lastCell);
    const IVec2 high = glm::min(IVec2((seen.max - view.min) * cellsPerUnit), lastCell);
    std::uint16_t earliest = 0;
    for (int row = low.y; row <= high.y; ++row) {
        for (int column = low.x; column <= high.x; ++column)
            earliest = std::max(earliest, topBatch[row][column]);
    }
    const std::size_t chosen = BatchFrom(earliest);
    batches[chosen].quads.push_back(quad);
    for (int row = low.y; row <= high.y; ++row)
        std::fill_n(&topBatch[row][low.x], high.x - low.x + 1, static_cast<std::uint16_t>(chosen));
    // A clip's edge is rounded to whole pixels, so clipped pieces might not meet.
    if (upright && !coversView && !state.clip)
        AddCoverPiece(seen, chosen);
}

bool DrawList::IsUpright(const Quad& quad)
{
    // A quad is a parallelogram, so two upright sides make it a rectangle.
    return quad[0].point.y == quad[1].point.y && quad[1].point.x == quad[2].point.x;
}

bool DrawList::CoversView(const Rect& seen) const
{
    const Vec2 uncovered = (view.Size() - seen.Size()) * PixelsPerUnit();
    return std::max(uncovered.x, uncovered.y) < kUnseenGap;
}

void DrawList::AddCoverPiece(const Rect& seen, std::size_t batch)
{
    const float slack = kUnseenGap / PixelsPerUnit();
    CoverPiece piece{seen, batch};
    while (!coverPieces.empty()) {
        const CoverPiece& last = coverPieces.back();
        // What lies within an earlier piece starts a cover of its own, which may come to hide
        // that piece too; one that takes in an earlier piece hides it.
        if (Contains(last.area, piece.area, slack))
            break;
        if (Contains(piece.area, last.area, slack)) {
            coverPieces.pop_back();
            continue;
        }
        const std::optional<Rect> joined = Joined(last.area, piece.area, slack);
        if (!joined)
            break;
        piece = {*joined, std::min(piece.firstBatch, last.firstBatch)};
        coverPieces.pop_back();
    }
    if (CoversView(Intersection(piece.area, view))) {
        // Every batch before the earliest piece is drawn before all of them, so is hidden; those
        // after may hold what lies on top of one piece.
        piece.firstBatch -= DropBefore(piece.firstBatch);
    }
    if (coverPieces.size() == kMostCoverPieces)
        coverPieces.erase(coverPieces.begin());
    coverPieces.push_back(piece);
}

std::size_t DrawList::DropBefore(std::size_t first)
{
    // Masks keep their order, and the dropped gather behind them.
    std::size_t kept = 0;
    for (std::size_t index = 0; index < first; ++index) {
        Batch& batch = batches[index];
        if (batch.state.stencil == StencilUse::Write) {
            std::swap(batch, batches[kept++]);
            continue;
        }
        covered.push_back(batch.Use());
        for (const Quad& quad : batch.quads)
            drawnArea -= Area(Intersection(BoundsOf(quad), view));
    }
    // A clipped quad added only what its clip let through.
    drawnArea = std::max(drawnArea, 0.f);
    const std::size_t gone = first - kept;
    // What comes after moves down over the dropped batches, which keep their memory past the end.
    std::rotate(batches.begin() + static_cast<std::ptrdiff_t>(first - gone),
                batches.begin() + static_cast<std::ptrdiff_t>(first),
                batches.begin() + static_cast<std::ptrdiff_t>(batchCount));
    batchCount -= gone;
    for (auto& row : topBatch) {
        for (std::uint16_t& cell : row)
            cell = cell >= first ? static_cast<std::uint16_t>(cell - gone) : 0;
    }
    std::erase_if(coverPieces,
                  [first](const CoverPiece& piece) { return piece.firstBatch < first; });
    for (CoverPiece& piece : coverPieces)
        piece.firstBatch -= gone;
    return gone;
}

std::size_t DrawList::BatchFrom(std::size_t earliest)
{
    for (std::size_t index = earliest; index < batchCount; ++index) {
        if (batches[index].state == state)
            return index;
    }
    if (batchCount == batches.size())
        batches.emplace_back();
    batches[batchCount].state = state;
    batches[batchCount].quads.clear();
    return batchCount++;
}

void DrawList::AddTo(DrawStats& stats) const
{
    stats.drawCalls += static_cast<int>(batchCount);
    stats.overdraw += drawnArea / Area(view);
    for (const Batch& batch : Batches())
        stats.quads += static_cast<int>(batch.quads.size());
}

TextureUse Batch::Use() const
{
    // Each quad is a parallelogram; its texture coordinates change along the world's axes by its
    // texel edges over its edges in the world.
    constexpr float kLeastArea = 1e-8f;
    const Vec2 texels(state.texture ? state.texture->Size() : IVec2(1));
    TextureUse use{.texture = state.texture};
    for (const Quad& quad : quads) {
        const Vec2 across = quad[1].point - quad[0].point;
        const Vec2 up = quad[3].point - quad[0].point;
        const float area = across.x * up.y - up.x * across.y;
        if (std::abs(area) < kLeastArea)
            continue;
        const Vec2 alongAcross = (quad[1].uv - quad[0].uv) * texels;
        const Vec2 alongUp = (quad[3].uv - quad[0].uv) * texels;
        const Vec2 perX = (alongAcross * up.y - alongUp * across.y) / area;
        const Vec2 perY = (alongUp * across.x - alongAcross * up.x) / area;
        use.texelsPerUnit = std::min(
            use.texelsPerUnit,
            std::max({std::abs(perX.x), std::abs(perX.y), std::abs(perY.x), std::abs(perY.y)}));
    }
    return use;
}

std::vector<TextureUse> DrawList::Uses() const
{
    std::vector<TextureUse> uses(covered.begin(), covered.end());
    for (const Batch& batch : Batches())
        uses.push_back(batch.Use());
    std::ranges::sort(uses, [](const TextureUse& a, const TextureUse& b) {
        return std::tie(a.texture, a.texelsPerUnit) < std::tie(b.texture, b.texelsPerUnit);
    });
    const auto repeated = std::ranges::unique(uses, {}, &TextureUse::texture);
    uses.erase(repeated.begin(), repeated.end());
    return uses;
}

} // namespace dewdrop
