/*
 * Finds sprites and sheets by lower-cased path, reading an atlas index when a path under its top
 * folder is first asked for. Each lookup calls `ReadIndexFor` before it searches, as that fills
 * the two maps they share. The pages made here hold a size and a file name but no texels, and the
 * sprites of a page share its texture.
 */
#include "platform/render/atlas/SpriteLibrary.h"

#include "platform/app/Content.h"
#include "platform/app/Log.h"
#include "platform/core/Strings.h"
#include "platform/render/atlas/AtlasFormat.h"

#include <fstream>
#include <limits>

namespace dewdrop {

namespace {

Sprite MakeSprite(std::string id, const TexturePtr& page, IVec2 corner, const AtlasShape& shape)
{
    const Vec2 pageSize = page->Size();
    const Vec2 low(shape.left, shape.bottom);
    // A corner at (512, 0) with 256 by 128 texels on a 2048 page gives a uv from (0.25, 0) to
    // (0.375, 0.0625).
    return Sprite({
        .name = std::move(id),
        .texture = page,
        .uv = {Vec2(corner) / pageSize, Vec2(corner + IVec2(shape.columns, shape.rows)) / pageSize},
        .bounds = {low / kPixelsPerUnit, (low + Vec2(shape.width, shape.height)) / kPixelsPerUnit},
        .border = {shape.borderLeft, shape.borderTop, shape.borderRight, shape.borderBottom},
        .opaque = shape.opaque,
    });
}

} // namespace

Sprite SpriteLibrary::Find(std::string_view path)
{
    const std::string key = ToLower(path);
    ReadIndexFor(key);
    const auto found = sprites.find(key);
    return found == sprites.end() ? Sprite() : found->second;
}

std::vector<Sprite> SpriteLibrary::AllOf(std::string_view sheet)
{
    const std::string key = ToLower(sheet);
    ReadIndexFor(key);
    const auto found = sheets.find(key);
    return found == sheets.end() ? std::vector<Sprite>() : found->second;
}

std::vector<std::string> SpriteLibrary::SheetsIn(std::string_view path)
{
    const std::string key = ToLower(path);
    ReadIndexFor(key);
    std::vector<std::string> paths;
    for (const auto& [sheet, contents] : sheets) {
        // The slash keeps "ui/shopping" out of a search for "ui/shop".
        if (sheet == key || sheet.starts_with(key + '/'))
            paths.push_back(sheet);
    }
    return paths;
}

void SpriteLibrary::ReadIndexFor(std::string_view path)
{
    const std::string folder(path.substr(0, path.find('/')));
    // The folder is marked before its index is looked for, so a missing or damaged one is tried
    // only once.
    if (!foldersRead.insert(folder).second)
        return;
    const auto file = Content::Locate("art/" + folder + ".atlas");
    if (!file)
        return;

    std::ifstream index(*file);
    std::vector<TexturePtr> pages;
    std::string kind;
    for (IVec2 size; index >> kind && kind == "page" && index >> size.x >> size.y;) {
        const auto name = fmt::format("{}.{}.page", folder, pages.size());
        pages.push_back(Texture::ForAtlasPage(size, file->parent_path() / name));
    }
    std::vector<float> leastTexelsPerArtPixel(pages.size(), std::numeric_limits<float>::max());
    const auto finish = [&] {
        // A page without a measured sprite keeps its default ratio of 1.
        for (std::size_t page = 0; page < pages.size(); ++page) {
            if (leastTexelsPerArtPixel[page] != std::numeric_limits<float>::max())
                pages[page]->leastTexelsPerArtPixel = leastTexelsPerArtPixel[page];
        }
    };
    // The page loop has already read the first "sprite" word into `kind`, so the body runs before
    // the next word is read.
    do {
        std::string sheet, id;
        std::size_t page = 0;
        IVec2 corner;
        AtlasShape shape;
        if (!(index >> sheet >> id >> page >> corner.x >> corner.y >> shape) ||
            page >= pages.size()) {
            ReportError("the atlas {} is damaged", file->string());
            // Sprites read before the damage stay in use, so their pages still need their ratios.
            finish();
            return;
        }
        // A width of 0 cannot be divided by. Ratios of 100 / 50 and 30 / 60 leave the page with
        // 0.5.
        if (shape.width > 0)
            leastTexelsPerArtPixel[page] = std::min(
                leastTexelsPerArtPixel[page], static_cast<float>(shape.columns) / shape.width);
        const Sprite sprite = MakeSprite(id, pages[page], corner, shape);
        sprites[ToLower(sheet + '/' + id)] = sprite;
        sheets[ToLower(sheet)].push_back(sprite);
    } while (index >> kind);
    finish();
}

} // namespace dewdrop
