#pragma once

#include "Cut.h"

#include <span>

namespace dewdrop {

/// A cut and the corner of its texels on a page.
struct PlacedCut {
    const Cut* cut = nullptr;
    int x = 0, y = 0;
};

/// One texture of an atlas, no larger than what lies on it.
struct AtlasPage {
    std::vector<PlacedCut> cuts;
    int width = 0, height = 0;

    /// The bytes of the page's file.
    std::string Paint() const;
};

/// Adds a sheet to an atlas. A sheet's sprites are seen together, so they share a page when they
/// can: that keeps both the draw calls and the pages in memory few.
void PackSheet(std::span<const Cut> sheet, std::vector<AtlasPage>& pages);

} // namespace dewdrop
