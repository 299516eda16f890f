#include "support/HostilePictures.h"

// jpeglib.h counts on these two having been included.
#include <csetjmp>
#include <cstdio>
//
#include <jpeglib.h>
#include <png.h>
// Lets zlib read from memory that it may not change.
#define ZLIB_CONST
#include <zlib.h>

#include <array>

namespace dewdrop::HostilePictures {

namespace {

constexpr std::size_t kBytesPerTexel = 4;
constexpr int kColourTypeRgba = 6;

std::string BigEndian(std::uint32_t value)
{
    return {static_cast<char>(value >> 24), static_cast<char>(value >> 16),
            static_cast<char>(value >> 8), static_cast<char>(value)};
}

std::string Chunk(std::string_view type, std::string_view data)
{
    const std::string typed = std::string(type) + std::string(data);
    const auto check = crc32(0, reinterpret_cast<const Bytef*>(typed.data()), typed.size());
    return BigEndian(static_cast<std::uint32_t>(data.size())) + typed +
           BigEndian(static_cast<std::uint32_t>(check));
}

/// A zlib stream of that many zero bytes.
std::string Zeros(std::size_t count)
{
    z_stream stream{};
    deflateInit(&stream, Z_BEST_COMPRESSION);
    const std::string input(std::size_t{1} << 20, '\0');
    std::array<Bytef, 64 * 1024> output;
    std::string compressed;
    for (std::size_t left = count;;) {
        const std::size_t taken = std::min(left, input.size());
        left -= taken;
        stream.next_in = reinterpret_cast<const Bytef*>(input.data());
        stream.avail_in = static_cast<uInt>(taken);
        const int flush = left == 0 ? Z_FINISH : Z_NO_FLUSH;
        do {
            stream.next_out = output.data();
            stream.avail_out = output.size();
            deflate(&stream, flush);
            compressed.append(reinterpret_cast<const char*>(output.data()),
                              output.size() - stream.avail_out);
        } while (stream.avail_out == 0);
        if (left == 0)
            break;
    }
    deflateEnd(&stream);
    return compressed;
}

std::string Header(int side)
{
    const auto size = static_cast<std::uint32_t>(side);
    return Chunk("IHDR",
                 BigEndian(size) + BigEndian(size) + std::string{8, kColourTypeRgba, 0, 0, 0});
}

std::size_t ImageDataBytes(int side)
{
    const auto rows = static_cast<std::size_t>(side);
    return rows * (1 + rows * kBytesPerTexel);
}

std::string File(int side, const std::vector<std::string>& chunks, std::size_t imageBytes)
{
    std::string file = "\x89PNG\r\n\x1a\n" + Header(side);
    for (const std::string& chunk : chunks)
        file += chunk;
    return file + Chunk("IDAT", Zeros(imageBytes)) + Chunk("IEND", "");
}

constexpr int kJpegSide = 16;
constexpr int kJpegColours = 3;
constexpr int kCoefficients = 64;

std::string Jpeg(const std::vector<jpeg_scan_info>& scans)
{
    jpeg_compress_struct jpeg{};
    jpeg_error_mgr errors{};
    jpeg.err = jpeg_std_error(&errors);
    jpeg_create_compress(&jpeg);
    unsigned char* buffer = nullptr;
    unsigned long length = 0;
    jpeg_mem_dest(&jpeg, &buffer, &length);
    jpeg.image_width = kJpegSide;
    jpeg.image_height = kJpegSide;
    jpeg.input_components = kJpegColours;
    jpeg.in_color_space = JCS_RGB;
    jpeg_set_defaults(&jpeg);
    jpeg_simple_progression(&jpeg);
    if (!scans.empty()) {
        jpeg.scan_info = scans.data();
        jpeg.num_scans = static_cast<int>(scans.size());
    }
    jpeg_start_compress(&jpeg, TRUE);
    std::vector<JSAMPLE> row(std::size_t{kJpegSide} * kJpegColours, 200);
    for (JSAMPROW rows = row.data(); jpeg.next_scanline < jpeg.image_height;)
        jpeg_write_scanlines(&jpeg, &rows, 1);
    jpeg_finish_compress(&jpeg);
    jpeg_destroy_compress(&jpeg);
    std::string file(reinterpret_cast<const char*>(buffer), length);
    std::free(buffer);
    return file;
}

} // namespace

std::string JpegOfManyScans()
{
    std::vector<jpeg_scan_info> scans{{kJpegColours, {0, 1, 2, 0}, 0, 0, 0, 0}};
    for (int colour = 0; colour < kJpegColours; ++colour) {
        for (int coefficient = 1; coefficient < kCoefficients; ++coefficient)
            scans.push_back({1, {colour, 0, 0, 0}, coefficient, coefficient, 0, 0});
    }
    return Jpeg(scans);
}

std::string ProgressiveJpeg()
{
    return Jpeg({});
}

std::string PngBomb(int side, std::size_t extraBytes)
{
    return File(side, {}, ImageDataBytes(side) + extraBytes);
}

std::string PngWithChunks(int side, const std::vector<std::string>& chunks)
{
    return File(side, chunks, ImageDataBytes(side));
}

std::string CompressedText(std::size_t bytes)
{
    return Chunk("zTXt", std::string("Comment\0\0", 9) + Zeros(bytes));
}

std::string InterlacedPng(int side)
{
    std::string file;
    png_struct* writer = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_info* info = png_create_info_struct(writer);
    png_set_write_fn(
        writer, &file,
        [](png_struct* png, png_byte* bytes, std::size_t count) {
            static_cast<std::string*>(png_get_io_ptr(png))
                ->append(reinterpret_cast<const char*>(bytes), count);
        },
        nullptr);
    const auto size = static_cast<png_uint_32>(side);
    png_set_IHDR(writer, info, size, size, 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_ADAM7,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(writer, info);
    const std::vector<png_byte> row(size * kBytesPerTexel);
    for (int pass = png_set_interlace_handling(writer); pass > 0; --pass) {
        for (png_uint_32 y = 0; y < size; ++y)
            png_write_row(writer, row.data());
    }
    png_write_end(writer, info);
    png_destroy_write_struct(&writer, &info);
    return file;
}

} // namespace dewdrop::HostilePictures
