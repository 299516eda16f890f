#pragma once

#include "../art/SvgRaster.h"

#include <theora/theoraenc.h>

#include <string>

namespace dewdrop {

/// Turns opaque pictures into an Ogg Theora file. Throws when the library refuses.
class VideoEncoder {
public:
    VideoEncoder(int width, int height, int framesPerSecond);
    VideoEncoder(const VideoEncoder&) = delete;
    VideoEncoder& operator=(const VideoEncoder&) = delete;
    ~VideoEncoder();

    void AddFrame(const SvgRaster& picture, bool isLast);
    /// Whole once the last frame has been added.
    const std::string& Bytes() const { return bytes; }

private:
    void Append(ogg_packet& packet);

    th_enc_ctx* encoder = nullptr;
    ogg_stream_state stream{};
    std::string bytes;
};

} // namespace dewdrop
