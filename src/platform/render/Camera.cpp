/*
 * Keeps the list of known cameras and converts between world and screen. `OnScreen` filters and
 * sorts the list anew at each call, and `Main` takes its first. Both conversions and the aspect
 * rest on `PixelRect`, so they agree on the same area.
 */
#include "platform/render/Camera.h"

#include "platform/render/Screen.h"
#include "platform/render/frame/FrameBuilder.h"
#include "platform/render/gl/GlDevice.h"

namespace dewdrop {

DEW_REGISTER(Camera)

namespace {

struct KnownCameras {
    std::vector<Ref<Camera>> all;
};

} // namespace

void Camera::Enlist()
{
    auto& cameras = Service<KnownCameras>().all;
    // `Loaded` and `Prepare` both enlist, so an earlier entry is removed first; empty references
    // go with it.
    std::erase_if(cameras, [this](const Ref<Camera>& camera) { return !camera || camera == this; });
    cameras.emplace_back(this);
}

std::vector<Ref<Camera>> Camera::OnScreen()
{
    const auto depthOf = [](const Ref<Camera>& camera) { return camera->depth; };
    std::vector<Ref<Camera>> cameras;
    for (const Ref<Camera>& camera : Service<KnownCameras>().all) {
        // Inserting at the upper bound keeps cameras of equal depth in the order of the list.
        if (camera && !camera->offscreen && camera->Enabled() && camera->object().ActiveInTree())
            cameras.insert(std::ranges::upper_bound(cameras, camera->depth, {}, depthOf), camera);
    }
    return cameras;
}

Ref<Camera> Camera::Main()
{
    const auto cameras = OnScreen();
    return cameras.empty() ? nullptr : cameras.front();
}

Rect Camera::PixelRect() const
{
    const Vec2 screen = ScreenSize();
    const Vec2 low = glm::clamp(viewport.min, 0.f, 1.f) * screen;
    // At least one pixel each way, so that `Aspect` and `ScreenToWorld` never divide by zero.
    return {low, glm::max(glm::clamp(viewport.max, 0.f, 1.f) * screen, low + 1.f)};
}

float Camera::Aspect() const
{
    const Vec2 size = PixelRect().Size();
    return size.x / size.y;
}

Rect Camera::WorldRect(float aspect) const
{
    return Rect::Around(object().Position(), Vec2(aspect, 1) * (2 * orthographicSize));
}

Vec2 Camera::ScreenToWorld(Vec2 screen) const
{
    const Rect pixels = PixelRect();
    // On a full 1920 by 1080 screen with a half height of 5.4, the middle of the right edge is (1,
    // 0) from the centre, which is 9.6 units to the right.
    return Vec2(object().Position()) + (screen - pixels.Center()) / pixels.Extents() * HalfSize();
}

Vec2 Camera::WorldToScreen(Vec2 world) const
{
    const Rect pixels = PixelRect();
    return pixels.Center() + (world - Vec2(object().Position())) / HalfSize() * pixels.Extents();
}

bool Camera::Sees(int layer) const
{
    // A layer in both lists is hidden.
    return (layers.empty() || std::ranges::count(layers, layer) > 0) &&
           std::ranges::count(hiddenLayers, layer) == 0;
}

TexturePtr Camera::Capture(IVec2 size) const
{
    // Filled with the opaque background first, which is all that remains if no device can be
    // acquired.
    TexturePtr picture = Texture::Create(size.x, size.y, background.WithAlpha(1));
    picture->filterMode = FilterMode::Trilinear;
    if (GlDevice* device = GlDevice::Acquire()) {
        device->DrawInto(*picture, [&] {
            device->Draw(Service<FrameBuilder>().Build(*this, {Vec2(0), Vec2(picture->Size())}));
        });
    }
    return picture;
}

} // namespace dewdrop
