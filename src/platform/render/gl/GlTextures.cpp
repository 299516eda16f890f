#include "platform/render/gl/GlTextures.h"

#include "platform/render/atlas/AtlasFormat.h"
#include "platform/render/atlas/PageReader.h"

#include <GLES3/gl3.h>
#include <malloc.h>

#include <algorithm>
#include <atomic>
#include <bit>
#include <climits>
#include <cstring>
#include <utility>

namespace dewdrop {

namespace {

/// About half of the memory that the whole game may take, and a little more than the fullest room
/// draws in one frame at 1280 x 720.
constexpr std::size_t kPageBudget = std::size_t{200} << 20;
constexpr int kStripRows = 64;
/// The most storage, as a share of what it holds, that a page may take over from another.
constexpr float kMostStorageForItsPage = 1.25f;
/// What the pages asked for may send to GL in a frame: a gentle pace for those foreseen, and
/// for one that something waits for, about half of the largest page.
constexpr std::size_t kBytesAFrame = std::size_t{4} << 20;
constexpr std::size_t kHurriedBytesAFrame = std::size_t{12} << 20;
/// On the worker, a step of a load unpacks this much; the steps of several loads are given at once,
/// so that the worker never waits for a frame to hear of the next, and of a few loads at once.
constexpr std::size_t kBytesAStep = std::size_t{4} << 20;
constexpr int kStepsAhead = 3;
constexpr int kLoadsAtOnce = 1;

/// How long a page is taken to need a level that it was drawn with: a pan or a panel that comes
/// back within this finds it still there.
constexpr std::int64_t kNeedFrames = 300;
/// The share of the budget in use above which a page that has more levels than it is drawn with
/// comes in again with fewer.
constexpr float kTightShare = 0.85f;

std::size_t StorageBytesOf(IVec2 size, int levels)
{
    std::size_t bytes = 0;
    for (int level = 0; level < levels; ++level)
        bytes += AtlasLevelBytes(size.x, size.y, level);
    return bytes;
}

/// Whether a page may be filled into storage made for another.
bool Fits(const auto& storage, const auto& wanted)
{
    const auto area = [](IVec2 size) { return static_cast<float>(size.x) * size.y; };
    return storage.levels == wanted.levels && storage.size.x >= wanted.size.x &&
           storage.size.y >= wanted.size.y &&
           area(storage.size) <= area(wanted.size) * kMostStorageForItsPage;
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

/// Read from the page's largest level down; those above `top` are read past. On the worker, what
/// is not atomic is the worker's until `whole`.
struct GlTextures::Load {
    /// Its name is given on the main thread, so that the main thread never waits to learn it.
    Storage storage;
    /// Whether the storage is yet to be made, rather than handed on.
    bool make = false;
    /// The page's level that the storage's largest holds.
    int top = 0;
    IVec2 pageSize{0};
    std::filesystem::path file;
    FilterMode filterMode = FilterMode::Bilinear;
    /// Of storage handed on to the worker: passed once the main thread's draws with it are done.
    GLsync drawn = nullptr;
    std::optional<PageReader> reader;
    std::vector<std::uint8_t> strip;
    int level = 0, row = 0;
    /// Whether a step of it is with the worker.
    std::atomic<bool> busy = false;
    std::atomic<bool> whole = false;
    /// Whether it has been given to the worker.
    bool onWorker = false;

    /// Makes or takes the storage and starts to read, once.
    void Begin()
    {
        if (reader)
            return;
        if (drawn) {
            glClientWaitSync(drawn, 0, GL_TIMEOUT_IGNORED);
            glDeleteSync(drawn);
            drawn = nullptr;
        }
        glBindTexture(GL_TEXTURE_2D, storage.name);
        SetSampling(filterMode);
        if (make)
            glTexStorage2D(GL_TEXTURE_2D, storage.levels, GL_RGBA8, storage.size.x, storage.size.y);
        reader.emplace(file);
    }

    /// Reads on until about that many bytes have been unpacked, and sends those of the levels
    /// kept; all for `SIZE_MAX`. Gives the bytes unpacked.
    std::size_t Advance(std::size_t bytes)
    {
        Begin();
        glBindTexture(GL_TEXTURE_2D, storage.name);
        strip.resize(AtlasLevelBytes(pageSize.x, kStripRows, 0));
        std::size_t unpacked = 0;
        while (unpacked < bytes && level < kAtlasLevels) {
            const IVec2 size = pageSize >> level;
            const int rows = std::min(kStripRows, size.y - row);
            const std::span texels = std::span(strip).first(AtlasLevelBytes(size.x, rows, 0));
            reader->Read(texels);
            if (level >= top)
                glTexSubImage2D(GL_TEXTURE_2D, level - top, 0, row, size.x, rows, GL_RGBA,
                                GL_UNSIGNED_BYTE, texels.data());
            unpacked += texels.size();
            row += rows;
            if (row == size.y) {
                ++level;
                row = 0;
            }
        }
        return unpacked;
    }

    bool IsRead() const { return level == kAtlasLevels; }

    /// One step, on the worker: the storage is made in a step of its own, since that costs
    /// software GL as much as filling it.
    void Step()
    {
        if (!reader && make)
            Begin();
        else
            Advance(kBytesAStep);
        // What the step did is done before the frame hears of it.
        glFinish();
        whole = IsRead();
        busy = false;
        busy.notify_all();
    }
};

int GlTextures::LevelShowing(float texelsPerPixel)
{
    // Level n serves from 2^n texels a pixel, as software GL chooses; GL itself goes by the nearest
    // level, which is never finer. The bounds are taken a little higher, so that rounding never
    // leaves a level out.
    constexpr float kMargin = 1.02f;
    float bound = 2 * kMargin;
    int level = 0;
    for (; level < kAtlasLevels - 1 && texelsPerPixel >= bound; ++level)
        bound *= 2;
    return level;
}

GlTextures::GlTextures() : worker(GlWorker::ForCurrentContext())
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
    ++frame;
    coveredReady = true;
    std::erase_if(copies, [this](const auto& entry) {
        const bool gone = entry.second.original.expired();
        if (gone)
            Free(entry.second);
        return gone;
    });
    std::erase_if(needs, [](const auto& entry) { return entry.second.page.expired(); });
    for (auto& [texture, copy] : copies) {
        if (copy.load && copy.load->whole)
            Finish(copy);
    }
    std::erase_if(asked, [this](const Ask& ask) {
        const TexturePtr page = ask.page.lock();
        return !page || IsSettled(*page);
    });
    tight = static_cast<float>(StorageBytes()) > kPageBudget * kTightShare;
    if (worker)
        Dispatch();
    else
        TakeSteps();
}

void GlTextures::Dispatch()
{
    int loading = static_cast<int>(std::ranges::count_if(
        copies, [](const auto& entry) { return entry.second.load && !entry.second.load->whole; }));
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
    const std::shared_ptr<Load> load = copy.load;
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
    const Load& load = *copy.load;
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
        Note(texture, finestLevel);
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
            Queue(texture,
                  TopFor(texture) < copies.at(&texture).top ? Urgency::Kept : Urgency::Foreseen);
        }
        Copy& copy = copies.at(&texture);
        copy.lastFrame = frame;
        glBindTexture(GL_TEXTURE_2D, copy.storage.name);
        if (copy.filterMode != texture.filterMode) {
            copy.filterMode = texture.filterMode;
            SetSampling(texture.filterMode);
        }
        return Vec2(texture.Size() >> copy.top) / Vec2(copy.storage.size);
    }

