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
constexpr std::size_t kPageBudget = std::size_t{185} << 20;
constexpr int kStripRows = 64;
/// The most storage, as a share of what it holds, that a page may take over from another.
constexpr float kMostStorageForItsPage = 1.25f;
/// What the pages asked for may send to GL in a frame: a gentle pace for those foreseen, and
/// for one that something waits for, about half of the largest page.
constexpr std::size_t kBytesAFrame = std::size_t{4} << 20;
constexpr std::size_t kHurriedBytesAFrame = std::size_t{12} << 20;

std::size_t StorageBytesOf(IVec2 size)
{
    return AtlasPageBytes(size.x, size.y);
}

bool Fits(IVec2 storage, IVec2 wanted)
{
    const auto area = [](IVec2 size) { return static_cast<float>(size.x) * size.y; };
    return storage.x >= wanted.x && storage.y >= wanted.y &&
           area(storage) <= area(wanted) * kMostStorageForItsPage;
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
    // blocks of their size back to the system, and a dropped page frees nothing. Storage is
    // handed on from page to page, so it is seldom made or freed.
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
    std::erase_if(asked, [this](const Ask& ask) {
        const TexturePtr page = ask.page.lock();
        return !page || IsReady(*page);
    });
    std::size_t allowance = !asked.empty() && asked.front().urgency == Urgency::Hurried
                                ? kHurriedBytesAFrame
                                : kBytesAFrame;
    while (!asked.empty() && allowance > 0) {
        const TexturePtr page = asked.front().page.lock();
        if (!copies.contains(page.get())) {
            const Start start = StartPage(*page, asked.front().urgency);
            if (start == Start::Refused) {
                asked.erase(asked.begin());
                continue;
            }
            // Making storage costs about as much as filling it.
            if (start == Start::Made)
                return;
        }
        Copy& copy = copies.at(page.get());
        glBindTexture(GL_TEXTURE_2D, copy.name);
        allowance -= std::min(allowance, UploadStrips(*page, copy, allowance));
        if (!copy.reader)
            asked.erase(asked.begin());
    }
}

Vec2 GlTextures::Bind(Texture* wanted)
{
    Texture& texture = wanted ? *wanted : *white;
    if (const auto stale = copies.find(&texture);
        stale != copies.end() && stale->second.original.expired()) {
        glDeleteTextures(1, &stale->second.name);
        copies.erase(stale);
    }
    if (texture.IsAtlasPage()) {
        if (!copies.contains(&texture) || copies.at(&texture).reader)
            ++stats.late;
        if (!copies.contains(&texture))
            StartPage(texture, Urgency::Drawn);
        Copy& copy = copies.at(&texture);
        copy.lastFrame = frame;
        glBindTexture(GL_TEXTURE_2D, copy.name);
        if (copy.filterMode != texture.filterMode) {
            copy.filterMode = texture.filterMode;
            SetSampling(texture.filterMode);
        }
        if (copy.reader)
            UploadStrips(texture, copy, SIZE_MAX);
        return Vec2(texture.Size()) / Vec2(copy.storage);
    }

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
    if (isNew)
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture.Width(), texture.Height(), 0, GL_RGBA,
                     GL_UNSIGNED_BYTE, nullptr);
    if (const auto [first, count] = texture.TakeAppliedRows(); count > 0)
        UploadRows(texture, first, count);
    return Vec2(1);
}

void GlTextures::Preload(Texture& page)
{
    std::size_t bytes = StorageBytes() + StorageBytesOf(page.Size());
    for (const Ask& ask : asked) {
        if (const TexturePtr waiting = ask.page.lock(); waiting && !copies.contains(waiting.get()))
            bytes += StorageBytesOf(waiting->Size());
    }
    if (bytes <= kPageBudget)
        Queue(page, Urgency::Foreseen);
}

void GlTextures::KeepReady(std::span<Texture* const> wanted)
{
    Want(wanted, Urgency::Kept, &Copy::lastKept);
}

void GlTextures::Foresee(std::span<Texture* const> soon)
{
    Want(soon, Urgency::Foreseen, &Copy::lastForeseen);
}

void GlTextures::Want(std::span<Texture* const> pages, Urgency urgency,
                      std::int64_t Copy::* lastWanted)
{
    for (Texture* texture : pages) {
        if (const auto known = copies.find(texture); known != copies.end())
            known->second.*lastWanted = frame;
        else if (texture && texture->IsAtlasPage())
            Queue(*texture, urgency);
    }
}

bool GlTextures::IsReady(const Texture& page) const
{
    const auto copy = copies.find(&page);
    return copy != copies.end() && !copy->second.original.expired() && !copy->second.reader;
}

void GlTextures::Hurry(Texture& page)
{
    if (const auto known = copies.find(&page); known != copies.end())
        known->second.lastFrame = frame;
    if (!IsReady(page))
        Queue(page, Urgency::Hurried);
}

