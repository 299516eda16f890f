/*
 * Cuts SVG sheets into sprites, packs the sprites of each top folder onto pages, and writes an
 * index and the pages as outputs of the bakery. Cutting and painting run in parallel; packing runs
 * between them on one thread, in the sorted order of the sources, so the layout does not depend on
 * which sheet was ready first. Atlases and pages point into the loaded sheets, which must stay in
 * place until the last page is painted.
 */
#include "ArtBake.h"

#include "../Bakery.h"
#include "AtlasPage.h"
#include "Sheet.h"

#include <fmt/core.h>

#include <algorithm>
#include <sstream>

namespace dewdrop {

namespace fs = std::filesystem;

namespace {

/// Raise this when the same SVG should bake differently.
constexpr std::uint64_t kArtVersion = 1;

struct CutSheet {
    /// Its resource path: "ui/kit".
    std::string path;
    std::vector<Cut> cuts;
};

struct Atlas {
    std::vector<const CutSheet*> sheets;
    std::vector<AtlasPage> pages;
};

CutSheet LoadSheet(Bakery& bakery, const std::string& source)
{
    CutSheet sheet;
    sheet.path = fs::path(source).lexically_relative("art").replace_extension().generic_string();
    const fs::path file = bakery.Assets() / source;
    // The index separates its fields by spaces.
    if (sheet.path.find(' ') != std::string::npos)
        throw std::runtime_error(file.string() + ": a sheet's path may hold no space");
    const std::string text = ReadWholeFile(file);
    const std::string cache = ".bake/cuts/" + sheet.path + ".cuts";
    const auto cut = [&](const fs::path& output) {
        WriteWholeFile(output, WriteCuts(Sheet(file.string(), text).CutSprites()));
    };
    // Fresh or cached, the cuts are read back from the file, so both ways give the same data. If
    // cutting failed they stay empty, and `BakeArt` passes over the sheet.
    if (bakery.Make(cache, Stamp().Add(kArtVersion).Add(text), cut))
        sheet.cuts = ReadCuts(ReadWholeFile(bakery.Content() / cache));
    return sheet;
}

// "UI/kit" gives "ui", and a path without a slash is its own folder.
std::string TopFolder(const CutSheet& sheet)
{
    std::string folder = sheet.path.substr(0, sheet.path.find('/'));
    std::ranges::transform(folder, folder.begin(), [](unsigned char c) { return std::tolower(c); });
    return folder;
}

std::string IndexOf(const Atlas& atlas)
{
    std::ostringstream index;
    // Keyed by address, so equal ids in two sheets do not clash.
    std::map<const Cut*, std::string> places;
    for (std::size_t number = 0; number < atlas.pages.size(); ++number) {
        const AtlasPage& page = atlas.pages[number];
        index << "page " << page.width << ' ' << page.height << '\n';
        for (const PlacedCut& placed : page.cuts)
            places[placed.cut] = fmt::format("{} {} {}", number, placed.x, placed.y);
    }
    for (const CutSheet* sheet : atlas.sheets) {
        for (const Cut& cut : sheet->cuts)
            index << "sprite " << sheet->path << ' ' << cut.id << ' ' << places[&cut] << cut.shape
                  << '\n';
    }
    return index.str();
}

void BakePage(Bakery& bakery, const std::string& output, const AtlasPage& page)
{
    Stamp stamp;
    stamp.Add(kArtVersion);
    // The columns count because 4 by 2 and 2 by 4 texels of one colour hold the same bytes.
    for (const PlacedCut& placed : page.cuts)
        stamp.Add(placed.x).Add(placed.y).Add(placed.cut->shape.columns).Add(placed.cut->texels);
    bakery.Make(output, stamp, [&](const fs::path& file) { WriteWholeFile(file, page.Paint()); });
}

} // namespace

void BakeArt(Bakery& bakery)
{
    const std::vector<std::string> sources = bakery.Sources("art", ".svg");
    std::vector<CutSheet> sheets(sources.size());
    // Each job fills just its own slot of a vector that no longer grows, so no lock is needed.
    bakery.InParallel(sources.size(),
                      [&](std::size_t i) { sheets[i] = LoadSheet(bakery, sources[i]); });

    std::map<std::string, Atlas> atlases;
    for (const CutSheet& sheet : sheets) {
        if (sheet.cuts.empty())
            continue;
        Atlas& atlas = atlases[TopFolder(sheet)];
        atlas.sheets.push_back(&sheet);
        PackSheet(sheet.cuts, atlas.pages);
    }

    // Gathered over the atlases, so that one parallel run paints them together; the pointers hold
    // because packing is over.
    std::vector<std::pair<std::string, const AtlasPage*>> pages;
    for (const auto& [folder, atlas] : atlases) {
        const std::string index = IndexOf(atlas);
        bakery.Make(fmt::format("art/{}.atlas", folder), Stamp().Add(index),
                    [&](const fs::path& file) { WriteWholeFile(file, index); });
        for (std::size_t number = 0; number < atlas.pages.size(); ++number)
            pages.emplace_back(fmt::format("art/{}.{}.page", folder, number), &atlas.pages[number]);
    }
    bakery.InParallel(pages.size(),
                      [&](std::size_t i) { BakePage(bakery, pages[i].first, *pages[i].second); });
}

} // namespace dewdrop
