#include "platform/render/gl/GlTextures.h"

#include "platform/render/atlas/AtlasFormat.h"
#include "platform/render/atlas/PageReader.h"

#include <GLES3/gl3.h>
#include <malloc.h>

#include <algorithm>
#include <bit>
#include <cstring>

namespace dewdrop {

namespace {

/// About half of the memory that the whole game may take.
constexpr std::size_t kPageBudget = std::size_t{170} << 20;
constexpr int kStripRows = 64;
/// Pages being unpacked at one time, each of which holds all its texels.
constexpr std::size_t kUnpackingAtOnce = 2;

/// Also when it was left to run on the thread that asks for its result, for want of a thread.
template <class T>
bool IsReady(const std::future<T>& future)
{
    return future.valid() &&
           future.wait_for(std::chrono::seconds(0)) != std::future_status::timeout;
}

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
    // Waiting for a page that nobody wants any more would stall the frame.
    std::erase_if(unpacking, [](const Unpacking& next) {
        return next.page.expired() && (!next.texels.valid() || IsReady(next.texels));
    });
    StartUnpacking();
    for (const Unpacking& next : unpacking) {
        if (const TexturePtr page = next.page.lock(); page && IsReady(next.texels))
            return Bind(page.get());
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
        if (!isNew)
            return;
        return UploadPage(texture, copy, TakeUnpacking(texture));
    }
    if (isNew)
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture.Width(), texture.Height(), 0, GL_RGBA,
                     GL_UNSIGNED_BYTE, nullptr);
    if (const auto [first, count] = texture.TakeAppliedRows(); count > 0)
        UploadRows(texture, first, count);
}

void GlTextures::Preload(Texture& page)
{
    if (PageBytes() + AtlasPageBytes(page.Width(), page.Height()) <= kPageBudget)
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

void GlTextures::Expect(Texture* texture)
{
    if (!texture || !texture->IsAtlasPage() || copies.contains(texture))
        return;
    Unpacking* found = FindUnpacking(*texture);
    if (!found)
        found = &unpacking.emplace_back(Unpacking{texture->weak_from_this(), {}});
    if (!found->texels.valid())
        found->texels = Unpack(*texture);
}

GlTextures::Unpacking* GlTextures::FindUnpacking(const Texture& page)
{
    const auto found = std::ranges::find_if(
        unpacking, [&](const Unpacking& next) { return next.page.lock().get() == &page; });
    return found == unpacking.end() ? nullptr : &*found;
}

void GlTextures::Ask(Texture& page)
{
    if (!copies.contains(&page) && !FindUnpacking(page))
        unpacking.push_back({page.weak_from_this(), {}});
    StartUnpacking();
}

std::future<GlTextures::Unpacked> GlTextures::Unpack(const Texture& page)
{
    const auto work = [file = page.PageFile(),
                       bytes = AtlasPageBytes(page.Width(), page.Height())] {
        Unpacked unpacked;
        unpacked.texels.resize(bytes);
        PageReader reader(file);
        reader.Read(unpacked.texels);
        unpacked.damaged = reader.IsDamaged();
        return unpacked;
    };
    return std::async(std::launch::async | std::launch::deferred, work);
}

void GlTextures::StartUnpacking()
{
    auto running = static_cast<std::size_t>(std::ranges::count_if(
        unpacking, [](const Unpacking& next) { return next.texels.valid(); }));
    for (Unpacking& next : unpacking) {
        if (running == kUnpackingAtOnce)
            return;
        if (const TexturePtr page = next.page.lock(); page && !next.texels.valid()) {
            next.texels = Unpack(*page);
            ++running;
        }
    }
}

std::future<GlTextures::Unpacked> GlTextures::TakeUnpacking(const Texture& page)
{
    std::future<Unpacked> texels;
    if (Unpacking* found = FindUnpacking(page)) {
        texels = std::move(found->texels);
        unpacking.erase(unpacking.begin() + (found - unpacking.data()));
    }
    if (!texels.valid())
        texels = Unpack(page);
    StartUnpacking();
    return texels;
}

void GlTextures::UploadPage(const Texture& page, Copy& copy, std::future<Unpacked> texels)
{
    copy.pageBytes = AtlasPageBytes(page.Width(), page.Height());
    MakeRoomFor(copy.pageBytes);
    // Software GL takes a while to set the memory aside, in which the worker goes on unpacking.
    glTexStorage2D(GL_TEXTURE_2D, kAtlasLevels, GL_RGBA8, page.Width(), page.Height());
    const Unpacked unpacked = texels.get();
    if (unpacked.damaged)
        PageReader::ReportDamage(page.PageFile());
    std::size_t offset = 0;
    for (int level = 0; level < kAtlasLevels; ++level) {
        const IVec2 size = page.Size() >> level;
        glTexSubImage2D(GL_TEXTURE_2D, level, 0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE,
                        &unpacked.texels[offset]);
        offset += AtlasLevelBytes(page.Width(), page.Height(), level);
    }
}

std::size_t GlTextures::PageBytes() const
{
    std::size_t bytes = 0;
    for (const auto& [texture, copy] : copies)
        bytes += copy.pageBytes;
    for (const Unpacking& next : unpacking) {
        if (const TexturePtr page = next.page.lock())
            bytes += AtlasPageBytes(page->Width(), page->Height());
    }
    return bytes;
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
