/*
 * Measures and draws SVG text with librsvg and cairo. Both functions parse the document afresh,
 * and `ThrowIfSet` turns the error that the C library leaves behind into an exception.
 */
#include "SvgRaster.h"

#include <librsvg/rsvg.h>

#include <memory>
#include <stdexcept>

namespace dewdrop {

namespace {

template <class T, auto Release>
using Owned = std::unique_ptr<T, decltype([](T* object) { Release(object); })>;

void ThrowIfSet(GError* error)
{
    // The exception copies the message before `owned` frees the error.
    if (const Owned<GError, g_error_free> owned{error})
        throw std::runtime_error(owned->message);
}

auto Parse(const std::string& document)
{
    GError* error = nullptr;
    Owned<RsvgHandle, g_object_unref> handle(rsvg_handle_new_from_data(
        reinterpret_cast<const guint8*>(document.data()), document.size(), &error));
    ThrowIfSet(error);
    return handle;
}

} // namespace

SvgBox MeasureSvg(const std::string& document)
{
    const RsvgRectangle viewport{0, 0, 1, 1};
    RsvgRectangle ink{};
    GError* error = nullptr;
    // Without a layer id the whole document is measured.
    rsvg_handle_get_geometry_for_layer(Parse(document).get(), nullptr, &viewport, &ink, nullptr,
                                       &error);
    ThrowIfSet(error);
    return {ink.x, ink.y, ink.width, ink.height};
}

SvgRaster RasterizeSvg(const std::string& document, int columns, int rows)
{
    SvgRaster raster{columns, rows, std::vector<std::uint32_t>(std::size_t(columns) * rows)};
    // Cairo draws straight into the vector, which therefore must not be resized while the surface
    // lives. Its ARGB32 is a premultiplied word in native byte order, just what `At` returns, and
    // rows of 4-byte texels need no padding: 10 columns take 40 bytes. The zeros it starts with
    // are clear texels.
    const Owned<cairo_surface_t, cairo_surface_destroy> surface(cairo_image_surface_create_for_data(
        reinterpret_cast<unsigned char*>(raster.texels.data()), CAIRO_FORMAT_ARGB32, columns, rows,
        columns * int{sizeof(std::uint32_t)}));
    const Owned<cairo_t, cairo_destroy> cairo(cairo_create(surface.get()));
    const RsvgRectangle viewport{0, 0, double(columns), double(rows)};
    GError* error = nullptr;
    rsvg_handle_render_document(Parse(document).get(), cairo.get(), &viewport, &error);
    ThrowIfSet(error);
    // Cairo may hold drawing back, so the texels are complete only after this.
    cairo_surface_flush(surface.get());
    return raster;
}

} // namespace dewdrop
