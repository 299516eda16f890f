#pragma once

#include "platform/render/Texture.h"
#include "platform/render/atlas/PageReader.h"

#include <unordered_map>

namespace dewdrop {

/// The GL copies of textures: made when first drawn, and dropped with their originals. Atlas pages
/// also make way for others, least recently drawn first, when there are too many. A page asked for
/// ahead of its use comes in over a few frames, so that none of them stalls; one that is drawn
/// before it is whole is finished then.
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
    /// Keeps the pages among these, and brings in those that are missing. Done each frame for what
    /// a loading screen hides, this spares the frame in which it lifts.
    void KeepReady(std::span<Texture* const> wanted);
    /// Also takes the next step with the pages asked for.
    void StartFrame();

private:
    struct Copy {
        std::weak_ptr<Texture> original;
        unsigned name = 0;
        FilterMode filterMode = FilterMode::Bilinear;
        /// Zero for anything but an atlas page.
        std::size_t pageBytes = 0;
        std::int64_t lastFrame = 0;
        /// Of a page that is not yet whole: what comes next.
        std::shared_ptr<PageReader> reader;
        int level = 0, row = 0;
    };

    /// Queues a page, unless it is in GL already or on its way.
    void Ask(Texture& page);
    void StartPage(const Texture& page, Copy& copy);
    /// Sends at most that many strips of the page's texels.
    void UploadStrips(const Texture& page, Copy& copy, int strips);
    void MakeRoomFor(std::size_t bytes);

    std::unordered_map<const Texture*, Copy> copies;
    /// The pages asked for, in that order, until they are whole.
    std::vector<std::weak_ptr<Texture>> asked;
    std::vector<std::uint8_t> strip;
    TexturePtr white = Texture::Create(1, 1, kWhite);
    std::int64_t frame = 0;
};

} // namespace dewdrop
