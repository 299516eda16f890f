#include "platform/render/gl/GlTextures.h"

#include "platform/render/atlas/AtlasFormat.h"
#include "platform/render/atlas/PageReader.h"

#include <GLES3/gl3.h>
#include <malloc.h>

#include <algorithm>
#include <bit>
#include <climits>
#include <cstring>

namespace dewdrop {

namespace {

/// About half of the memory that the whole game may take.
constexpr std::size_t kPageBudget = std::size_t{170} << 20;
constexpr int kStripRows = 64;
/// A page asked for ahead comes in over three frames: its memory, then half of it, then the rest.
constexpr int kStripsAFrame = 24;

/// Works on two channels at once and without a branch, since a stroke of paint may have most of a
/// canvas uploaded in each frame.
std::uint32_t Premultiplied(std::uint32_t texel)
{
    static_assert(std::endian::native == std::endian::little, "alpha must be the top byte");
    constexpr std::uint32_t kEveryOtherByte = 0x00ff00ff;
    const std::uint32_t alpha = texel >> 24;
    const auto scaled = [alpha](std::uint32_t channels) {
        // (channel * alpha) / 255, rounded.
        const std::uint32_t product = (channels & kEveryOtherByte) * alpha + 0x00800080;
        return (product + (product >> 8 & kEveryOtherByte)) >> 8 & kEveryOtherByte;
    };
    return scaled(texel) | scaled(texel >> 8 & 0xff) << 8 | alpha << 24;
}

void UploadRows(const Texture& texture, int first, int count)
{
    const int width = texture.Width();
    std::vector<std::uint32_t> strip;
    for (int y = first; y < first + count; y += kStripRows) {
        const int rows = std::min(kStripRows, first + count - y);
        strip.resize(static_cast<std::size_t>(width) * rows);
        std::memcpy(strip.data(), &texture.Bytes()[AtlasLevelBytes(width, y, 0)],
                    AtlasLevelBytes(width, rows, 0));
        for (std::uint32_t& texel : strip)
            texel = Premultiplied(texel);
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, y, width, rows, GL_RGBA, GL_UNSIGNED_BYTE,
                        strip.data());
    }
    if (texture.filterMode == FilterMode::Trilinear)
        glGenerateMipmap(GL_TEXTURE_2D);
}

void SetSampling(FilterMode mode)
{
    const GLint plain = mode == FilterMode::Point ? GL_NEAREST : GL_LINEAR;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, plain);
    // Blending two levels is a fifth slower on software GL, and hardly shows.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                    mode == FilterMode::Trilinear ? GL_LINEAR_MIPMAP_NEAREST : plain);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

} // namespace

GlTextures::GlTextures()
{
#ifdef M_MMAP_THRESHOLD
    // Software GL keeps textures on the heap. Left to itself, the allocator soon stops giving
    // blocks of their size back to the system, and a dropped page frees nothing.
    mallopt(M_MMAP_THRESHOLD, 1 << 20);
#endif
}

GlTextures::~GlTextures()
{
    for (const auto& [texture, copy] : copies)
        glDeleteTextures(1, &copy.name);
}

void GlTextures::StartFrame()
{
    ++frame;
    std::erase_if(copies, [](const auto& entry) {
        const bool gone = entry.second.original.expired();
        if (gone)
            glDeleteTextures(1, &entry.second.name);
        return gone;
    });
    std::erase_if(asked, [this](const std::weak_ptr<Texture>& entry) {
        const TexturePtr page = entry.lock();
        const auto copy = page ? copies.find(page.get()) : copies.end();
        return !page || (copy != copies.end() && !copy->second.reader);
    });
    if (asked.empty())
        return;
    const TexturePtr next = asked.front().lock();
    if (const auto copy = copies.find(next.get()); copy != copies.end()) {
        copy->second.lastFrame = frame;
        glBindTexture(GL_TEXTURE_2D, copy->second.name);
        UploadStrips(*next, copy->second, kStripsAFrame);
    } else {
        Copy& made = copies[next.get()];
        made.lastFrame = frame;
        glGenTextures(1, &made.name);
        glBindTexture(GL_TEXTURE_2D, made.name);
        made.original = next;
        made.filterMode = next->filterMode;
        SetSampling(next->filterMode);
        StartPage(*next, made);
    }
}

