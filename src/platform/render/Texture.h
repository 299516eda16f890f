#pragma once

#include "platform/core/Enum.h"
#include "platform/core/Math.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace dewdrop {

/// `Trilinear` keeps mipmaps, for a picture that is shown much smaller than it is.
DEW_ENUM(FilterMode, Point, Bilinear, Trilinear)

class Texture;
using TexturePtr = std::shared_ptr<Texture>;

/// A picture in memory: RGBA bytes with straight alpha, the bottom row first. It reaches the
/// graphics card only when it is drawn, and leaves it with its last holder.
class Texture : public std::enable_shared_from_this<Texture> {
public:
    static constexpr int kLargestSide = 4096;

    /// Each side is brought into 1 to `kLargestSide`.
    static TexturePtr Create(int width, int height, Color fill = kClear);
    /// From PNG or JPEG. Null when the bytes are neither, are damaged, or claim too large a size.
    static TexturePtr Decode(std::string_view bytes, int largestSide = kLargestSide);
    /// The same, for a picture that is no wider than `largestSize.x` nor taller than its `y`.
    static TexturePtr Decode(std::string_view bytes, IVec2 largestSize);
    /// A page of an atlas. Its texels stay in its file, so it has no `Bytes`.
    static TexturePtr ForAtlasPage(IVec2 size, std::filesystem::path file);

    /// Empty on failure.
    std::string EncodePng() const;

    int Width() const { return size.x; }
    int Height() const { return size.y; }
    IVec2 Size() const { return size; }

    std::span<std::uint8_t> Bytes() { return bytes; }
    std::span<const std::uint8_t> Bytes() const { return bytes; }
    /// Outside the picture, reading gives clear and writing does nothing.
    Color GetPixel(int x, int y) const;
    void SetPixel(int x, int y, Color color);
    void Fill(Color color);

    /// Makes changes to the bytes show: all, or those in the rows from `low` to `high` inclusive.
    void Apply() { ApplyRows(0, size.y - 1); }
    void ApplyRows(int low, int high);

    FilterMode filterMode = FilterMode::Bilinear;
    /// Of an atlas page: the fewest texels to a pixel of art among its sprites, the sprites that
    /// are magnified most where art is drawn at its own size.
    float leastTexelsPerArtPixel = 1;

    // For the renderer.

    bool IsAtlasPage() const { return !pageFile.empty(); }
    const std::filesystem::path& PageFile() const { return pageFile; }
    /// The rows applied since the last call, as first and count.
    std::pair<int, int> TakeAppliedRows();

    explicit Texture(IVec2 size) : size(size) {}

private:
    bool Holds(int x, int y) const;

    IVec2 size;
    std::vector<std::uint8_t> bytes;
    std::filesystem::path pageFile;
    int appliedLow = kLargestSide;
    int appliedHigh = -1;
};

} // namespace dewdrop
