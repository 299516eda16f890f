/*
 * Turns the groups of an SVG sheet into compressed sprites. The constructor parses the text and
 * checks its references, which also fills the set of ids that `Isolate` later needs to tell what a
 * sprite may draw on. `CutSprites` then takes each named group through `CutSprite`: find its view,
 * draw it alone, crop it and pack its texels. The helpers throw plain messages, and `CutSprites`
 * catches them and adds the sprite's name and its place in the file.
 */
#include "Sheet.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <sstream>

namespace dewdrop {

namespace {

/// A sprite that would not fit on a page is baked at the resolution that does.
constexpr int kLargestCut = kAtlasPageSize - 2 * kAtlasBleed;
// Texels added on each side of a measured box, so that soft edges and the clear margin that
// `InkOf` wants still fall inside the raster.
constexpr int kInkSlack = 2;
constexpr std::uint32_t kOpaque = 255;

/// A range of texels; the ends are exclusive.
struct Crop {
    int left, top, right, bottom;
};

std::uint32_t Alpha(std::uint32_t texel)
{
    return texel >> 24;
}

// The lambda takes an unsigned char because `tolower` is undefined for the negative values that
// bytes above 127 have where char is signed.
std::string Lowered(std::string text)
{
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

// Commas and spaces both separate, so "1,2 3,4" gives 1, 2, 3 and 4. A missing attribute is no
// error and gives nullopt, while one with fewer than four numbers throws.
std::optional<std::array<float, 4>> FourNumbers(pugi::xml_attribute attribute)
{
    if (!attribute)
        return std::nullopt;
    std::string text = attribute.value();
    std::ranges::replace(text, ',', ' ');
    std::istringstream stream(text);
    std::array<float, 4> numbers{};
    if (!(stream >> numbers[0] >> numbers[1] >> numbers[2] >> numbers[3]))
        throw std::runtime_error(fmt::format("{} needs four numbers", attribute.name()));
    return numbers;
}

/// The id in `href="#id"` or in `url(#id)`.
std::string_view ReferredId(std::string_view name, std::string_view value)
{
    // The ending covers both `href` and `xlink:href`. A value that refers to no id yields an empty
    // view, which `CheckReferences` counts on.
    if (name.ends_with("href") && value.starts_with('#'))
        return value.substr(1);
    constexpr std::string_view kUrl = "url(#";
    const std::size_t url = value.find(kUrl);
    if (url == std::string_view::npos)
        return {};
    value.remove_prefix(url + kUrl.size());
    return value.substr(0, value.find(')'));
}

template <class Visitor>
void Walk(pugi::xml_node node, const Visitor& visit)
{
    visit(node);
    for (const pugi::xml_node child : node.children())
        Walk(child, visit);
}

Crop InkOf(const SvgRaster& raster)
{
    // The box starts inside out, so the first inked texel replaces all four sides. `right` is at
    // least 1 once any ink is found, and 0 afterwards means there was none. The bottom needs no
    // `max`, as the rows only go up.
    Crop ink{raster.columns, raster.rows, 0, 0};
    for (int row = 0; row < raster.rows; ++row) {
        for (int column = 0; column < raster.columns; ++column) {
            if (Alpha(raster.At(column, row)) != 0)
                ink = {std::min(ink.left, column), std::min(ink.top, row),
                       std::max(ink.right, column + 1), row + 1};
        }
    }
    if (ink.right == 0)
        throw std::runtime_error("it draws nothing (an empty sprite needs a data-box)");

    // A plain rectangle stays crisp when stretched; any other outline needs a clear texel to fade
    // into when it is turned or scaled.
    if (Alpha(raster.At(ink.left, ink.top)) && Alpha(raster.At(ink.right - 1, ink.top)) &&
        Alpha(raster.At(ink.left, ink.bottom - 1)) &&
        Alpha(raster.At(ink.right - 1, ink.bottom - 1)))
        return ink;
    return {std::max(ink.left - 1, 0), std::max(ink.top - 1, 0),
            std::min(ink.right + 1, raster.columns), std::min(ink.bottom + 1, raster.rows)};
}

Cut CutOut(const SvgRaster& raster, const SvgBox& view, const Crop& crop)
{
    Cut cut;
    AtlasShape& shape = cut.shape;
    const double texelWidth = view.width / raster.columns;
    const double texelHeight = view.height / raster.rows;
    shape.columns = crop.right - crop.left;
    shape.rows = crop.bottom - crop.top;
    shape.left = float(view.x + crop.left * texelWidth);
    // SVG's y points down and the shape's points up, so the lower edge is negated. With a view
    // from y = -10, 20 high and drawn in 40 rows, a texel is 0.5 high; a crop that ends at row 30
    // ends at y = 5, and `bottom` is -5.
    shape.bottom = float(-(view.y + crop.bottom * texelHeight));
    shape.width = float(shape.columns * texelWidth);
    shape.height = float(shape.rows * texelHeight);
    shape.opaque = true;

    std::string rgba(AtlasLevelBytes(shape.columns, shape.rows, 0), '\0');
    char* out = rgba.data();
    // The raster has its top row first and the cut its bottom row, so the rows run backwards. The
    // shifts write red, green, blue, alpha: 0x80402010 becomes the bytes 40 20 10 80. One texel
    // that is not fully opaque clears `opaque` for good.
    for (int row = crop.bottom - 1; row >= crop.top; --row) {
        for (int column = crop.left; column < crop.right; ++column) {
            const std::uint32_t texel = raster.At(column, row);
            shape.opaque &= Alpha(texel) == kOpaque;
            for (const int shift : {16, 8, 0, 24})
                *out++ = char(texel >> shift);
        }
    }
    cut.texels = Compress(rgba);
    return cut;
}

} // namespace

Sheet::Sheet(std::string sheetFile, std::string sheetText)
    : fileName(std::move(sheetFile)), text(std::move(sheetText))
{
    const pugi::xml_parse_result parsed = document.load_buffer(text.data(), text.size());
    if (!parsed)
        Reject(parsed.offset, parsed.description());
    if (!document.child("svg"))
        Reject(0, "there is no <svg> element");
    CheckReferences();
}

void Sheet::Reject(std::ptrdiff_t offset, std::string_view why) const
{
    const auto before = std::string_view(text).substr(0, std::max<std::ptrdiff_t>(offset, 0));
    const auto line = std::ranges::count(before, '\n') + 1;
    const auto column = before.size() - before.rfind('\n');
    throw std::runtime_error(fmt::format("{}:{}:{}: {}", fileName, line, column, why));
}

void Sheet::CheckReferences()
{
    std::set<std::string_view> ids;
    // All ids are gathered before any reference is checked, as a reference may point further down.
    // A node without an id adds the empty string, and the document node is always one; so an
    // attribute that refers to nothing passes the `contains` below.
    Walk(document, [&](pugi::xml_node node) { ids.insert(node.attribute("id").value()); });
    Walk(document, [&](pugi::xml_node node) {
        std::set<std::string_view> names;
        for (const pugi::xml_attribute attribute : node.attributes()) {
            if (!names.insert(attribute.name()).second)
                Reject(node.offset_debug(), fmt::format("{} is given twice", attribute.name()));
            const std::string_view id = ReferredId(attribute.name(), attribute.value());
            if (!ids.contains(id))
                Reject(node.offset_debug(), fmt::format("nothing has the id \"{}\"", id));
            if (!id.empty())
                referredIds.emplace(id);
        }
    });
}

// A group counts as well when something inside it is the target, since `Isolate` copies whole
// siblings; `find_node` looks only at descendants, so the node itself is tested apart.
bool Sheet::IsReferredTo(pugi::xml_node node) const
{
    const auto isTarget = [&](pugi::xml_node candidate) {
        return referredIds.contains(std::string_view(candidate.attribute("id").value()));
    };
    return isTarget(node) || !node.find_node(isTarget).empty();
}

std::vector<Cut> Sheet::CutSprites() const
{
    std::vector<Cut> cuts;
    std::set<std::string> taken;
    for (const pugi::xml_node sprite : document.child("svg").children("g")) {
        const std::string id = sprite.attribute("id").value();
        if (id.empty())
            continue;
        try {
            // `ReadCuts` takes the id up to the first white space, so a space in it would break
            // the record.
            if (id.find_first_of("/ \t") != std::string::npos)
                throw std::runtime_error("its id holds a slash or a space");
            // Ids are compared in lower case: "Tree" and "tree" count as the same sprite.
            if (!taken.insert(Lowered(id)).second)
                throw std::runtime_error("an earlier sprite has the same id");
            cuts.push_back(CutSprite(sprite));
            cuts.back().id = id;
        } catch (const std::runtime_error& error) {
            Reject(sprite.offset_debug(), fmt::format("sprite \"{}\": {}", id, error.what()));
        }
    }
    return cuts;
}

Cut Sheet::CutSprite(pugi::xml_node sprite) const
{
    // A sprite's own scale wins over the one on the <svg> element, and without either a unit is
    // one texel.
    const double sheetScale = sprite.parent().attribute("data-scale").as_double(1);
    double scale = sprite.attribute("data-scale").as_double(sheetScale);
    const auto box = FourNumbers(sprite.attribute("data-box"));
    // The 1 by 1 view matches the viewport that `MeasureSvg` uses, so the bounds come back in the
    // sheet's own units.
    SvgBox view = box ? SvgBox{(*box)[0], (*box)[1], (*box)[2], (*box)[3]}
                      : MeasureSvg(Isolate(sprite, {0, 0, 1, 1}));
    if (scale <= 0 || view.width <= 0 || view.height <= 0)
        throw std::runtime_error("it has no size");
    // The longer side is held to `kLargestCut` less 8 texels. Rounding outwards below adds less
    // than 2 and the slack adds 4, so a measured view still fits.
    scale = std::min(scale, (kLargestCut - 4 * kInkSlack) / std::max(view.width, view.height));
    if (!box) {
        // Moves the view's edges out to whole texels, so that the grid goes through the pivot. At
        // scale 2, x = 1.3 and width 3 give a left of floor(2.6) - 2 = 0 and a right of ceil(8.6)
        // + 2 = 11: a view 5.5 units wide on exactly 11 texels.
        const double left = std::floor(view.x * scale) - kInkSlack;
        const double top = std::floor(view.y * scale) - kInkSlack;
        const double right = std::ceil((view.x + view.width) * scale) + kInkSlack;
        const double bottom = std::ceil((view.y + view.height) * scale) + kInkSlack;
        view = {left / scale, top / scale, (right - left) / scale, (bottom - top) / scale};
    }

    const auto texels = [&](double length) {
        return std::max(1, int(std::lround(length * scale)));
    };
    const SvgRaster raster =
        RasterizeSvg(Isolate(sprite, view), texels(view.width), texels(view.height));
    // A given box is kept whole, clear edges and all, which is also how an empty sprite gets
    // through; only a measured one is cropped to its ink.
    Cut cut = CutOut(raster, view, box ? Crop{0, 0, raster.columns, raster.rows} : InkOf(raster));
    if (const auto border = FourNumbers(sprite.attribute("data-border"))) {
        cut.shape.borderLeft = (*border)[0];
        cut.shape.borderTop = (*border)[1];
        cut.shape.borderRight = (*border)[2];
        cut.shape.borderBottom = (*border)[3];
    }
    return cut;
}

std::string Sheet::Isolate(pugi::xml_node sprite, const SvgBox& view) const
{
    pugi::xml_document single;
    pugi::xml_node svg = single.append_child("svg");
    svg.append_attribute("viewBox") =
        fmt::format("{} {} {} {}", view.x, view.y, view.width, view.height).c_str();
    // Rounding to whole texels can change the proportions a little; "none" stretches the view over
    // the full raster instead of leaving a strip at the edge.
    svg.append_attribute("preserveAspectRatio") = "none";
    svg.append_attribute("width") = "100%";
    svg.append_attribute("height") = "100%";
    // What the sheet sets on its root, such as namespaces or inherited styles, has to hold here
    // too, but must not replace the view and size set above.
    for (const pugi::xml_attribute attribute : sprite.parent().attributes()) {
        if (!svg.attribute(attribute.name()))
            svg.append_copy(attribute);
    }

    // Under <defs> the siblings can be referred to without being drawn themselves. Other sprites
    // are left out unless something refers into them.
    pugi::xml_node definitions = svg.append_child("defs");
    for (const pugi::xml_node sibling : sprite.parent().children()) {
        const bool isGroup = std::string_view(sibling.name()) == "g";
        if (sibling != sprite && (!isGroup || IsReferredTo(sibling)))
            definitions.append_copy(sibling);
    }

    // A leading `translate` only places the sprite on its sheet, and dropping it puts the pivot at
    // the origin: "translate(40 60) scale(2)" leaves " scale(2)". This changes the copy, not the
    // sheet.
    pugi::xml_attribute transform = svg.append_copy(sprite).attribute("transform");
    const std::string placement = transform.value();
    if (placement.starts_with("translate"))
        transform = placement.substr(placement.find(')') + 1).c_str();

    std::ostringstream stream;
    single.save(stream, "", pugi::format_raw);
    return stream.str();
}

} // namespace dewdrop
