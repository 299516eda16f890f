/*
 * Turns a sound's path into a clip, with a length worked out from the WAV header alone.
 */
#include "platform/audio/AudioClip.h"

#include "platform/app/Content.h"
#include "platform/app/Log.h"

#include <cstdint>
#include <fstream>

namespace dewdrop {
namespace {

/// The start of a WAV file as the bake writes it.
struct WaveHeader {
    // The fields are filled straight from the file's first 44 bytes, so their order and sizes must
    // stay as they are.
    char riff[4];
    std::uint32_t riffSize;
    char waveAndFormat[8];
    std::uint32_t formatSize;
    std::uint16_t encoding, channels;
    std::uint32_t framesPerSecond, bytesPerSecond;
    std::uint16_t frameSize, sampleBits;
    char data[4];
    std::uint32_t dataSize;
};

} // namespace

AudioClip AudioClip::Load(std::string_view path)
{
    const auto file = Content::Locate("sounds/" + std::string(path));
    if (!file) {
        ReportError("missing sound \"{}\"", path);
        return {};
    }
    WaveHeader header{};
    // A file with another chunk ahead of its samples fails the tag check too. The zero check
    // protects the division below.
    if (!std::ifstream(*file, std::ios::binary)
             .read(reinterpret_cast<char*>(&header), sizeof header) ||
        std::string_view(header.data, sizeof header.data) != "data" || header.bytesPerSecond == 0) {
        ReportError("{} is damaged", file->string());
        return {};
    }
    // For example, 88200 bytes of samples at 44100 bytes a second last 2 seconds.
    return {file->stem().string(), *file,
            static_cast<float>(header.dataSize) / static_cast<float>(header.bytesPerSecond)};
}

} // namespace dewdrop