void GlTextures::Queue(Texture& page, Urgency urgency)
{
    const auto same =
        std::ranges::find_if(asked, [&](const Ask& ask) { return ask.page.lock().get() == &page; });
    if (same != asked.end()) {
        if (same->urgency >= urgency)
            return;
        asked.erase(same);
    } else if (IsReady(page)) {
        return;
    }
    const auto place =
        std::ranges::find_if(asked, [urgency](const Ask& ask) { return ask.urgency < urgency; });
    asked.insert(place, {page.weak_from_this(), urgency});
}

GlTextures::Start GlTextures::StartPage(Texture& page, Urgency urgency)
{
    const std::optional<Storage> room = MakeRoomFor(page.Size(), urgency);
    if (!room)
        return Start::Refused;
    Copy& copy = copies[&page];
    copy.original = page.weak_from_this();
    copy.filterMode = page.filterMode;
    copy.lastFrame = urgency >= Urgency::Hurried ? frame : -1;
    copy.lastKept = urgency == Urgency::Kept ? frame : -1;
    copy.lastForeseen = frame;
    copy.reader = std::make_shared<PageReader>(page.PageFile());
    copy.level = 0;
    copy.row = 0;
    ++stats.loads;
    stats.bytes += AtlasPageBytes(page.Width(), page.Height());
    if (room->name != 0) {
        copy.name = room->name;
        copy.storage = room->size;
        ++stats.reused;
        return Start::Reused;
    }
    glGenTextures(1, &copy.name);
    glBindTexture(GL_TEXTURE_2D, copy.name);
    SetSampling(page.filterMode);
    glTexStorage2D(GL_TEXTURE_2D, kAtlasLevels, GL_RGBA8, page.Width(), page.Height());
    copy.storage = page.Size();
    return Start::Made;
}

std::size_t GlTextures::UploadStrips(const Texture& page, Copy& copy, std::size_t bytes)
{
    strip.resize(AtlasLevelBytes(page.Width(), kStripRows, 0));
    std::size_t sent = 0;
    while (sent < bytes && copy.level < kAtlasLevels) {
        const IVec2 size = page.Size() >> copy.level;
        const int rows = std::min(kStripRows, size.y - copy.row);
        const std::span texels = std::span(strip).first(AtlasLevelBytes(size.x, rows, 0));
        copy.reader->Read(texels);
        glTexSubImage2D(GL_TEXTURE_2D, copy.level, 0, copy.row, size.x, rows, GL_RGBA,
                        GL_UNSIGNED_BYTE, texels.data());
        sent += texels.size();
        copy.row += rows;
        if (copy.row == size.y) {
            ++copy.level;
            copy.row = 0;
        }
    }
    if (copy.level < kAtlasLevels)
        return sent;
    if (copy.reader->IsDamaged())
        PageReader::ReportDamage(page.PageFile());
    copy.reader = nullptr;
    return sent;
}

std::size_t GlTextures::StorageBytes() const
{
    std::size_t bytes = 0;
    for (const auto& [texture, copy] : copies)
        bytes += copy.storage.x > 0 ? StorageBytesOf(copy.storage) : 0;
    return bytes;
}

GlTextures::Urgency GlTextures::WantOf(const Copy& copy) const
{
    const auto recent = [this](std::int64_t when) { return when >= frame - 1; };
    if (copy.reader || recent(copy.lastFrame))
        return Urgency::Drawn;
    if (recent(copy.lastKept))
        return Urgency::Kept;
    return recent(copy.lastForeseen) ? Urgency::Foreseen : Urgency::None;
}

std::optional<GlTextures::Storage> GlTextures::MakeRoomFor(IVec2 size, Urgency urgency)
{
    std::size_t bytes = StorageBytes() + StorageBytesOf(size);
    if (bytes <= kPageBudget)
        return Storage{};
    // The least wanted go first, and of those the longest undrawn.
    std::vector<std::tuple<Urgency, std::int64_t, const Texture*>> idle;
    std::size_t idleBytes = 0;
    for (const auto& [texture, copy] : copies) {
        // Those kept ready are as good as drawn: they are drawn as soon as what covers them goes.
        const Urgency want = copy.storage.x > 0 ? WantOf(copy) : Urgency::Drawn;
        if (want >= std::min(urgency, Urgency::Kept))
            continue;
        idle.emplace_back(want, copy.lastFrame, texture);
        idleBytes += StorageBytesOf(copy.storage);
    }
    // What is drawn, or soon will be, may go over the budget; what is only foreseen may not.
    if (urgency < Urgency::Kept && bytes - std::min(bytes, idleBytes) > kPageBudget)
        return std::nullopt;
    std::ranges::sort(idle);
    for (const auto& [want, lastFrame, texture] : idle) {
        if (Fits(copies.at(texture).storage, size)) {
            const Copy copy = copies.extract(texture).mapped();
            return Storage{copy.name, copy.storage};
        }
    }
    for (auto oldest = idle.begin(); oldest != idle.end() && bytes > kPageBudget; ++oldest) {
        const Copy copy = copies.extract(std::get<const Texture*>(*oldest)).mapped();
        bytes -= StorageBytesOf(copy.storage);
        glDeleteTextures(1, &copy.name);
    }
    return Storage{};
}

} // namespace dewdrop
