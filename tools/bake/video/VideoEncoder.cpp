/*
 * Compresses pictures into an Ogg Theora stream held in memory. The constructor writes the header
 * packets, each added frame is converted to one full and two quarter-size colour planes and
 * encoded, and every packet goes through the same step that appends finished pages to the bytes.
 * Frames must come in order, with the last one marked, since that mark closes the stream.
 */
#include "VideoEncoder.h"

#include <stdexcept>

namespace dewdrop {
namespace {

constexpr int kQuality = 60; // of 63
constexpr int kStreamSerial = 1;

// Sums of 8-bit channels, taken from texels with red in bits 16 to 23, green in 8 to 15 and blue
// in 0 to 7.
struct Rgb {
    int red = 0, green = 0, blue = 0;

    void Add(std::uint32_t texel)
    {
        red += static_cast<int>(texel >> 16 & 255);
        green += static_cast<int>(texel >> 8 & 255);
        blue += static_cast<int>(texel & 255);
    }

    /// A BT.601 component of the mean of `count` added texels; the weights are 256ths.
    unsigned char Mix(int r, int g, int b, int offset, int count) const
    {
        // Adding 128 before the shift rounds to the nearest whole. White as luma: 220 * 255 =
        // 56100, plus 128, shifted gives 219, and with the offset 16 that is 235. Black gives 16,
        // so the result stays within video range.
        return static_cast<unsigned char>(offset +
                                          (((r * red + g * green + b * blue) / count + 128) >> 8));
    }
};

} // namespace

VideoEncoder::VideoEncoder(int width, int height, int framesPerSecond)
{
    th_info info;
    th_info_init(&info);
    info.frame_width = info.pic_width = width;
    info.frame_height = info.pic_height = height;
    info.fps_numerator = framesPerSecond;
    info.fps_denominator = 1;
    info.pixel_fmt = TH_PF_420;
    info.quality = kQuality;
    encoder = th_encode_alloc(&info);
    th_info_clear(&info);
    if (!encoder)
        throw std::runtime_error("Theora cannot encode a video of this size");

    ogg_stream_init(&stream, kStreamSerial);
    th_comment comment;
    th_comment_init(&comment);
    // Theora's headers must precede all frames. The call gives one packet at a time and returns 0
    // when none is left.
    for (ogg_packet packet; th_encode_flushheader(encoder, &comment, &packet) > 0;)
        Append(packet);
    th_comment_clear(&comment);
}

VideoEncoder::~VideoEncoder()
{
    ogg_stream_clear(&stream);
    th_encode_free(encoder);
}

void VideoEncoder::AddFrame(const SvgRaster& picture, bool isLast)
{
    const int columns = picture.columns, rows = picture.rows;
    std::vector<unsigned char> luma, blue, red;
    for (const std::uint32_t texel : picture.texels) {
        Rgb one;
        one.Add(texel);
        luma.push_back(one.Mix(66, 129, 25, 16, 1));
    }
    // Each chroma sample is the mean of a block of two by two texels; corners 0 to 3 are top left,
    // top right, bottom left and bottom right. This needs even sides.
    for (int row = 0; row < rows; row += 2) {
        for (int column = 0; column < columns; column += 2) {
            Rgb four;
            for (const int corner : {0, 1, 2, 3})
                four.Add(picture.At(column + corner % 2, row + corner / 2));
            blue.push_back(four.Mix(-38, -74, 112, 128, 4));
            red.push_back(four.Mix(112, -94, -18, 128, 4));
        }
    }

    // The planes go in the order Y, Cb, Cr. Each stride equals its width because the vectors hold
    // no padding.
    th_ycbcr_buffer planes = {{columns, rows, columns, luma.data()},
                              {columns / 2, rows / 2, columns / 2, blue.data()},
                              {columns / 2, rows / 2, columns / 2, red.data()}};
    if (th_encode_ycbcr_in(encoder, planes) != 0)
        throw std::runtime_error("Theora refused a frame");
    for (ogg_packet packet; th_encode_packetout(encoder, isLast, &packet) > 0;)
        Append(packet);
}

void VideoEncoder::Append(ogg_packet& packet)
{
    ogg_stream_packetin(&stream, &packet);
    // Flushing, rather than waiting for a full page, ends a page after every packet, which also
    // gives the first header the page of its own that Ogg needs. The page points into the stream's
    // buffers, so it is copied before the next call.
    for (ogg_page page; ogg_stream_flush(&stream, &page) != 0;) {
        bytes.append(page.header, page.header + page.header_len);
        bytes.append(page.body, page.body + page.body_len);
    }
}

} // namespace dewdrop
