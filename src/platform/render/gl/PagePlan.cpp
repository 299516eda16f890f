#include "platform/render/gl/PagePlan.h"

#include <algorithm>
#include <tuple>

namespace dewdrop {

namespace {

/// The most storage, as a share of what it holds, that a page may take over from another.
constexpr float kMostStorageForItsPage = 1.25f;
/// How long a page is taken to need a level that it was drawn with: a pan or a panel that comes
/// back within this finds it still there.
constexpr std::int64_t kNeedFrames = 300;
/// A page kept always is kept for when it is shown again; the finer levels that it was drawn with
/// are given up, where the budget is tight, as soon as it is not, and come in again as it is shown.
constexpr std::int64_t kKeptNeedFrames = 1;
/// The share of the budget in use above which a page that has more levels than it is drawn with
/// comes in again with fewer.
constexpr float kTightShare = 0.85f;

} // namespace

PagePlan::Shape PagePlan::Shape::Of(const Texture& page, int top)
{
    return {.size = page.Size() >> top, .levels = kAtlasLevels - top};
}

std::size_t PagePlan::Shape::Bytes() const
{
    std::size_t bytes = 0;
    for (int level = 0; level < levels; ++level)
        bytes += AtlasLevelBytes(size.x, size.y, level);
    return bytes;
}

bool PagePlan::Shape::Fits(Shape wanted) const
{
    const auto area = [](IVec2 of) { return static_cast<float>(of.x) * of.y; };
    return levels == wanted.levels && size.x >= wanted.size.x && size.y >= wanted.size.y &&
           area(size) <= area(wanted.size) * kMostStorageForItsPage;
}

int PagePlan::LevelShowing(float texelsPerPixel)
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

void PagePlan::NextFrame()
{
    ++frame;
    std::erase_if(needs, [](const auto& entry) { return entry.second.page.expired(); });
    std::erase_if(pins, [](const auto& entry) { return entry.second.page.expired(); });
}

void PagePlan::Review(std::size_t inUse, const std::function<bool(const Texture&)>& settled)
{
    std::erase_if(asked, [&](const Ask& ask) {
        const TexturePtr page = ask.page.lock();
        return !page || settled(*page);
    });
    tight = static_cast<float>(inUse) > static_cast<float>(budget) * kTightShare;
    for (const auto& [address, pin] : pins) {
        if (const TexturePtr page = pin.page.lock())
            Queue(*page, Urgency::Hurried, settled(*page));
    }
}

void PagePlan::Note(Texture& page, int finestLevel)
{
    Need& need = needs[&page];
    // What a page that is gone was drawn with says nothing of another at its address.
    if (need.page.expired())
        need = {.page = page.weak_from_this()};
    need.lastFrames.at(std::clamp(finestLevel, 0, kAtlasLevels - 1)) = frame;
}

int PagePlan::TopFor(const Texture& page) const
{
    // A page kept always has its pinned levels, and those it was drawn with of late; what its
    // sprites would show at their own size does not count, since it is kept for when it is shown.
    const auto pin = pins.find(&page);
    const bool kept = pin != pins.end() && !pin->second.page.expired();
    const int plain = kept ? pin->second.finestLevel
                           : LevelShowing(artPixelsPerPixel * page.leastTexelsPerArtPixel);
    if (const auto need = needs.find(&page); need != needs.end()) {
        for (int level = 0; level < plain; ++level) {
            if (need->second.lastFrames.at(level) >= frame - (kept ? kKeptNeedFrames : kNeedFrames))
                return level;
        }
    }
    return plain;
}

bool PagePlan::IsSettled(const Texture& page, std::optional<int> top) const
{
    if (!top)
        return false;
    const int wanted = TopFor(page);
    return *top == wanted || (*top < wanted && !tight);
}

void PagePlan::KeepAlways(Texture& page, int finestLevel)
{
    pins[&page] = {.page = page.weak_from_this(),
                   .finestLevel = std::clamp(finestLevel, 0, kAtlasLevels - 1)};
}

bool PagePlan::IsKeptAlways(const Texture& page) const
{
    const auto pin = pins.find(&page);
    return pin != pins.end() && !pin->second.page.expired();
}

void PagePlan::Queue(Texture& page, Urgency urgency, bool settled)
{
    const auto same =
        std::ranges::find_if(asked, [&](const Ask& ask) { return ask.page.lock().get() == &page; });
    if (same != asked.end()) {
        if (same->urgency >= urgency)
            return;
        asked.erase(same);
    } else if (settled) {
        return;
    }
    const auto place =
        std::ranges::find_if(asked, [urgency](const Ask& ask) { return ask.urgency < urgency; });
    asked.insert(place, {page.weak_from_this(), urgency});
}

bool PagePlan::HasRoomAhead(const Texture& page, std::size_t inUse,
                            const std::function<bool(const Texture&)>& held) const
{
    const auto bytesOf = [this](const Texture& of) { return Shape::Of(of, TopFor(of)).Bytes(); };
    std::size_t bytes = inUse + bytesOf(page);
    for (const Ask& ask : asked) {
        if (const TexturePtr waiting = ask.page.lock(); waiting && !held(*waiting))
            bytes += bytesOf(*waiting);
    }
    return bytes <= budget;
}

PagePlan::Urgency PagePlan::WantOf(const Texture& page, const Marks& marks, bool loading) const
{
    const auto recent = [this](std::int64_t when) { return when >= frame - 1; };
    if (loading || recent(marks.drawn) || IsKeptAlways(page))
        return Urgency::Drawn;
    if (recent(marks.kept))
        return Urgency::Kept;
    return recent(marks.foreseen) ? Urgency::Foreseen : Urgency::None;
}

PagePlan::Marks PagePlan::FirstMarks(Urgency urgency) const
{
    return {.drawn = urgency >= Urgency::Hurried ? frame : -1,
            .kept = urgency == Urgency::Kept ? frame : -1,
            .foreseen = frame};
}

std::optional<PagePlan::Room> PagePlan::MakeRoomFor(const Texture& page, Shape wanted,
                                                    Urgency urgency, std::size_t inUse,
                                                    std::size_t freed,
                                                    std::span<const Held> held) const
{
    std::size_t bytes = inUse + wanted.Bytes();
    bytes -= std::min(bytes, freed);
    // The least wanted go first, and of those the longest undrawn.
    std::vector<std::tuple<Urgency, std::int64_t, const Texture*, Shape>> idle;
    std::size_t idleBytes = 0;
    for (const Held& each : held) {
        // Those kept ready are as good as drawn: they are drawn as soon as what covers them goes.
        const Urgency want =
            each.storage.levels > 0 ? WantOf(*each.page, each.marks, each.loading) : Urgency::Drawn;
        if (each.page == &page || want >= std::min(urgency, Urgency::Kept))
            continue;
        idle.emplace_back(want, each.marks.drawn, each.page, each.storage);
        idleBytes += each.storage.Bytes();
    }
    std::ranges::sort(idle, [](const auto& a, const auto& b) {
        return std::tie(std::get<0>(a), std::get<1>(a), std::get<2>(a)) <
               std::tie(std::get<0>(b), std::get<1>(b), std::get<2>(b));
    });
    const auto fitting = std::ranges::find_if(
        idle, [&](const auto& candidate) { return std::get<Shape>(candidate).Fits(wanted); });
    // Storage that is handed on costs nothing to make, so one that nothing wants makes way for a
    // page that fits in it even within the budget.
    const bool within = bytes <= budget;
    if (fitting != idle.end() && (!within || std::get<Urgency>(*fitting) == Urgency::None))
        return Room{.handedOnBy = std::get<const Texture*>(*fitting)};
    if (within)
        return Room{};
    if (urgency < Urgency::Kept && bytes - std::min(bytes, idleBytes) > budget)
        return std::nullopt;
    Room room;
    for (auto oldest = idle.begin(); oldest != idle.end() && bytes > budget; ++oldest) {
        room.pushedOut.push_back(std::get<const Texture*>(*oldest));
        bytes -= std::get<Shape>(*oldest).Bytes();
    }
    return room;
}

} // namespace dewdrop