void GlTextures::Bind(Texture* wanted)
{
    Texture& texture = wanted ? *wanted : *white;
    Copy& copy = copies[&texture];
    copy.lastFrame = frame;
    if (copy.name == 0)
        glGenTextures(1, &copy.name);
    glBindTexture(GL_TEXTURE_2D, copy.name);

    const bool isNew = copy.original.expired();
    if (isNew || copy.filterMode != texture.filterMode) {
        copy.original = texture.weak_from_this();
        copy.filterMode = texture.filterMode;
        SetSampling(texture.filterMode);
        texture.Apply();
    }
    if (texture.IsAtlasPage()) {
        if (isNew)
            StartPage(texture, copy);
        if (copy.reader)
            UploadStrips(texture, copy, INT_MAX);
        return;
    }
    if (isNew)
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture.Width(), texture.Height(), 0, GL_RGBA,
                     GL_UNSIGNED_BYTE, nullptr);
    if (const auto [first, count] = texture.TakeAppliedRows(); count > 0)
        UploadRows(texture, first, count);
}

void GlTextures::Preload(Texture& page)
{
    std::size_t bytes = AtlasPageBytes(page.Width(), page.Height());
    for (const auto& [texture, copy] : copies)
        bytes += copy.pageBytes;
    for (const std::weak_ptr<Texture>& entry : asked) {
        if (const TexturePtr waiting = entry.lock(); waiting && !copies.contains(waiting.get()))
            bytes += AtlasPageBytes(waiting->Width(), waiting->Height());
    }
    if (bytes <= kPageBudget)
        Ask(page);
}

void GlTextures::KeepReady(std::span<Texture* const> wanted)
{
    for (Texture* texture : wanted) {
        if (const auto kept = copies.find(texture); kept != copies.end())
            kept->second.lastFrame = frame;
        else if (texture && texture->IsAtlasPage())
            Ask(*texture);
    }
}

void GlTextures::Ask(Texture& page)
{
    const auto same = [&](const std::weak_ptr<Texture>& entry) {
        return entry.lock().get() == &page;
    };
    if (!copies.contains(&page) && std::ranges::none_of(asked, same))
        asked.push_back(page.weak_from_this());
}

void GlTextures::StartPage(const Texture& page, Copy& copy)
{
    copy.pageBytes = AtlasPageBytes(page.Width(), page.Height());
    MakeRoomFor(copy.pageBytes);
    glTexStorage2D(GL_TEXTURE_2D, kAtlasLevels, GL_RGBA8, page.Width(), page.Height());
    copy.reader = std::make_shared<PageReader>(page.PageFile());
    copy.level = 0;
    copy.row = 0;
}

void GlTextures::UploadStrips(const Texture& page, Copy& copy, int strips)
{
    strip.resize(AtlasLevelBytes(page.Width(), kStripRows, 0));
    for (; strips > 0 && copy.level < kAtlasLevels; --strips) {
        const IVec2 size = page.Size() >> copy.level;
        const int rows = std::min(kStripRows, size.y - copy.row);
        copy.reader->Read(std::span(strip).first(AtlasLevelBytes(size.x, rows, 0)));
        glTexSubImage2D(GL_TEXTURE_2D, copy.level, 0, copy.row, size.x, rows, GL_RGBA,
                        GL_UNSIGNED_BYTE, strip.data());
        copy.row += rows;
        if (copy.row == size.y) {
            ++copy.level;
            copy.row = 0;
        }
    }
    if (copy.level < kAtlasLevels)
        return;
    if (copy.reader->IsDamaged())
        PageReader::ReportDamage(page.PageFile());
    copy.reader = nullptr;
}

void GlTextures::MakeRoomFor(std::size_t bytes)
{
    std::vector<std::pair<std::int64_t, const Texture*>> idle;
    for (const auto& [texture, copy] : copies) {
        bytes += copy.pageBytes;
        // What the last frame drew, this one is likely to draw too.
        if (copy.pageBytes > 0 && copy.lastFrame < frame - 1)
            idle.emplace_back(copy.lastFrame, texture);
    }
    std::ranges::sort(idle);
    for (auto oldest = idle.begin(); oldest != idle.end() && bytes > kPageBudget; ++oldest) {
        const Copy copy = copies.extract(oldest->second).mapped();
        bytes -= copy.pageBytes;
        glDeleteTextures(1, &copy.name);
    }
}

} // namespace dewdrop
