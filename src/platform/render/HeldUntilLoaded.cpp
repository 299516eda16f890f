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

/// Apart from the builder of the frame, which is busy while this looks.
struct PageFinder {
    FrameBuilder builder;
};

} // namespace

DEW_REGISTER(HeldUntilLoaded)

Ref<HeldUntilLoaded> HeldUntilLoaded::HoldOn(Object& object)
{
    const Ref<HeldUntilLoaded> held = object.Get<HeldUntilLoaded>();
    const Ref<HeldUntilLoaded> hold = held ? held : object.Add<HeldUntilLoaded>();
    hold->Hold();
    return hold;
}

void HeldUntilLoaded::Hold()
{
    heldSince = CurrentHost().WantsPicture() ? FrameCount() : -1;
}

bool HeldUntilLoaded::IsHolding() const
{
    return heldSince >= 0 && FrameCount() - heldSince <= kMostFramesHeld;
}

void HeldUntilLoaded::Adjust(DrawInheritance& inheritance) const
{
    if (heldSince < 0 || finding)
        return;
    GlDevice* device = GlDevice::Acquire();
    if (!device) {
        heldSince = -1;
        return;
    }
    bool ready = true;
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
        for (const TextureUse& use : list.Uses())
            waitFor(use.texture, GlTextures::LevelShowing(use.texelsPerUnit / pixelsPerUnit));
    }
    finding = false;
    if (ready || FrameCount() - heldSince > kMostFramesHeld)
        heldSince = -1;
    else
        inheritance.alpha = 0;
}

} // namespace dewdrop
