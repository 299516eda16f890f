#pragma once

#include "platform/render/Texture.h"

#include <future>
#include <unordered_map>

namespace dewdrop {

/// The GL copies of textures: made when first drawn, and dropped with their originals. Atlas pages
/// also make way for others, least recently drawn first, when there are too many. A page is
/// unpacked on a worker thread; one asked for ahead of its use reaches GL at the start of a later
/// frame, at most one a frame, and one that is drawn first is waited for.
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
    /// Starts unpacking a new page that is about to be drawn, so that the pages first drawn in one
    /// frame are unpacked side by side.
    void Expect(Texture* texture);
    /// Also brings in a page that has been unpacked meanwhile.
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

    struct Unpacked {
        std::vector<std::uint8_t> texels;
        bool damaged = false;
    };
    /// A page on its way. It is unpacked once its turn comes.
    struct Unpacking {
        std::weak_ptr<Texture> page;
        std::future<Unpacked> texels;
    };

    /// Queues the page for unpacking, unless it is in GL already or on its way.
    void Ask(Texture& page);
    Unpacking* FindUnpacking(const Texture& page);
    static std::future<Unpacked> Unpack(const Texture& page);
    /// Gives the next in the queue their turn.
    void StartUnpacking();
    /// The page's texels, on their way since it was asked for, or from now.
    std::future<Unpacked> TakeUnpacking(const Texture& page);
    void UploadPage(const Texture& page, Copy& copy, std::future<Unpacked> texels);
    /// Of the pages in GL and those on their way.
    std::size_t PageBytes() const;
    void MakeRoomFor(std::size_t bytes);

    std::unordered_map<const Texture*, Copy> copies;
    /// In the order asked.
    std::vector<Unpacking> unpacking;
    TexturePtr white = Texture::Create(1, 1, kWhite);
    std::int64_t frame = 0;
};

} // namespace dewdrop
