#pragma once

#include "platform/render/Texture.h"
#include "platform/scene/Component.h"

namespace dewdrop {

/// Looks straight at the world from its object's position. Every live camera draws each frame, the
/// lowest `depth` first, unless it is `offscreen`.
class Camera final : public Component {
public:
    DEW_COMPONENT(Component, orthographicSize, depth, background, layers, hiddenLayers, viewport,
                  offscreen)

    static constexpr float kDesignHalfHeight = 5.4f;

    /// The live cameras that draw to the screen, in their order.
    static std::vector<Ref<Camera>> OnScreen();
    /// The first of those.
    static Ref<Camera> Main();

    /// What it covers of the screen, in pixels from the bottom left.
    Rect PixelRect() const;
    float Aspect() const;
    /// Half of what it sees, in units.
    Vec2 HalfSize() const { return {orthographicSize * Aspect(), orthographicSize}; }
    Rect WorldRect() const { return WorldRect(Aspect()); }
    Rect WorldRect(float aspect) const;
    Vec2 ScreenToWorld(Vec2 screen) const;
    Vec2 WorldToScreen(Vec2 world) const;
    bool Sees(int layer) const;

    /// Draws what it sees now into a new texture, as wide a view as that shape gives. Without
    /// graphics the picture is plain background.
    TexturePtr Capture(IVec2 size) const;

    void Loaded() override { Enlist(); }
    void Prepare() override { Enlist(); }

    /// Half the height that it sees.
    float orthographicSize = kDesignHalfHeight;
    int depth = 0;
    /// With a clear one it draws over the cameras before it.
    Color background = kClear;
    /// The render layers that it sees; all when empty.
    std::vector<int> layers;
    std::vector<int> hiddenLayers;
    /// In fractions of the screen.
    Rect viewport{Vec2(0), Vec2(1)};
    /// Draws only for `Capture`.
    bool offscreen = false;

private:
    /// Done as early as can be, so that any `Prepare` of the same scene finds the camera.
    void Enlist();
};

} // namespace dewdrop
