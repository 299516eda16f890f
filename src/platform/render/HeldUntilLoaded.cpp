#include "platform/render/HeldUntilLoaded.h"

#include "platform/app/App.h"
#include "platform/app/Time.h"
#include "platform/render/Camera.h"
#include "platform/render/frame/FrameBuilder.h"
#include "platform/render/gl/GlDevice.h"

namespace dewdrop {

namespace {

/// A panel that pops in is smaller at first than it becomes.
constexpr Vec2 kLookedAtView{2, 2};
/// Of a hold on what is out of view: it holds nothing back until that comes into view.
constexpr std::int64_t kUntilInView = -2;

/// Apart from the builder of the frame, which is busy while this looks.
struct PageFinder {
    FrameBuilder builder;
};

/// The holds that may be holding, so that what is not held is known without a walk of the tree.
struct Holding {
    std::vector<Ref<const HeldUntilLoaded>> holds;

    /// Lets go of those that have let go.
    const std::vector<Ref<const HeldUntilLoaded>>& Now()
    {
        std::erase_if(holds, [](const auto& hold) { return !hold || !hold->IsHolding(); });
        return holds;
    }

    void Add(const HeldUntilLoaded& hold)
    {
        if (std::ranges::find(holds, Ref<const HeldUntilLoaded>(&hold)) == holds.end())
            holds.emplace_back(&hold);
    }
};

} // namespace

DEW_REGISTER(HeldUntilLoaded)

Ref<HeldUntilLoaded> HeldUntilLoaded::HoldOn(Object& object, std::int64_t mostFrames)
{
    const Ref<HeldUntilLoaded> held = object.Get<HeldUntilLoaded>();
    const Ref<HeldUntilLoaded> hold = held ? held : object.Add<HeldUntilLoaded>();
    hold->Hold(mostFrames);
    return hold;
}

void HeldUntilLoaded::Hold(std::int64_t mostFrames)
{
    mostFramesHeld = mostFrames;
    heldSince = CurrentHost().WantsPicture() ? FrameCount() : -1;
    if (heldSince >= 0)
        Service<Holding>().Add(*this);
}

bool HeldUntilLoaded::IsHolding() const
{
    // It lets go as it is drawn, after the tweens of the frame in which it has waited long enough.
    return heldSince >= 0 && FrameCount() - heldSince <= mostFramesHeld + 1 && IsLive();
}

bool HeldUntilLoaded::IsHeld(const Object& object)
{
    const auto& holds = Service<Holding>().Now();
    return std::ranges::any_of(holds, [&](const auto& hold) {
        return object.IsWithin(Ref<const Object>(&hold->object()));
    });
}

bool HeldUntilLoaded::AnyHoldingSince(std::int64_t frame)
{
    return std::ranges::any_of(Service<Holding>().Now(),
                               [frame](const auto& hold) { return hold->heldSince >= frame; });
}

void HeldUntilLoaded::Adjust(DrawInheritance& inheritance) const
{
    if ((heldSince < 0 && heldSince != kUntilInView) || finding)
        return;
    GlDevice* device = GlDevice::Acquire();
    if (!device) {
        heldSince = -1;
        return;
    }
    bool ready = true;
    bool inView = false;
    const auto waitFor = [&](Texture* page, int finestLevel) {
        if (page && page->IsAtlasPage()) {
            ready = ready && device->IsReady(*page, finestLevel);
            device->Hurry(*page, finestLevel);
        }
    };
    finding = true;
    for (const Ref<Camera>& camera : Camera::OnScreen()) {
        if (!camera->Sees(object().Layer()))
            continue;
        const DrawList& list =
            Service<PageFinder>().builder.BuildUnder(object(), *camera, kLookedAtView);
        // The list sees more than the camera, and its pages are measured as the camera shows them.
        const float pixelsPerUnit = list.PixelsPerUnit() * kLookedAtView.y;
        for (const TextureUse& use : list.Uses()) {
            inView = true;
            waitFor(use.texture, GlTextures::LevelShowing(use.texelsPerUnit / pixelsPerUnit));
        }
    }
    finding = false;
    // Made out of view, as a fairy is before she is put on the hatching stage, it is waited for
    // once it comes into view, as large as it is drawn there.
    if (!inView) {
        heldSince = kUntilInView;
        return;
    }
    if (heldSince == kUntilInView) {
        heldSince = FrameCount();
        Service<Holding>().Add(*this);
    }
    if (ready || FrameCount() - heldSince > mostFramesHeld)
        heldSince = -1;
    else
        inheritance.alpha = 0;
}

} // namespace dewdrop
