/*
 * Finds the harm that long random play can do: input that stays blocked, items or fairies in a
 * wrong state, and growth without end. The free functions gather the facts, and the methods judge
 * them and throw through Breach at the first that does not hold. CheckInput and CheckGrowth
 * compare with earlier calls, so they need one Watchdog kept for a whole launch; CheckAtRest looks
 * only at the present scene.
 */
#include "playtest/random/Watchdog.h"

#include "fairies/pet/Fairy.h"
#include "foundation/rooms/DontDestory.h"
#include "foundation/rooms/MyGlobal.h"
#include "platform/render/Camera.h"
#include "platform/render/gl/GlDevice.h"
#include "platform/scene/Scene.h"
#include "platform/ui/EventSystem.h"
#include "play/touch/TouchFrame.h"

#include <malloc.h>
#include <sanitizer/allocator_interface.h>

#include <set>
#include <stdexcept>

namespace dewdrop {

namespace {

/// Well beyond the longest sequence that must not be disturbed, even when another follows it.
constexpr double kLongestLockSeconds = 30;

// Thirteen readings have twelve steps between them, of which at least ten must be rises.
constexpr std::size_t kGaugeReadings = 13;
constexpr int kSteadyRises = 10;
constexpr std::int64_t kMostObjectRise = 60;
constexpr std::int64_t kMostHeapRise = 4 << 20;

template <class... Args>
[[noreturn]] void Breach(fmt::format_string<Args...> format, Args&&... args)
{
    throw std::runtime_error(fmt::format(format, std::forward<Args>(args)...));
}

/// Empty when the game answers touches.
std::string_view WhatBlocksInput()
{
    const Ref<TouchFrame> touchFrame = TouchFrame::Existing();
    const Ref<DontDestory> switcher = DontDestory::Existing();
    if (!EventSystem::Current().Enabled())
        return "the UI has been switched off";
    if (touchFrame && !touchFrame->allTouchCanUse)
        return "the touch dispatcher has been switched off";
    if (switcher && switcher->IsSwitching())
        return "rooms have been switching";
    return {};
}

/// No pan brings it into view.
bool IsOutOfReach(const Goods& item)
{
    // Without the global, without both of its ranges, or outside the active scene there is nothing
    // to measure against, and the item counts as within reach.
    const Ref<MyGlobal> global = MyGlobal::Existing();
    if (!global || !global->leftRange || !global->rightDownRange ||
        !item.object().IsWithin(global->ActiveScene_Tf()))
        return false;
    const Rect room{{global->leftRange->Position().x, -Camera::kDesignHalfHeight},
                    {global->rightDownRange->Position().x, Camera::kDesignHalfHeight}};
    // An item inside a vessel or one that cannot be touched is not judged. Overlapping the room in
    // part is enough to be in reach.
    return item.CanTouch() && !item.parentVessel && !room.Overlaps(item.Bounds());
}

/// Software GL keeps its textures on the heap, and the atlas pages that it holds fill their budget
/// as more of the game is seen: that is a cache filling, not memory that keeps growing.
std::int64_t HeapBytes()
{
#if __has_feature(address_sanitizer)
    // AddressSanitizer brings its own allocator, so the figures of glibc would not show what the
    // game holds.
    auto bytes = static_cast<std::int64_t>(__sanitizer_get_current_allocated_bytes());
#else
    const auto heap = mallinfo2();
    // Large blocks are mapped on their own and are missing from uordblks; hblkhd adds them.
    auto bytes = static_cast<std::int64_t>(heap.uordblks + heap.hblkhd);
#endif
    if (const GlDevice* device = GlDevice::IfMade())
        bytes -= static_cast<std::int64_t>(device->PageStorageBytes());
    return bytes;
}

} // namespace

void Watchdog::CheckInput()
{
    const std::string_view blocker = WhatBlocksInput();
    if (blocker.empty())
        lastResponsive = GameTime();
    else if (GameTime() - lastResponsive > kLongestLockSeconds)
        Breach("{} for {} s", blocker, kLongestLockSeconds);
}

void Watchdog::CheckAtRest()
{
    Scene::Current().Root().Walk(Search::Active, [](Object& object) {
        // One sum tests all three, since a NaN or an infinity in any coordinate carries through
        // the addition.
        if (const Vec3 at = object.Position(); !std::isfinite(at.x + at.y + at.z))
            Breach("the position of \"{}\" is no number", object.Path());
        if (const auto item = object.Get<TouchItem>(); item && item->FingerID != kNoFinger)
            Breach("\"{}\" is held by a finger that has left", object.Path());
        if (const auto item = object.Get<Goods>(); item && IsOutOfReach(*item)) {
            // IsOutOfReach holds only if the global and both ranges exist, so they are used here
            // without a test.
            const MyGlobal& global = MyGlobal::Instance();
            Breach("\"{}\" is out of reach at {}, {}, with \"{}\" at {} and \"{}\" at {}",
                   object.Path(), object.Position().x, object.Position().y,
                   global.leftRange->Path(), global.leftRange->Position().x,
                   global.rightDownRange->Path(), global.rightDownRange->Position().x);
        }
    });

    std::set<FairyType> met;
    const Ref<MyGlobal> global = MyGlobal::Existing();
    for (const Ref<Fairy>& fairy : global ? global->allFairys() : std::vector<Ref<Fairy>>()) {
        if (fairy && !met.insert(fairy->fairyType).second)
            Breach("the fairy {} is there twice", EnumName(fairy->fairyType));
    }
}

void Watchdog::CheckGrowth()
{
    std::map<std::string, std::int64_t> census;
    objects = 0;
    // Unlike the check at rest, this counts inactive objects too, so hidden leftovers show up.
    Scene::Current().Root().Walk(Search::All, [&](Object& object) {
        ++census[object.Name()];
        ++objects;
    });
    for (const auto& [name, count] : census) {
        // A name gets its gauge when it is first seen, and no reading in a call where it is
        // absent. Ten rises need eleven readings, so no name can breach earlier than that.
        if (const auto rise = objectsByName[name].SteadyRise(count); rise > kMostObjectRise)
            Breach("objects called \"{}\" keep multiplying: up by {} to {}", name, rise, count);
    }
    heapBytes = HeapBytes();
    if (const auto rise = heap.SteadyRise(heapBytes); rise > kMostHeapRise)
        Breach("memory keeps growing: up by {} kB to {} kB", rise >> 10, heapBytes >> 10);
}

std::int64_t Watchdog::Gauge::SteadyRise(std::int64_t reading)
{
    // Keeps the highest value so far, so that a dip and the climb back are no rise: 100, 90, 120
    // is stored as 100, 100, 120, with one rise of 20.
    peaks.push_back(peaks.empty() ? reading : std::max(peaks.back(), reading));
    if (peaks.size() > kGaugeReadings)
        peaks.pop_front();
    std::vector<std::int64_t> rises;
    for (std::size_t i = 1; i < peaks.size(); ++i) {
        if (peaks[i] > peaks[i - 1])
            rises.push_back(peaks[i] - peaks[i - 1]);
    }
    if (std::ssize(rises) < kSteadyRises)
        return 0;
    // By the median, so that a room seen for the first time does not count for the rest.
    std::ranges::sort(rises);
    // Nine rises of 5 and one of 500 have the median 5 and give 5 * 10 = 50, below the limit of 60
    // objects, where their sum would be 545.
    return rises[rises.size() / 2] * std::ssize(rises);
}

} // namespace dewdrop
