#pragma once

#include "platform/core/Math.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

struct th_dec_ctx;

namespace dewdrop {

/// The pictures of an Ogg Theora file, kept compressed in memory.
class VideoDecoder {
public:
    /// Null when the bytes hold no 4:2:0 video.
    static std::unique_ptr<VideoDecoder> Open(std::string_view bytes);

    IVec2 Size() const { return size; }
    float FrameRate() const { return frameRate; }
    int FrameCount() const { return static_cast<int>(frames.size()); }

    /// Writes a frame as RGBA, bottom row first. Quick for the frame after the last one asked for.
    void Decode(int frame, std::span<std::uint8_t> rgba);

private:
    using Packet = std::vector<unsigned char>;

    struct FreeContext {
        void operator()(th_dec_ctx* doomed) const;
    };

    static std::vector<Packet> SplitPackets(std::string_view bytes);

    std::unique_ptr<th_dec_ctx, FreeContext> context;
    std::vector<Packet> frames;
    IVec2 size{0};
    float frameRate = 0;
    int nextFrame = 0;
};

} // namespace dewdrop
