#include "platform/render/LineStrip.h"

#include "platform/render/Painter.h"

namespace dewdrop {

DEW_REGISTER(LineStrip)

namespace {

/// A disc with a soft rim. It makes the round joints, and its middle column, drawn out, the
/// stretches between them, so that every edge is smooth.
struct LineDisc {
    static constexpr int kSide = 32;

    LineDisc()
    {
        constexpr float kMiddle = (kSide - 1) / 2.f;
        texture->filterMode = FilterMode::Trilinear;
        for (int y = 0; y < kSide; ++y) {
            for (int x = 0; x < kSide; ++x) {
                const float inside = kMiddle - Distance(Vec2(x, y), Vec2(kMiddle));
                texture->SetPixel(x, y, kWhite.WithAlpha(inside / 2));
            }
        }
    }

    TexturePtr texture = Texture::Create(kSide, kSide);
};

/// Makes up for the disc's soft rim.
constexpr float kRimAllowance = 1.1f;

} // namespace

void LineStrip::Draw(Painter& painter)
{
    if (useWorldSpace)
        painter.SetTransform({});
    Texture* disc = Service<LineDisc>().texture.get();
    const float diameter = width * kRimAllowance;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const Vec2 to = points[i];
        const Vec2 from = points[i > 0 ? i - 1 : 0];
        painter.DrawRect(disc, Rect::Around(to, Vec2(diameter)), {Vec2(0), Vec2(1)}, color);
        if (from == to)
            continue;
        const Vec2 side = glm::normalize(Vec2(from.y - to.y, to.x - from.x)) * diameter / 2.f;
        painter.DrawQuad(disc, {{{from - side, {0.5f, 0}, color},
                                 {to - side, {0.5f, 0}, color},
                                 {to + side, {0.5f, 1}, color},
                                 {from + side, {0.5f, 1}, color}}});
    }
}

} // namespace dewdrop
