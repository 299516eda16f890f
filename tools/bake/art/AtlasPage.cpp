/*
 * Packs cuts onto pages and paints a page with its smaller levels. `PackSheet` sorts a sheet's
 * cuts by detail and tries to fit each group whole onto a page of that detail, newest page first,
 * before it opens another. `AddWhole` lays a page out anew when it takes more, so positions are
 * settled only after the last sheet, and `Paint` has to come after that. Pages hold pointers to
 * the cuts and do not own them.
 */
#include "AtlasPage.h"

#define STB_RECT_PACK_IMPLEMENTATION
#include <stb/stb_rect_pack.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>

namespace dewdrop {

namespace {

/// Packing is done in cells of one texel of the smallest level, so that no level mixes two sprites.
constexpr int kCell = kAtlasBleed;
constexpr int kPageCells = kAtlasPageSize / kCell;

// Bleed on both sides, rounded up: with `kCell` equal to the bleed, 1 to `kCell` texels take three
// cells and one texel more takes four.
int CellsFor(int texels)
{
    return (texels + 2 * kAtlasBleed + kCell - 1) / kCell;
}

/// Lays out as many of the cuts as fit on one page, and leaves the others in the list.
AtlasPage Fill(std::vector<PlacedCut>& cuts)
{
    std::vector<stbrp_rect> rects(cuts.size());
    for (std::size_t i = 0; i < cuts.size(); ++i) {
        rects[i].w = CellsFor(cuts[i].cut->shape.columns);
        rects[i].h = CellsFor(cuts[i].cut->shape.rows);
    }
    stbrp_context context;
    std::vector<stbrp_node> nodes(kPageCells);
    stbrp_init_target(&context, kPageCells, kPageCells, nodes.data(), kPageCells);
    stbrp_pack_rects(&context, rects.data(), int(rects.size()));

    AtlasPage page;
    std::vector<PlacedCut> left;
    for (std::size_t i = 0; i < cuts.size(); ++i) {
        // The packer hands the rectangles back in the order given, so index i still means the same
        // cut.
        const stbrp_rect& rect = rects[i];
        if (!rect.was_packed) {
            left.push_back(cuts[i]);
            continue;
        }
        page.cuts.push_back(
            {cuts[i].cut, rect.x * kCell + kAtlasBleed, rect.y * kCell + kAtlasBleed});
        page.width = std::max(page.width, (rect.x + rect.w) * kCell);
        page.height = std::max(page.height, (rect.y + rect.h) * kCell);
    }
    cuts = std::move(left);
    return page;
}

/// Texels to a pixel of art, in steps of half an octave.
int DetailOf(const AtlasShape& shape)
{
    if (shape.width <= 0 || shape.columns <= 0)
        return 0;
    // A ratio of 1 gives 0, of 2 gives 2 and of 4 gives 4.
    return static_cast<int>(std::lround(2 * std::log2(shape.columns / shape.width)));
}

bool AddWhole(const std::vector<PlacedCut>& cuts, AtlasPage& page)
{
    std::vector<PlacedCut> together = page.cuts;
    together.insert(together.end(), cuts.begin(), cuts.end());
    int area = 0;
    for (const PlacedCut& placed : together)
        area += CellsFor(placed.cut->shape.columns) * CellsFor(placed.cut->shape.rows);
    if (area > kPageCells * kPageCells)
        return false;
    AtlasPage fuller = Fill(together);
    // `Fill` worked on a copy, so the page is untouched when something was left over.
    if (!together.empty())
        return false;
    fuller.detail = page.detail;
    page = std::move(fuller);
    return true;
}

void PaintWithBleed(const PlacedCut& placed, char* page, int pageWidth)
{
    const int columns = placed.cut->shape.columns;
    const int rows = placed.cut->shape.rows;
    const std::string texels = Decompress(placed.cut->texels, AtlasLevelBytes(columns, rows, 0));
    // The far bleed also fills what rounding up to cells left, so the whole rectangle is painted
    // and nothing outside it.
    const int right = CellsFor(columns) * kCell - kAtlasBleed;
    const int top = CellsFor(rows) * kCell - kAtlasBleed;
    for (int y = -kAtlasBleed; y < top; ++y) {
        // Clamping repeats the edge texels outwards, so that blending at the border of a sprite
        // meets its own colour.
        const char* from = texels.data() + AtlasLevelBytes(columns, std::clamp(y, 0, rows - 1), 0);
        char* to = page + AtlasLevelBytes(pageWidth, placed.y + y, 0);
        for (int x = -kAtlasBleed; x < right; ++x) {
            const std::ptrdiff_t source = std::clamp(x, 0, columns - 1);
            const std::ptrdiff_t target = placed.x + x;
            std::memcpy(to + target * kBytesPerTexel, from + source * kBytesPerTexel,
                        kBytesPerTexel);
        }
    }
}

// Averages two by two texels, so both sides must be even. Adding 2 rounds to the nearest: a sum of
// 6 gives 8 / 4 = 2, a sum of 5 gives 7 / 4 = 1.
void Halve(const unsigned char* from, int width, int height, unsigned char* to)
{
    const int stride = width * kBytesPerTexel;
    // `from` has already passed one row when the loop adds `stride` to skip the row below, which
    // was read with it.
    for (int y = 0; y < height; y += 2, from += stride) {
        for (int x = 0; x < width; x += 2, from += kBytesPerTexel) {
            for (int channel = 0; channel < kBytesPerTexel; ++channel, ++from)
                *to++ = (from[0] + from[kBytesPerTexel] + from[stride] +
                         from[stride + kBytesPerTexel] + 2) /
                        4;
        }
    }
}

} // namespace

std::string AtlasPage::Paint() const
{
    std::string levels(AtlasPageBytes(width, height), '\0');
    for (const PlacedCut& placed : cuts)
        PaintWithBleed(placed, levels.data(), width);
    auto* larger = reinterpret_cast<unsigned char*>(levels.data());
    for (int level = 0; level + 1 < kAtlasLevels; ++level) {
        unsigned char* smaller = larger + AtlasLevelBytes(width, height, level);
        Halve(larger, width >> level, height >> level, smaller);
        larger = smaller;
    }
    return Compress(levels);
}

void PackSheet(std::span<const Cut> sheet, std::vector<AtlasPage>& pages)
{
    std::map<int, std::vector<PlacedCut>> byDetail;
    for (const Cut& cut : sheet)
        byDetail[DetailOf(cut.shape)].push_back({&cut});
    for (auto& [detail, waiting] : byDetail) {
        // Later pages hold this sheet's neighbours, which are the likeliest to be seen with it.
        const auto takesAll = [&](AtlasPage& page) {
            return page.detail == detail && AddWhole(waiting, page);
        };
        // Once a page takes the group, the search ends the loop; `waiting` keeps its entries but
        // is not read again.
        while (!waiting.empty() && std::none_of(pages.rbegin(), pages.rend(), takesAll)) {
            pages.push_back(Fill(waiting));
            pages.back().detail = detail;
        }
    }
}

} // namespace dewdrop
