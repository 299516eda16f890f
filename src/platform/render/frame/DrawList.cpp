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
/// In pixels. No pixel's centre lies in so narrow a strip along the view's edge.
constexpr float kUnseenGap = 0.25f;

Rect Intersection(const Rect& a, const Rect& b)
{
    return {glm::max(a.min, b.min), glm::min(a.max, b.max)};
}

float Area(const Rect& rect)
{
    return rect.Size().x * rect.Size().y;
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
    Rect bounds{quad[0].point, quad[0].point};
    for (const Vertex& corner : quad)
        bounds = bounds.Including(corner.point);
    const Rect seen = Intersection(bounds, visible);
    // Written so that a quad with a NaN in it is dropped as well.
    if (!(seen.min.x < seen.max.x && seen.min.y < seen.max.y))
        return;
    state.texture = texture;
    state.opaque = opaque && !state.water && Area(bounds) >= kLeastUnblendedArea;
    if (state.opaque && state.stencil == StencilUse::None && CoversView(quad, seen))
        DropAllButMasks();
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
}

bool DrawList::CoversView(const Quad& quad, const Rect& seen) const
{
    const bool upright = quad[0].point.y == quad[1].point.y && quad[1].point.x == quad[2].point.x;
    const Vec2 uncovered = (view.Size() - seen.Size()) * PixelsPerUnit();
    return upright && std::max(uncovered.x, uncovered.y) < kUnseenGap;
}

void DrawList::DropAllButMasks()
{
    const auto dropped =
        std::ranges::partition(std::span(batches.data(), batchCount), [](const Batch& batch) {
            return batch.state.stencil == StencilUse::Write;
        });
    for (const Batch& batch : dropped)
        covered.push_back(batch.Use());
    batchCount -= dropped.size();
    drawnArea = 0;
    topBatch = {};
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
