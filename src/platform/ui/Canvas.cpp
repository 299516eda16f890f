/*
 * Fits canvases to the main camera's view and converts screen pixels to world units. Activation
 * puts a canvas in a shared list that FollowCameraAll walks, and deactivation takes it out.
 * Fitting, ScreenToWorld and ScaleFactor all start from View::Current, so they agree on the
 * picture's centre and height.
 */
#include "platform/ui/Canvas.h"

#include "platform/render/Camera.h"
#include "platform/render/Screen.h"

namespace dewdrop {

DEW_REGISTER(Canvas)
DEW_REGISTER(CanvasGroup)
DEW_REGISTER(RectClip)

namespace {

struct LiveCanvases {
    std::vector<Ref<Canvas>> list;
};

/// What the main camera shows, or would show if there were one.
struct View {
    Rect pixels;
    Vec2 center{0};
    float height = 2 * Camera::kDesignHalfHeight;

    static View Current()
    {
        if (const Ref<Camera> camera = Camera::Main())
            return {camera->PixelRect(), camera->object().Position(), 2 * camera->orthographicSize};
        return {.pixels = {Vec2(0), Vec2(ScreenSize())}};
    }

    Vec2 PixelSize() const { return glm::max(pixels.Size(), 1.0f); }
};

} // namespace

void Canvas::FollowCameraAll()
{
    for (const Ref<Canvas>& canvas : Service<LiveCanvases>().list)
        canvas->FollowCamera();
}

Vec2 Canvas::ScreenToWorld(Vec2 screenPoint)
{
    const View view = View::Current();
    // Height sets the scale of both axes: with an orthographicSize of 5 on 1080 pixels, a point
    // 540 pixels above the middle lies 5 units above the centre.
    return view.center + (screenPoint - view.pixels.Center()) * view.height / view.PixelSize().y;
}

float Canvas::ScaleFactor()
{
    const Vec2 ratio = View::Current().PixelSize() / kDesignSize;
    // The smaller ratio keeps the design size on both axes. At 2048 by 1536 the ratios are 1.07
    // and 1.42, and the canvas becomes 1920 by 1440.
    return std::min(ratio.x, ratio.y);
}

void Canvas::FollowCamera()
{
    if (worldSpace || IsNested())
        return;
    const View view = View::Current();
    const Vec2 size = view.PixelSize() / ScaleFactor();
    RectTransform::Of(this)->SetSize(size);

    const Ref<Object> parent = object().Parent();
    const Vec2 parentScale = parent ? parent->WorldScale() : Vec2(1);
    // No local scale can make up for a parent of scale zero, and the division would give
    // infinities.
    if (parentScale.x == 0 || parentScale.y == 0)
        return;
    // Placing it anew would have its whole tree worked out again.
    const Vec2 scale = view.height / size.y / parentScale;
    if (object().LocalScale() != scale)
        object().SetLocalScale(scale);
    if (Vec2(object().Position()) != view.center)
        object().SetPosition(view.center);
}

void Canvas::Loaded()
{
    if (IsNested() && !worldSpace && !Get<RectTransform>())
        RectTransform::Of(this)->SetAnchor(kFillParent);
    FollowCamera();
}

void Canvas::Activate()
{
    Loaded();
    Service<LiveCanvases>().list.emplace_back(this);
}

void Canvas::Deactivate()
{
    std::erase(Service<LiveCanvases>().list, this);
}

bool Canvas::IsNested() const
{
    const Ref<Object> parent = object().Parent();
    return parent && parent->GetInParent<Canvas>();
}

void RectClip::Adjust(DrawInheritance& inheritance) const
{
    if (rect)
        inheritance.ClipTo(rect->WorldRect());
}

} // namespace dewdrop
