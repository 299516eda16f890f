/*
 * Builds a draw list of an object for each camera on screen that sees it, and replays it over that
 * camera's view while something shown since is still held for loading. The functions share one
 * `StandIns` service: `Leave` adds to it, `DrawOver` reads it for one camera, and `Settle` empties
 * it whole, so it must run after the last camera.
 */
#include "platform/render/StandIn.h"

#include "platform/app/App.h"
#include "platform/app/Time.h"
#include "platform/render/Camera.h"
#include "platform/render/HeldUntilLoaded.h"
#include "platform/render/Texture.h"
#include "platform/render/frame/FrameBuilder.h"
#include "platform/render/gl/GlDevice.h"

namespace dewdrop {

namespace {

struct Picture {
    Ref<const Camera> camera;
    DrawList list;
    /// Keeps what the list draws for as long as it may be drawn.
    std::vector<TexturePtr> textures;
};

struct StandIns {
    FrameBuilder builder;
    std::vector<Picture> pictures;
    /// The frame in which the last of them was left.
    std::int64_t since = 0;
};

bool StillWanted()
{
    return HeldUntilLoaded::AnyHoldingSince(Service<StandIns>().since);
}

} // namespace

void StandIn::Leave(const Object& object)
{
    if (!GlDevice::WhileDrawing() || !object.ActiveInTree() || HeldUntilLoaded::IsHeld(object))
        return;
    StandIns& standIns = Service<StandIns>();
    // One frame number serves all the pictures, so a later call moves it on for earlier ones too.
    standIns.since = FrameCount();
    for (const Ref<Camera>& camera : Camera::OnScreen()) {
        if (!camera->Sees(object.Layer()))
            continue;
        Picture picture{camera, standIns.builder.BuildUnder(object, *camera), {}};
        // It is drawn over a view that is already there.
        picture.list.SetBackground(kClear);
        bool held = true;
        for (const Batch& batch : picture.list.Batches()) {
            if (!batch.state.texture)
                continue;
            TexturePtr texture = batch.state.texture->weak_from_this().lock();
            // The lock gives null when no shared pointer owns the texture. One such texture rules
            // out the whole picture, whose list could otherwise outlive it.
            held = held && texture;
            picture.textures.push_back(std::move(texture));
        }
        if (held && !picture.list.Batches().empty())
            standIns.pictures.push_back(std::move(picture));
    }
}

void StandIn::DrawOver(GlDevice& device, const Camera& camera)
{
    // Pictures stay in the list until `Settle`, so the wait is asked about again here.
    if (Service<StandIns>().pictures.empty() || !StillWanted())
        return;
    for (const Picture& picture : Service<StandIns>().pictures) {
        if (picture.camera == &camera)
            device.Draw(picture.list);
    }
}

void StandIn::Settle()
{
    StandIns& standIns = Service<StandIns>();
    if (!standIns.pictures.empty() && !StillWanted())
        standIns.pictures.clear();
}

bool StandIn::Any()
{
    return !Service<StandIns>().pictures.empty();
}

} // namespace dewdrop
