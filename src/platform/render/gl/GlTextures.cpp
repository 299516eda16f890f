#include "platform/render/gl/GlTextures.h"

#include "platform/render/atlas/AtlasFormat.h"
#include "platform/render/gl/GlPageLoad.h"

#include <GLES3/gl3.h>
#include <malloc.h>

#include <algorithm>
#include <bit>
#include <climits>
#include <cstring>
#include <utility>

namespace dewdrop {

namespace {

constexpr int kStripRows = 64;
/// What the pages asked for may send to GL in a frame: a gentle pace for those foreseen, and
/// for one that something waits for, about half of the largest page.
constexpr std::size_t kBytesAFrame = std::size_t{4} << 20;
constexpr std::size_t kHurriedBytesAFrame = std::size_t{12} << 20;
/// The steps of several loads are given to the worker at once, so that it never waits for a frame
/// to hear of the next, and of a few loads at once.
constexpr int kStepsAhead = 3;
constexpr int kLoadsAtOnce = 1;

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

} // namespace

GlTextures::GlTextures() : worker(GlWorker::ForCurrentContext())
{
#ifdef M_MMAP_THRESHOLD
    // Software GL keeps textures on the heap. Left to itself, the allocator soon stops giving
    // blocks of their size back to the system, and a dropped page frees nothing. Storage is
    // handed on from page to page, so it is seldom made or freed.
    mallopt(M_MMAP_THRESHOLD, 1 << 20);
#endif
    // Software GL builds its ways of filling a texture and of making its mipmaps the first time
    // that it is asked to, which took 70-100 ms of the frame that first showed a painting. They
    // are built now, before the first frame, on a picture of no account that is made as a
    // painting is: of the canvas's shape, larger than a tile, and filled after it is made. A
    // square or tiny one builds other ways, and leaves the painting's to its first frame.
    constexpr int kScratchWidth = 64, kScratchHeight = 48;
    GLuint scratch = 0;
    glGenTextures(1, &scratch);
    glBindTexture(GL_TEXTURE_2D, scratch);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, kScratchWidth, kScratchHeight, 0, GL_RGBA,
                 GL_UNSIGNED_BYTE, nullptr);
    const std::vector<std::uint32_t> texels(std::size_t{kScratchWidth} * kScratchHeight);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, kScratchWidth, kScratchHeight, GL_RGBA,
                    GL_UNSIGNED_BYTE, texels.data());
    glGenerateMipmap(GL_TEXTURE_2D);
    glDeleteTextures(1, &scratch);
}

GlTextures::~GlTextures()
{
    // What it was given is done before what it filled is freed.
    worker.reset();
    for (const auto& [texture, copy] : copies)
        Free(copy);
}

void GlTextures::Free(const Copy& copy)
{
    Discard(copy.storage.name);
    // One that is loading on the worker is deleted after the step that it is on.
    if (copy.load)
        Discard(copy.load->storage.name, true);
}

void GlTextures::Discard(unsigned name, bool afterItsLoad)
{
    if (name == 0)
        return;
    // Freeing large storage costs software GL a few milliseconds, and it is done before what the
    // worker was given, lest the storage be in memory beside what takes its place. GL keeps
    // storage that a draw still reads until that is done.
    if (worker)
        worker->Give([name] { glDeleteTextures(1, &name); }, !afterItsLoad);
    else
        glDeleteTextures(1, &name);
}

void GlTextures::StartFrame()
{
    plan.NextFrame();
    coveredReady = true;
    std::erase_if(copies, [this](const auto& entry) {
        const bool gone = entry.second.original.expired();
        if (gone)
            Free(entry.second);
        return gone;
    });
    for (auto& [texture, copy] : copies) {
        if (copy.load && copy.load->whole)
            Finish(copy);
    }
    plan.Review(StorageBytes(), [this](const Texture& page) { return IsSettled(page); });
    if (worker)
        Dispatch();
    else
        TakeSteps();
}

void GlTextures::Dispatch()
{
    int loading = static_cast<int>(std::ranges::count_if(
        copies, [](const auto& entry) { return entry.second.load && !entry.second.load->whole; }));
    std::vector<PagePlan::Ask>& asked = plan.Asked();
    for (auto ask = asked.begin(); ask != asked.end() && worker->Pending() < kStepsAhead;) {
        const TexturePtr page = ask->page.lock();
        const bool hurried = ask->urgency >= Urgency::Hurried;
        if (const auto known = copies.find(page.get());
            known == copies.end() || !known->second.load) {
            // Each load holds its storage, so only a few are under way at once, and those that
            // something waits for go ahead.
            if (loading >= kLoadsAtOnce && !hurried) {
                ++ask;
                continue;
            }
            if (StartLoad(*page, ask->urgency) == Start::Refused) {
                ask = asked.erase(ask);
                continue;
            }
            ++loading;
        }
        Step(copies.at(page.get()), hurried);
        ++ask;
    }
}

