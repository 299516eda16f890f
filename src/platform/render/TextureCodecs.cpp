#include "platform/render/Texture.h"
#include "platform/render/atlas/AtlasFormat.h"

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
#include <climits>
#include <memory>

namespace dewdrop {

namespace {

constexpr std::string_view kJpegSignature = "\xFF\xD8\xFF";

bool IsAcceptableSize(std::uint32_t width, std::uint32_t height, IVec2 largestSize)
{
    return width > 0 && height > 0 && width <= std::uint32_t(largestSize.x) &&
           height <= std::uint32_t(largestSize.y);
}

// What inflating a PNG may cost. libpng inflates whatever follows the image data, and every text
// and colour profile before it, so a small file could otherwise keep it busy for seconds.

constexpr std::string_view kPngSignature = "\x89PNG\r\n\x1a\n";
/// For all the texts and the colour profile together.
constexpr std::size_t kMostPngMetadataBytes = std::size_t{1} << 20;
/// Beyond the image data that the declared size needs.
constexpr std::size_t kPngImageDataSlack = 4096;
constexpr std::size_t kInflateStep = std::size_t{32} * 1024;
constexpr std::size_t kChunkFrameBytes = 12;
constexpr std::size_t kHeaderBytes = 13;

struct PngChunk {
    std::string_view type;
    std::string_view data;
};

std::uint32_t BigEndian(std::string_view bytes)
{
    std::uint32_t value = 0;
    for (const char byte : bytes.substr(0, 4))
        value = value << CHAR_BIT | static_cast<unsigned char>(byte);
    return value;
}

/// The chunks up to the last, or nothing when one of them is cut short: libpng would take the
/// length of such a chunk at its word, and set aside that much memory.
std::vector<PngChunk> ReadPngChunks(std::string_view bytes)
{
    std::vector<PngChunk> chunks;
    bytes.remove_prefix(kPngSignature.size());
    while (chunks.empty() || chunks.back().type != "IEND") {
        const std::size_t length = bytes.size() >= kChunkFrameBytes ? BigEndian(bytes) : 0;
        if (bytes.size() < kChunkFrameBytes || length > bytes.size() - kChunkFrameBytes)
            return {};
        chunks.push_back({bytes.substr(4, 4), bytes.substr(8, length)});
        bytes.remove_prefix(kChunkFrameBytes + length);
    }
    return chunks;
}

/// The bytes of filtered rows that a picture of the header's size and kind is made of. Zero when
/// the header is no PNG's.
std::size_t PngImageDataBytes(std::string_view header)
{
    constexpr std::array<int, 7> kChannels{1, 0, 3, 1, 2, 0, 4};
    // Where each of Adam7's passes starts, and its steps: x, y, step x, step y.
    constexpr std::array<std::array<std::size_t, 4>, 7> kPasses{{{0, 0, 8, 8},
                                                                 {4, 0, 8, 8},
                                                                 {0, 4, 4, 8},
                                                                 {2, 0, 4, 4},
                                                                 {0, 2, 2, 4},
                                                                 {1, 0, 2, 2},
                                                                 {0, 1, 1, 2}}};
    const std::size_t width = BigEndian(header);
    const std::size_t height = BigEndian(header.substr(4));
    const auto depth = static_cast<unsigned char>(header[8]);
    const auto kind = static_cast<unsigned char>(header[9]);
    const std::size_t bitsPerPixel = kind < kChannels.size() ? depth * kChannels[kind] : 0;
    const auto rows = [bitsPerPixel](std::size_t columns, std::size_t count) {
        return columns == 0 ? 0 : count * (1 + (columns * bitsPerPixel + CHAR_BIT - 1) / CHAR_BIT);
    };
    if (header[12] == 0)
        return rows(width, height);
    std::size_t bytes = 0;
    for (const auto& [x, y, stepX, stepY] : kPasses) {
        if (width > x && height > y)
            bytes += rows((width - x + stepX - 1) / stepX, (height - y + stepY - 1) / stepY);
    }
    return bitsPerPixel == 0 ? 0 : bytes;
}

/// Also for a stream that never started, which inflateEnd leaves alone.
constexpr auto kEndInflating = [](z_stream* stream) {
    inflateEnd(stream);
    std::default_delete<z_stream>()(stream);
};
using Inflater = std::unique_ptr<z_stream, decltype(kEndInflating)>;

Inflater StartInflating()
{
    Inflater stream(std::make_unique<z_stream>().release());
    return inflateInit(stream.get()) == Z_OK ? std::move(stream) : nullptr;
}

enum class Inflated { Going, Ended, Refused };

/// Takes the next piece of a zlib stream, and takes what it inflates to from `budget`.
Inflated InflateInto(z_stream& stream, std::string_view piece, std::size_t& budget)
{
    std::array<Bytef, kInflateStep> scratch;
    if (piece.size() > UINT_MAX)
        return Inflated::Refused;
    stream.next_in = reinterpret_cast<const Bytef*>(piece.data());
    stream.avail_in = static_cast<uInt>(piece.size());
    for (;;) {
        stream.next_out = scratch.data();
        stream.avail_out = scratch.size();
        const int result = inflate(&stream, Z_NO_FLUSH);
        const std::size_t made = scratch.size() - stream.avail_out;
        if (made > budget)
            return Inflated::Refused;
        budget -= made;
        if (result == Z_STREAM_END)
            return Inflated::Ended;
        if (result != Z_OK && result != Z_BUF_ERROR)
            return Inflated::Refused;
        if (stream.avail_out != 0)
            return Inflated::Going;
    }
}

/// The compressed part of a text or colour profile chunk, or nothing if it has none.
std::string_view CompressedPart(const PngChunk& chunk)
{
    std::string_view data = chunk.data;
    const auto skipName = [&data] {
        const std::size_t end = data.find('\0');
        data.remove_prefix(end == std::string_view::npos ? data.size() : end + 1);
    };
    skipName();
    if (chunk.type == "zTXt" || chunk.type == "iCCP")
        return data.substr(std::min<std::size_t>(1, data.size()));
    const bool compressed = !data.empty() && data[0] != 0;
    data.remove_prefix(std::min<std::size_t>(2, data.size()));
    skipName();
    skipName();
    return compressed ? data : std::string_view();
}

/// Whether the image data of a PNG inflates to no more than its declared size needs, and its texts
/// and profile to little, and every chunk is whole. What is damaged otherwise is left to libpng.
bool InflatesWithinItsSize(std::string_view bytes, IVec2 largestSize)
{
    const std::vector<PngChunk> chunks = ReadPngChunks(bytes);
    if (chunks.empty() || chunks[0].type != "IHDR" || chunks[0].data.size() != kHeaderBytes)
        return false;
    const std::string_view header = chunks[0].data;
    if (!IsAcceptableSize(BigEndian(header), BigEndian(header.substr(4)), largestSize))
        return false;
    std::size_t imageBudget = PngImageDataBytes(header) + kPngImageDataSlack;
    std::size_t metadataBudget = kMostPngMetadataBytes;
    const Inflater image = StartInflating();
    if (!image)
        return false;
    bool imageEnded = false;
    for (const PngChunk& chunk : chunks) {
        Inflated inflated = Inflated::Going;
        if (chunk.type == "IDAT" && !imageEnded) {
            inflated = InflateInto(*image, chunk.data, imageBudget);
            imageEnded = inflated == Inflated::Ended;
        } else if (chunk.type == "zTXt" || chunk.type == "iTXt" || chunk.type == "iCCP") {
            const std::string_view part = CompressedPart(chunk);
            const Inflater text = StartInflating();
            if (!part.empty() && text)
                inflated = InflateInto(*text, part, metadataBudget);
        }
        if (inflated == Inflated::Refused)
            return false;
    }
    return true;
}

/// Negative, which tells libpng that the bottom row comes first.
int PngStride(const Texture& texture)
{
    return -texture.Width() * kBytesPerTexel;
}

TexturePtr DecodePng(std::string_view bytes, IVec2 largestSize)
{
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    TexturePtr texture;
    if (bytes.starts_with(kPngSignature) && InflatesWithinItsSize(bytes, largestSize) &&
        png_image_begin_read_from_memory(&png, bytes.data(), bytes.size()) &&
        IsAcceptableSize(png.width, png.height, largestSize)) {
        png.format = PNG_FORMAT_RGBA;
        texture = Texture::Create(int(png.width), int(png.height));
        if (!png_image_finish_read(&png, nullptr, texture->Bytes().data(), PngStride(*texture),
                                   nullptr))
            texture = nullptr;
    }
    png_image_free(&png);
    return texture;
}

/// Each scan of a progressive JPEG goes over the whole picture again. Encoders make about ten.
constexpr int kMostJpegScans = 100;

/// libjpeg leaves by a long jump when it fails, so nothing here may need a destructor.
bool ReadJpeg(jpeg_decompress_struct& jpeg, jpeg_progress_mgr& progress, std::string_view bytes,
              IVec2 largestSize, TexturePtr& texture)
{
    std::jmp_buf escape;
    jpeg.client_data = &escape;
    if (setjmp(escape))
        return false;
    jpeg_create_decompress(&jpeg);
    jpeg.progress = &progress;
    jpeg_mem_src(&jpeg, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
    jpeg_read_header(&jpeg, TRUE);
    if (!IsAcceptableSize(jpeg.image_width, jpeg.image_height, largestSize))
        return false;
    jpeg.out_color_space = JCS_EXT_RGBA;
    jpeg_start_decompress(&jpeg);
    texture = Texture::Create(int(jpeg.output_width), int(jpeg.output_height));
    for (int y = texture->Height() - 1; y >= 0; --y) {
        JSAMPROW row = &texture->Bytes()[AtlasLevelBytes(texture->Width(), y, 0)];
        jpeg_read_scanlines(&jpeg, &row, 1);
    }
    return true;
}

TexturePtr DecodeJpeg(std::string_view bytes, IVec2 largestSize)
{
    jpeg_error_mgr errors{};
    jpeg_decompress_struct jpeg{};
    jpeg.err = jpeg_std_error(&errors);
    errors.error_exit = [](j_common_ptr failed) {
        std::longjmp(*static_cast<std::jmp_buf*>(failed->client_data), 1);
    };
    // A warning, which has a negative level, means damage such as a file cut short.
    errors.emit_message = [](j_common_ptr warned, int level) {
        if (level < 0)
            warned->err->error_exit(warned);
    };
    jpeg_progress_mgr progress{};
    progress.progress_monitor = [](j_common_ptr reading) {
        if (reinterpret_cast<j_decompress_ptr>(reading)->input_scan_number > kMostJpegScans)
            reading->err->error_exit(reading);
    };
    TexturePtr texture;
    const bool read = ReadJpeg(jpeg, progress, bytes, largestSize, texture);
    jpeg_destroy_decompress(&jpeg);
    return read ? texture : nullptr;
}

} // namespace

TexturePtr Texture::Decode(std::string_view bytes, int largestSide)
{
    return Decode(bytes, IVec2(largestSide));
}

TexturePtr Texture::Decode(std::string_view bytes, IVec2 largestSize)
{
    largestSize = glm::min(largestSize, IVec2(kLargestSide));
    TexturePtr texture = bytes.starts_with(kJpegSignature) ? DecodeJpeg(bytes, largestSize)
                                                           : DecodePng(bytes, largestSize);
    if (texture)
        texture->filterMode = FilterMode::Trilinear;
    return texture;
}

std::string Texture::EncodePng() const
{
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    png.width = size.x;
    png.height = size.y;
    png.format = PNG_FORMAT_RGBA;
    png.flags = PNG_IMAGE_FLAG_FAST;
    png_alloc_size_t length = PNG_IMAGE_PNG_SIZE_MAX(png);
    std::string file(length, '\0');
    if (bytes.empty() || !png_image_write_to_memory(&png, file.data(), &length, 0, bytes.data(),
                                                    PngStride(*this), nullptr))
        return {};
    return file.substr(0, length);
}

} // namespace dewdrop
