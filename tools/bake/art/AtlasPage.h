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
    /// How finely its sprites are drawn, in steps of half an octave of texels to a pixel of art:
    /// the same for all of them, so that the levels that a screen leaves unseen are unseen on all
    /// of the page.
    int detail = 0;

    /// The bytes of the page's file.
    std::string Paint() const;
};

/// Adds a sheet to an atlas. A sheet's sprites are seen together, so they share a page when they
/// can: that keeps both the draw calls and the pages in memory few. But a page holds sprites of
/// one detail, and a sheet's finer ones lie on a page of their own.
void PackSheet(std::span<const Cut> sheet, std::vector<AtlasPage>& pages);

} // namespace dewdrop