void GlTextures::Step(Copy& copy, bool first)
{
    const std::shared_ptr<GlPageLoad> load = copy.load;
    if (load->busy || load->whole)
        return;
    if (!std::exchange(load->onWorker, true) && !load->make) {
        load->drawn = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
        glFlush();
    }
    load->busy = true;
    worker->Give([load] { load->Step(); }, first);
}

void GlTextures::TakeSteps()
{
    std::vector<PagePlan::Ask>& asked = plan.Asked();
    std::size_t allowance = !asked.empty() && asked.front().urgency == Urgency::Hurried
                                ? kHurriedBytesAFrame
                                : kBytesAFrame;
    while (!asked.empty() && allowance > 0) {
        const TexturePtr page = asked.front().page.lock();
        if (IsSettled(*page)) {
            asked.erase(asked.begin());
            continue;
        }
        if (!copies.contains(page.get()) || !copies.at(page.get()).load) {
            const Start start = StartLoad(*page, asked.front().urgency);
            if (start == Start::Refused) {
                asked.erase(asked.begin());
                continue;
            }
            // Making storage costs about as much as filling it.
            if (start == Start::Made) {
                copies.at(page.get()).load->Begin();
                return;
            }
        }
        Copy& copy = copies.at(page.get());
        allowance -= std::min(allowance, copy.load->Advance(allowance));
        if (copy.load->IsRead()) {
            Finish(copy);
            asked.erase(asked.begin());
        }
    }
}

void GlTextures::Finish(Copy& copy)
{
    const GlPageLoad& load = *copy.load;
    if (load.reader->IsDamaged())
        PageReader::ReportDamage(load.file);
    Discard(copy.storage.name);
    copy.storage = load.storage;
    copy.top = load.top;
    copy.load.reset();
}

Vec2 GlTextures::Bind(Texture* wanted, int finestLevel)
{
    Texture& texture = wanted ? *wanted : *white;
    if (const auto stale = copies.find(&texture);
        stale != copies.end() && stale->second.original.expired()) {
        Free(stale->second);
        copies.erase(stale);
    }
    if (texture.IsAtlasPage()) {
        plan.Note(texture, finestLevel);
        if (!IsReady(texture) || (keeping && !IsReady(texture, finestLevel))) {
            ++stats.late;
            // Drawn before it was asked for, it comes in at once with its smallest level only, and
            // that is drawn while the worker brings the rest: making large storage in the frame
            // would stall it for longer than unpacking the whole page.
            if (!copies.contains(&texture) || !copies.at(&texture).load)
                StartLoad(texture, Urgency::Drawn,
                          worker && !keeping ? std::optional(kAtlasLevels - 1) : std::nullopt);
            Copy& copy = copies.at(&texture);
            // What the worker has yet to do of it is done here, alongside what it is on.
            copy.load->busy.wait(true);
            copy.load->Advance(SIZE_MAX);
            Finish(copy);
        } else if (!IsSettled(texture)) {
            // Drawn larger, the coarser copy serves until the finer one is whole; drawn smaller
            // for a while, it gives way to one that spares the budget.
            Queue(texture, plan.TopFor(texture) < copies.at(&texture).top ? Urgency::Kept
                                                                          : Urgency::Foreseen);
        }
        Copy& copy = copies.at(&texture);
        copy.marks.drawn = plan.Frame();
        stats.standIns += copy.top > finestLevel ? 1 : 0;
        glBindTexture(GL_TEXTURE_2D, copy.storage.name);
        if (copy.filterMode != texture.filterMode) {
            copy.filterMode = texture.filterMode;
            SetSampling(texture.filterMode);
        }
        return Vec2(texture.Size() >> copy.top) / Vec2(copy.storage.shape.size);
    }

    Copy& copy = copies[&texture];
    copy.marks.drawn = plan.Frame();
    if (copy.storage.name == 0)
        glGenTextures(1, &copy.storage.name);
    glBindTexture(GL_TEXTURE_2D, copy.storage.name);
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
    if (plan.HasRoomAhead(page, StorageBytes(),
                          [this](const Texture& held) { return copies.contains(&held); }))
        Queue(page, Urgency::Foreseen);
}

void GlTextures::KeepReady(std::span<const TextureUse> wanted, float pixelsPerUnit)
{
    for (const TextureUse& use : wanted) {
        if (use.texture && use.texture->IsAtlasPage())
            coveredReady = coveredReady &&
                           IsReady(*use.texture, LevelShowing(use.texelsPerUnit / pixelsPerUnit));
    }
    Want(wanted, pixelsPerUnit, Urgency::Kept, &PagePlan::Marks::kept);
}

