#include "platform/render/Screen.h"

#include "platform/app/App.h"
#include "platform/render/Camera.h"
#include "platform/render/StandIn.h"
#include "platform/render/frame/FrameBuilder.h"
#include "platform/render/gl/GlDevice.h"

namespace dewdrop {

namespace {

/// How much more than each camera sees is looked at for pages to bring in ahead: half a screen
/// to each side, as the camera pans sideways, and a little above and below.
constexpr Vec2 kForesight{2, 1.5f};

/// Builds the lists of what lies around the cameras' views.
struct Foresight {
    FrameBuilder builder;
};

DrawStats DrawCameras(GlDevice* device)
{
    DrawStats stats;
    if (device)
        device->Clear();
    for (const Ref<Camera>& camera : Camera::OnScreen()) {
        const DrawList& list = Service<FrameBuilder>().Build(*camera, camera->PixelRect());
        list.AddTo(stats);
        if (!device)
            continue;
        device->Draw(list);
        StandIn::DrawOver(*device, *camera);
        device->Foresee(
            Service<Foresight>().builder.Build(*camera, camera->PixelRect(), kForesight).Uses(),
            list.PixelsPerUnit());
    }
    if (device)
        StandIn::Settle();
    return stats;
}

} // namespace

IVec2 ScreenSize()
{
    return CurrentHost().ScreenSize();
}

DrawStats DrawScreen()
{
    GlDevice* device = GlDevice::Acquire();
    return device ? DrawCameras(device) : DrawStats{};
}

TexturePtr CaptureScreen()
{
    GlDevice* device = GlDevice::Acquire();
    if (!device)
        return nullptr;
    TexturePtr picture = Texture::Create(ScreenSize().x, ScreenSize().y);
    device->DrawInto(*picture, [&] { DrawCameras(device); });
    return picture;
}

TexturePtr ReadScreen()
{
    GlDevice* device = GlDevice::Acquire();
    if (!device)
        return nullptr;
    TexturePtr picture = Texture::Create(ScreenSize().x, ScreenSize().y);
    device->ReadScreen(*picture);
    return picture;
}

DrawStats RehearseScreen()
{
    return DrawCameras(nullptr);
}

} // namespace dewdrop