    Copy& copy = copies[&texture];
    copy.lastFrame = frame;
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
    const auto bytesOf = [this](const Texture& page) {
        const int top = TopFor(page);
        return StorageBytesOf(page.Size() >> top, kAtlasLevels - top);
    };
    std::size_t bytes = StorageBytes() + bytesOf(page);
    for (const Ask& ask : asked) {
        if (const TexturePtr waiting = ask.page.lock(); waiting && !copies.contains(waiting.get()))
            bytes += bytesOf(*waiting);
    }
    if (bytes <= kPageBudget)
        Queue(page, Urgency::Foreseen);
}

void GlTextures::KeepReady(std::span<const TextureUse> wanted, float pixelsPerUnit)
{
    for (const TextureUse& use : wanted) {
        if (use.texture && use.texture->IsAtlasPage())
            coveredReady = coveredReady &&
                           IsReady(*use.texture, LevelShowing(use.texelsPerUnit / pixelsPerUnit));
    }
    Want(wanted, pixelsPerUnit, Urgency::Kept, &Copy::lastKept);
}

void GlTextures::Foresee(std::span<const TextureUse> soon, float pixelsPerUnit)
{
    Want(soon, pixelsPerUnit, Urgency::Foreseen, &Copy::lastForeseen);
}

void GlTextures::Want(std::span<const TextureUse> pages, float pixelsPerUnit, Urgency urgency,
                      std::int64_t Copy::* lastWanted)
{
    for (const TextureUse& use : pages) {
        if (!use.texture || !use.texture->IsAtlasPage())
            continue;
        Note(*use.texture, LevelShowing(use.texelsPerUnit / pixelsPerUnit));
        if (const auto known = copies.find(use.texture); known != copies.end())
            known->second.*lastWanted = frame;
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
    if (!IsReady(page) || copies.at(&page).load)
        return false;
    const int top = copies.at(&page).top;
    const int wanted = TopFor(page);
    return top == wanted || (top < wanted && !tight);
}

void GlTextures::Note(Texture& page, int finestLevel)
{
    Need& need = needs[&page];
    // What a page that is gone was drawn with says nothing of another at its address.
    if (need.page.expired())
        need = {.page = page.weak_from_this()};
    need.lastFrames.at(std::clamp(finestLevel, 0, kAtlasLevels - 1)) = frame;
}

int GlTextures::TopFor(const Texture& page) const
{
    const int plain = LevelShowing(artPixelsPerPixel * page.leastTexelsPerArtPixel);
    const auto need = needs.find(&page);
    if (need == needs.end())
        return plain;
    for (int level = 0; level < plain; ++level) {
        if (need->second.lastFrames.at(level) >= frame - kNeedFrames)
            return level;
    }
    return plain;
}

void GlTextures::Hurry(Texture& page, int finestLevel)
{
    if (const auto known = copies.find(&page); known != copies.end())
        known->second.lastFrame = frame;
    Note(page, finestLevel);
    if (!IsSettled(page))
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
    } else if (IsSettled(page)) {
        return;
    }
    const auto place =
        std::ranges::find_if(asked, [urgency](const Ask& ask) { return ask.urgency < urgency; });
    asked.insert(place, {page.weak_from_this(), urgency});
}

