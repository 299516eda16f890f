#include "platform/render/Texture.h"
#include "platform/render/atlas/AtlasFormat.h"

// jpeglib.h counts on these two having been included.
#include <csetjmp>
#include <cstdio>
//
#include <jpeglib.h>
#include <png.h>

namespace dewdrop {

namespace {

constexpr std::string_view kJpegSignature = "\xFF\xD8\xFF";

bool IsAcceptableSize(std::uint32_t width, std::uint32_t height, std::uint32_t largestSide)
{
    return width > 0 && height > 0 && std::max(width, height) <= largestSide;
}

/// Negative, which tells libpng that the bottom row comes first.
int PngStride(const Texture& texture)
{
    return -texture.Width() * kBytesPerTexel;
}

TexturePtr DecodePng(std::string_view bytes, int largestSide)
{
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    TexturePtr texture;
    if (png_image_begin_read_from_memory(&png, bytes.data(), bytes.size()) &&
        IsAcceptableSize(png.width, png.height, largestSide)) {
        png.format = PNG_FORMAT_RGBA;
        texture = Texture::Create(int(png.width), int(png.height));
        if (!png_image_finish_read(&png, nullptr, texture->Bytes().data(), PngStride(*texture),
                                   nullptr))
            texture = nullptr;
    }
    png_image_free(&png);
    return texture;
}

/// libjpeg leaves by a long jump when it fails, so nothing here may need a destructor.
bool ReadJpeg(jpeg_decompress_struct& jpeg, std::string_view bytes, int largestSide,
              TexturePtr& texture)
{
    std::jmp_buf escape;
    jpeg.client_data = &escape;
    if (setjmp(escape))
        return false;
    jpeg_create_decompress(&jpeg);
    jpeg_mem_src(&jpeg, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
    jpeg_read_header(&jpeg, TRUE);
    if (!IsAcceptableSize(jpeg.image_width, jpeg.image_height, largestSide))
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

TexturePtr DecodeJpeg(std::string_view bytes, int largestSide)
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
    TexturePtr texture;
    const bool read = ReadJpeg(jpeg, bytes, largestSide, texture);
    jpeg_destroy_decompress(&jpeg);
    return read ? texture : nullptr;
}

} // namespace

TexturePtr Texture::Decode(std::string_view bytes, int largestSide)
{
    largestSide = std::min(largestSide, kLargestSide);
    TexturePtr texture = bytes.starts_with(kJpegSignature) ? DecodeJpeg(bytes, largestSide)
                                                           : DecodePng(bytes, largestSide);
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
