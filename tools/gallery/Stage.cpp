/*
 * Hangs one template, or an empty object, under a holder and renders it through a camera of its
 * own into textures. Show or Clear has to come first, since Snapshot reads the holder. What is
 * framed by its contents is measured by InkBounds and drawn by Capture; both borrow the camera's
 * settings and put them back. Film plays a motion twice, once to measure and once to draw, with
 * the host's frame time changed meanwhile.
 */
#include "Stage.h"

#include "ContactSheet.h"
#include "platform/render/Screen.h"
#include "platform/render/SpriteMask.h"
#include "platform/render/frame/FrameBuilder.h"
#include "platform/skeleton/Animator.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Layout.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Text.h"
#include "playtest/Player.h"

namespace dewdrop {

namespace {

constexpr float kWholeWorld = 1000;
constexpr float kMargin = 0.15f;
constexpr int kUsualFrames = 8;
constexpr float kFramePadding = 10;

template <class... Kinds>
bool IsAnyOf(const Component& component)
{
    // dynamic_cast also accepts classes derived from a listed kind, so those stay too.
    return (dynamic_cast<const Kinds*>(&component) || ...);
}

/// Game code expects the rest of the game around it, so it stays out unless it is asked for.
void RemoveBehaviour(Object& root)
{
    for (const Ref<Component>& component : root.GetAllInChildren<Component>(Search::All)) {
        if (!IsAnyOf<Renderer, SortingGroup, DrawScope, SpriteMask, Camera, RectTransform, Layout,
                     ScrollView, TextEffect, Animator, BoneFollower>(*component))
            component->DestroyComponent();
    }
}

// Looks only at the first graphic found. A template that brings a canvas above it gets no second
// one.
bool NeedsCanvas(Object& root)
{
    const auto graphic = root.GetInChildren<Graphic>(Search::All);
    return graphic && !graphic->GetInParent<Canvas>();
}

Rect Padded(const Rect& rect)
{
    // Applies to each side: a 2 by 1 rectangle becomes 2.3 by 1.3. An empty one becomes 0.3 by
    // 0.3, so callers can divide by its size.
    return {rect.min - kMargin, rect.max + kMargin};
}

} // namespace

Stage::Stage(const Request& request, Player& player)
    : request(request), player(player), camera(Object::Create("galleryCamera")->Add<Camera>())
{
    camera->background = request.background;
    camera->depth = -1;
    // One number sets x and leaves y at 0, so 7 puts the camera at (7, 0).
    if (!request.camera.empty())
        camera->object().SetPosition(
            Vec2(request.camera[0], request.camera.size() > 1 ? request.camera[1] : 0));
}

Ref<Object> Stage::Show(const std::string& path)
{
    if (!Template::Exists(path))
        throw std::runtime_error(fmt::format("there is no template \"{}\"", path));
    if (holder)
        holder->DestroyNow();
    holder = Object::Create("stage");
    // Stays inactive until components are removed and parts switched, so that nothing in the
    // template is active in the tree before then.
    holder->SetActive(false);
    Ref<Object> root = Template::Load(path).Instantiate(holder);
    if (root && NeedsCanvas(*root)) {
        // The canvas has to be above the template while it is instantiated, so the first copy only
        // serves to find out and is replaced.
        root->DestroyNow();
        holder->Add<Canvas>()->FollowCamera();
        root = Template::Load(path).Instantiate(holder);
    }
    if (!root)
        throw std::runtime_error(fmt::format("the template \"{}\" is broken", path));
    if (!request.live)
        RemoveBehaviour(*root);
    player.Step();

    // The template's own root may be switched off. Hiding runs after showing, so a name in both
    // lists ends up hidden.
    root->SetActive(true);
    for (const std::string& name : request.show)
        Part(*root, name).SetActive(true);
    for (const std::string& name : request.hide)
        Part(*root, name).SetActive(false);
    holder->SetActive(true);
    player.Step(2);
    return root;
}

Ref<Object> Stage::Clear()
{
    if (holder)
        holder->DestroyNow();
    holder = Object::Create("stage");
    return holder;
}

Object& Stage::Part(Object& root, const std::string& name)
{
    const Ref<Object> found = root.Find(name) ? root.Find(name) : root.FindDeep(name);
    if (!found)
        throw std::runtime_error(fmt::format("{} has no object \"{}\"", root.Name(), name));
    return *found;
}

Rect Stage::InkBounds()
{
    // The view is widened for the build, so that things beyond the normal view are measured too.
    // Whole quads count, with any transparent border they have.
    const float size = std::exchange(camera->orthographicSize, kWholeWorld);
    std::optional<Rect> ink;
    for (const Batch& batch :
         Service<FrameBuilder>().Build(*camera, camera->PixelRect()).Batches()) {
        for (const Quad& quad : batch.quads) {
            for (const Vertex& corner : quad)
                ink = ink.value_or(Rect{corner.point, corner.point}).Including(corner.point);
        }
    }
    camera->orthographicSize = size;
    return ink.value_or(Rect{});
}

TexturePtr Stage::Capture(const Rect& world, float pixelsPerUnit)
{
    const Vec3 position = camera->object().Position();
    const float size = std::exchange(camera->orthographicSize, world.Extents().y);
    camera->object().SetPosition(world.Center());
    // The scale that would make each side just reach the texture limit. The smallest of the three
    // is used for both sides, which keeps the proportions: with a limit of 1000, a 20 by 10 view
    // asked for at 100 pixels a unit is drawn at 50, as 1000 by 500.
    const Vec2 most = float{Texture::kLargestSide} / world.Size();
    TexturePtr picture =
        camera->Capture(glm::round(world.Size() * std::min({pixelsPerUnit, most.x, most.y})));
    camera->object().SetPosition(position);
    camera->orthographicSize = size;
    return picture;
}

TexturePtr Stage::Snapshot()
{
    const Vec2 screen = ScreenSize();
    // A span changes only the width; the height stays the camera's. Sixty units on a screen 1920
    // wide give 32 pixels a unit.
    if (request.span) {
        const Vec2 size(*request.span, camera->WorldRect().Size().y);
        return Capture(Rect::Around(camera->object().Position(), size), screen.x / size.x);
    }
    const auto canvas = holder->GetInChildren<Canvas>();
    if (!request.camera.empty() || (canvas && !canvas->worldSpace))
        return CaptureScreen();
    const Rect ink = Padded(InkBounds());
    // Never wider than two screens: 100 units on a 1920 screen get at most 38.4 pixels each.
    return Capture(ink, std::min(kPixelsPerUnit, 2 * screen.x / ink.Size().x));
}

void Stage::Film(const std::function<void()>& start, float seconds, ContactSheet& sheet)
{
    const int count = request.frames.value_or(kUsualFrames);
    const auto eachFrame = [&](const std::function<void(float)>& visit) {
        start();
        ScriptedHost& host = player.GetHost();
        const float usualStep = host.frameSeconds;
        const float interval = seconds / float(count);
        // Splits the interval into equal steps no longer than the usual one. At a usual 1/60 s, 8
        // frames over 1 s are 0.125 s apart, which makes 8 steps of 0.015625 s.
        const int steps = std::max(1, int(std::ceil(interval / usualStep)));
        // A frame of no length lets the start take effect while the motion is still at time 0,
        // which the first picture shows.
        host.frameSeconds = 0;
        player.Step();
        host.frameSeconds = interval / float(steps);
        for (int frame = 0; frame < count; ++frame, player.Step(steps))
            visit(float(frame) * interval);
        host.frameSeconds = usualStep;
    };

    // All frames share one view, so that a movement shows as one.
    std::optional<Rect> reach;
    eachFrame([&](float) {
        const Rect ink = InkBounds();
        reach = reach.value_or(ink).Including(ink.min).Including(ink.max);
    });
    // Needs at least one frame, or there would be no reach to read.
    const Rect view = Padded(*reach);
    // A view of 3 by 2 counts as wide, as 3 is more than 2.6, and gets up to 4 columns; a square
    // one gets up to 8.
    const int columns = std::min(count, view.Size().x > view.Size().y * 1.3f ? 4 : kUsualFrames);
    const float width = float(ContactSheet::kWidth) / float(columns) - kFramePadding;
    eachFrame([&](float time) {
        const TexturePtr picture = Capture(view, std::min(kPixelsPerUnit, width / view.Size().x));
        // The pivot is where the world's origin falls in the picture, as a fraction: a view from
        // (-1, 0) to (3, 2) gives (0.25, 0).
        sheet.Add(Sprite::FromTexture(picture, -view.min / view.Size()),
                  fmt::format("{:.2f} s", time), true);
    });
}

} // namespace dewdrop
