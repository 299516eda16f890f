#pragma once

#include "platform/render/Texture.h"

#include <unordered_map>

namespace dewdrop {

/// The GL copies of textures: made when first drawn, and dropped with their originals. Atlas pages
/// also make way for others, least recently drawn first, when there are too many.
class GlTextures {
public:
    GlTextures();
    GlTextures(const GlTextures&) = delete;
    GlTextures& operator=(const GlTextures&) = delete;
    ~GlTextures();

    /// Binds an up-to-date copy; plain white for null.
    void Bind(Texture* texture);
    /// Brings a page in ahead of its use, if no other has to make way for it.
    void Preload(Texture& page);
    /// Keeps the pages among these, and brings in one that is missing. Done each frame for what a
    /// loading screen hides, this spares the frame in which it lifts.
    void KeepReady(std::span<Texture* const> wanted);
    void StartFrame();

private:
    struct Copy {
        std::weak_ptr<Texture> original;
        unsigned name = 0;
        FilterMode filterMode = FilterMode::Bilinear;
        /// Zero for anything but an atlas page.
        std::size_t pageBytes = 0;
        std::int64_t lastFrame = 0;
    };

    void MakeRoomFor(std::size_t bytes);

    std::unordered_map<const Texture*, Copy> copies;
    TexturePtr white = Texture::Create(1, 1, kWhite);
    std::int64_t frame = 0;
};

} // namespace dewdrop
