/*
 * Turns an Ogg Theora file into compressed packets once, then into RGBA pictures on demand. Open
 * splits the bytes, feeds the three header packets to Theora and keeps the rest, one packet to a
 * frame. Decode must feed those in order, since a frame may build on earlier ones; nextFrame
 * records how far the context has got.
 */
#include "platform/video/VideoDecoder.h"

#include "platform/render/Texture.h"

#include <theora/theoradec.h>

#include <cstring>

namespace dewdrop {
namespace {

constexpr std::size_t kHeaderPackets = 3;

ogg_packet View(std::vector<unsigned char>& bytes)
{
    // Only points into the vector, which must outlive the packet and stay unchanged. A granule
    // position of -1 means unknown.
    ogg_packet packet{};
    packet.packet = bytes.data();
    packet.bytes = std::ssize(bytes);
    packet.granulepos = -1;
    return packet;
}

std::uint8_t ToChannel(int fixedPoint)
{
    return static_cast<std::uint8_t>(std::clamp(fixedPoint >> 8, 0, 255));
}

/// BT.601 in 8-bit fixed point.
void ToRgba(const th_img_plane* planes, IVec2 size, std::uint8_t* out)
{
    // Theora's rows start at the top, so going backwards puts the bottom row first. The index is
    // signed so that the loop can end below 0.
    for (std::ptrdiff_t row = size.y - 1; row >= 0; --row) {
        const unsigned char* luma = planes[0].data + row * planes[0].stride;
        // Colour has half the resolution both ways: rows 6 and 7 share colour row 3. The division
        // must come before the stride.
        const unsigned char* blue = planes[1].data + row / 2 * planes[1].stride;
        const unsigned char* red = planes[2].data + row / 2 * planes[2].stride;
        for (int column = 0; column < size.x; ++column) {
            // Stretches the video range of 16 to 235 over 0 to 255; the 128 rounds the later shift
            // by 8 bits. Luma 235 gives 65390, and 65390 >> 8 is 255.
            const int y = 298 * (luma[column] - 16) + 128;
            const int cb = blue[column / 2] - 128;
            const int cr = red[column / 2] - 128;
            *out++ = ToChannel(y + 409 * cr);
            *out++ = ToChannel(y - 100 * cb - 208 * cr);
            *out++ = ToChannel(y + 516 * cb);
            *out++ = 255;
        }
    }
}

} // namespace

void VideoDecoder::FreeContext::operator()(th_dec_ctx* doomed) const
{
    th_decode_free(doomed);
}

std::vector<VideoDecoder::Packet> VideoDecoder::SplitPackets(std::string_view bytes)
{
    if (bytes.empty())
        return {};
    ogg_sync_state pages;
    ogg_sync_init(&pages);
    std::memcpy(ogg_sync_buffer(&pages, std::ssize(bytes)), bytes.data(), bytes.size());
    ogg_sync_wrote(&pages, std::ssize(bytes));

    std::vector<Packet> packets;
    if (ogg_page page; ogg_sync_pageout(&pages, &page) == 1) {
        ogg_stream_state stream;
        ogg_stream_init(&stream, ogg_page_serialno(&page));
        do {
            // The stream refuses pages with another serial number, so only the first page's stream
            // is read.
            ogg_stream_pagein(&stream, &page);
            // The packet's memory belongs to the stream and is reused, hence the copy.
            for (ogg_packet packet; ogg_stream_packetout(&stream, &packet) == 1;)
                packets.emplace_back(packet.packet, packet.packet + packet.bytes);
        } while (ogg_sync_pageout(&pages, &page) == 1);
        ogg_stream_clear(&stream);
    }
    ogg_sync_clear(&pages);
    return packets;
}

std::unique_ptr<VideoDecoder> VideoDecoder::Open(std::string_view bytes)
{
    std::vector<Packet> packets = SplitPackets(bytes);
    if (packets.size() <= kHeaderPackets)
        return nullptr;

    th_info info;
    th_comment comment;
    th_setup_info* setup = nullptr;
    th_info_init(&info);
    th_comment_init(&comment);
    bool usable = true;
    for (std::size_t i = 0; usable && i < kHeaderPackets; ++i) {
        ogg_packet header = View(packets[i]);
        // Theora accepts the first header only when it is marked as the beginning of the stream.
        header.b_o_s = i == 0;
        usable = th_decode_headerin(&info, &comment, &setup, &header) > 0;
    }

    auto decoder = std::make_unique<VideoDecoder>();
    decoder->size = IVec2(info.frame_width, info.frame_height);
    if (usable && info.pixel_fmt == TH_PF_420 &&
        std::max(decoder->size.x, decoder->size.y) <= Texture::kLargestSide) {
        // Set only when every check has passed, so the context also tells the end of this function
        // whether opening succeeded.
        decoder->context.reset(th_decode_alloc(&info, setup));
        decoder->frameRate =
            static_cast<float>(info.fps_numerator) / static_cast<float>(info.fps_denominator);
        packets.erase(packets.begin(), packets.begin() + kHeaderPackets);
        decoder->frames = std::move(packets);
    }
    th_setup_free(setup);
    th_comment_clear(&comment);
    th_info_clear(&info);
    return decoder->context ? std::move(decoder) : nullptr;
}

void VideoDecoder::Decode(int frame, std::span<std::uint8_t> rgba)
{
    // The first frame is a key frame, and so needs nothing of what came before.
    if (frame < nextFrame - 1)
        nextFrame = 0;
    // After frame 7, nextFrame is 8: asking for 8 decodes one packet, 7 again decodes none, and 5
    // starts over and decodes six.
    for (; nextFrame <= frame && nextFrame < FrameCount(); ++nextFrame) {
        const ogg_packet packet = View(frames[nextFrame]);
        th_decode_packetin(context.get(), &packet, nullptr);
    }
    th_ycbcr_buffer planes;
    th_decode_ycbcr_out(context.get(), planes);
    ToRgba(planes, size, rgba.data());
}

} // namespace dewdrop