GlTextures::Start GlTextures::StartLoad(Texture& page, Urgency urgency, std::optional<int> onlyFrom)
{
    const int top = onlyFrom.value_or(TopFor(page));
    const Storage wanted{.size = page.Size() >> top, .levels = kAtlasLevels - top};
    const auto known = copies.find(&page);
    const bool again = known != copies.end();
    const std::size_t freed =
        again ? StorageBytesOf(known->second.storage.size, known->second.storage.levels) : 0;
    const std::optional<Storage> room = MakeRoomFor(page, wanted, urgency, freed);
    if (!room)
        return Start::Refused;
    Copy& copy = copies[&page];
    if (!again) {
        copy.original = page.weak_from_this();
        copy.filterMode = page.filterMode;
        copy.lastFrame = urgency >= Urgency::Hurried ? frame : -1;
        copy.lastKept = urgency == Urgency::Kept ? frame : -1;
        copy.lastForeseen = frame;
    }
    copy.load = std::make_shared<Load>();
    Load& load = *copy.load;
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
    load.storage = wanted;
    load.make = true;
    glGenTextures(1, &load.storage.name);
    return Start::Made;
}

std::size_t GlTextures::StorageBytes() const
{
    std::size_t bytes = 0;
    for (const auto& [texture, copy] : copies) {
        bytes += StorageBytesOf(copy.storage.size, copy.storage.levels);
        if (copy.load)
            bytes += StorageBytesOf(copy.load->storage.size, copy.load->storage.levels);
    }
    return bytes;
}

GlTextures::Urgency GlTextures::WantOf(const Copy& copy) const
{
    const auto recent = [this](std::int64_t when) { return when >= frame - 1; };
    if (copy.load || recent(copy.lastFrame))
        return Urgency::Drawn;
    if (recent(copy.lastKept))
        return Urgency::Kept;
    return recent(copy.lastForeseen) ? Urgency::Foreseen : Urgency::None;
}

std::optional<GlTextures::Storage> GlTextures::MakeRoomFor(const Texture& page, Storage wanted,
                                                           Urgency urgency, std::size_t freed)
{
    std::size_t bytes = StorageBytes() + StorageBytesOf(wanted.size, wanted.levels);
    bytes -= std::min(bytes, freed);
    // The least wanted go first, and of those the longest undrawn.
    std::vector<std::tuple<Urgency, std::int64_t, const Texture*>> idle;
    std::size_t idleBytes = 0;
    for (const auto& [texture, copy] : copies) {
        // Those kept ready are as good as drawn: they are drawn as soon as what covers them goes.
        const Urgency want = copy.storage.levels > 0 ? WantOf(copy) : Urgency::Drawn;
        if (texture == &page || want >= std::min(urgency, Urgency::Kept))
            continue;
        idle.emplace_back(want, copy.lastFrame, texture);
        idleBytes += StorageBytesOf(copy.storage.size, copy.storage.levels);
    }
    std::ranges::sort(idle);
    const auto fitting = std::ranges::find_if(idle, [&](const auto& candidate) {
        return Fits(copies.at(std::get<const Texture*>(candidate)).storage, wanted);
    });
    // Storage that is handed on costs nothing to make, so one that nothing wants makes way for a
    // page that fits in it even within the budget.
    const bool within = bytes <= kPageBudget;
    if (fitting != idle.end() && (!within || std::get<Urgency>(*fitting) == Urgency::None))
        return copies.extract(std::get<const Texture*>(*fitting)).mapped().storage;
    if (within)
        return Storage{};
    // What is drawn, or soon will be, may go over the budget; what is only foreseen may not.
    if (urgency < Urgency::Kept && bytes - std::min(bytes, idleBytes) > kPageBudget)
        return std::nullopt;
    for (auto oldest = idle.begin(); oldest != idle.end() && bytes > kPageBudget; ++oldest) {
        const Copy copy = copies.extract(std::get<const Texture*>(*oldest)).mapped();
        bytes -= StorageBytesOf(copy.storage.size, copy.storage.levels);
        Discard(copy.storage.name);
    }
    return Storage{};
}

} // namespace dewdrop