void GlTextures::Foresee(std::span<const TextureUse> soon, float pixelsPerUnit)
{
    Want(soon, pixelsPerUnit, Urgency::Foreseen, &PagePlan::Marks::foreseen);
}

void GlTextures::Want(std::span<const TextureUse> pages, float pixelsPerUnit, Urgency urgency,
                      std::int64_t PagePlan::Marks::* lastWanted)
{
    for (const TextureUse& use : pages) {
        if (!use.texture || !use.texture->IsAtlasPage())
            continue;
        plan.Note(*use.texture, LevelShowing(use.texelsPerUnit / pixelsPerUnit));
        if (const auto known = copies.find(use.texture); known != copies.end())
            known->second.marks.*lastWanted = plan.Frame();
        // One that is in, but with too few levels, comes in again.
        if (!IsSettled(*use.texture))
            Queue(*use.texture, urgency);
    }
}

bool GlTextures::IsReady(const Texture& page, int finestLevel) const
{
    const auto copy = copies.find(&page);
    return copy != copies.end() && !copy->second.original.expired() &&
           copy->second.storage.name != 0 && copy->second.top <= finestLevel;
}

bool GlTextures::IsSettled(const Texture& page) const
{
    const bool whole = IsReady(page) && !copies.at(&page).load;
    return plan.IsSettled(page, whole ? std::optional(copies.at(&page).top) : std::nullopt);
}

void GlTextures::Hurry(Texture& page, int finestLevel)
{
    if (const auto known = copies.find(&page); known != copies.end())
        known->second.marks.drawn = plan.Frame();
    plan.Note(page, finestLevel);
    if (!IsSettled(page))
        Queue(page, Urgency::Hurried);
}

void GlTextures::KeepAlways(Texture& page, int finestLevel)
{
    plan.KeepAlways(page, finestLevel);
    if (!IsSettled(page))
        Queue(page, Urgency::Hurried);
}

GlTextures::Start GlTextures::StartLoad(Texture& page, Urgency urgency, std::optional<int> onlyFrom)
{
    const int top = onlyFrom.value_or(plan.TopFor(page));
    const Shape wanted = Shape::Of(page, top);
    const auto known = copies.find(&page);
    const bool again = known != copies.end();
    const std::size_t freed = again ? known->second.storage.shape.Bytes() : 0;
    const std::optional<Storage> room = MakeRoomFor(page, wanted, urgency, freed);
    if (!room)
        return Start::Refused;
    Copy& copy = copies[&page];
    if (!again) {
        copy.original = page.weak_from_this();
        copy.filterMode = page.filterMode;
        copy.marks = plan.FirstMarks(urgency);
    }
    copy.load = std::make_shared<GlPageLoad>();
    GlPageLoad& load = *copy.load;
    load.top = top;
    load.pageSize = page.Size();
    load.file = page.PageFile();
    load.filterMode = page.filterMode;
    ++stats.loads;
    stats.reformed += again ? 1 : 0;
    for (int level = top; level < kAtlasLevels; ++level)
        stats.bytes += AtlasLevelBytes(page.Width(), page.Height(), level);
    load.storage = *room;
    if (load.storage.name != 0) {
        ++stats.reused;
        return Start::Reused;
    }
    load.storage.shape = wanted;
    load.make = true;
    glGenTextures(1, &load.storage.name);
    return Start::Made;
}

std::size_t GlTextures::PageStorageBytes() const
{
    std::size_t bytes = 0;
    for (const auto& [texture, copy] : copies) {
        if (const TexturePtr original = copy.original.lock(); !original || !original->IsAtlasPage())
            continue;
        bytes += copy.storage.shape.Bytes();
        if (copy.load)
            bytes += copy.load->storage.shape.Bytes();
    }
    return bytes;
}

std::size_t GlTextures::StorageBytes() const
{
    std::size_t bytes = 0;
    for (const auto& [texture, copy] : copies) {
        bytes += copy.storage.shape.Bytes();
        if (copy.load)
            bytes += copy.load->storage.shape.Bytes();
    }
    return bytes;
}

std::optional<GlStorage> GlTextures::MakeRoomFor(const Texture& page, Shape wanted, Urgency urgency,
                                                 std::size_t freed)
{
    std::vector<PagePlan::Held> held;
    held.reserve(copies.size());
    for (const auto& [texture, copy] : copies)
        held.push_back({texture, copy.storage.shape, copy.marks, copy.load != nullptr});
    const std::optional<PagePlan::Room> room =
        plan.MakeRoomFor(page, wanted, urgency, StorageBytes(), freed, held);
    if (!room)
        return std::nullopt;
    if (room->handedOnBy)
        return copies.extract(room->handedOnBy).mapped().storage;
    for (const Texture* pushedOut : room->pushedOut)
        Discard(copies.extract(pushedOut).mapped().storage.name);
    return Storage{};
}

} // namespace dewdrop
