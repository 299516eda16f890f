/*
 * Draws a sprite or a plain colour into the object's rectangle, whole, tiled, sliced or partly
 * filled. Draw first settles the picture's rectangle and then picks one way to paint it. Both
 * fills work in fractions of a unit square, which PointIn maps to the rectangle and, for round
 * fills, to the texture as well.
 */
#include "platform/ui/Image.h"

#include "platform/render/Painter.h"

namespace dewdrop {

DEW_REGISTER(Image)

namespace {

/// The part of a unit square that a straight fill covers.
Rect FilledPart(FillFrom from, float amount)
{
    switch (from) {
    // An amount of 0.25 covers x from 0.75 to 1, so the fill grows leftwards from the right edge.
    case FillFrom::Right: return {{1 - amount, 0}, {1, 1}};
    case FillFrom::Bottom: return {{0, 0}, {1, amount}};
    case FillFrom::Top: return {{0, 1 - amount}, {1, 1}};
    default: return {{0, 0}, {amount, 1}};
    }
}

Vec2 PointIn(const Rect& rect, Vec2 fraction)
{
    return rect.min + rect.Size() * fraction;
}

/// Where a hand turned from twelve o'clock meets the edge of a unit square.
Vec2 EdgePoint(float degrees)
{
    const Vec2 hand = Rotate({0, 1}, degrees);
    // Dividing by the longer component pushes the hand out to the edge. At 45 degrees both are
    // equal, and the point is a corner of the square.
    return 0.5f + 0.5f * hand / std::max(std::abs(hand.x), std::abs(hand.y));
}

bool HasBorder(const Sprite& sprite)
{
    const SpriteBorder& border = sprite.Data().border;
    return border.left + border.right + border.top + border.bottom > 0;
}

} // namespace

void Image::SetTexture(TexturePtr texture)
{
    sprite = texture ? Sprite::FromTexture(std::move(texture)) : Sprite();
}

Rect Image::NativeRect() const
{
    // Both corners are scaled, not just the size, so a sprite whose origin is off centre keeps it
    // there.
    return {sprite.Bounds().min * kPixelsPerUnit, sprite.Bounds().max * kPixelsPerUnit};
}

Rect Image::PictureRect() const
{
    const Rect rect = GetRect().LocalRect();
    if (!preserveAspect || !sprite)
        return rect;
    const Vec2 ratio = rect.Size() / sprite.Size();
    // The smaller ratio fits both axes: a sprite of 4 by 2 in a rectangle of 100 by 100 has ratios
    // 25 and 50, and is drawn 100 by 50.
    return Rect::Around(rect.Center(), sprite.Size() * std::min(ratio.x, ratio.y));
}

void Image::Draw(Painter& painter)
{
    const Rect rect = PictureRect();
    const bool isRound = fillFrom == FillFrom::Clockwise || fillFrom == FillFrom::Anticlockwise;
    // Fills come before the test for a sprite, because a straight fill also works on a plain
    // colour.
    if (type == ImageType::Filled && isRound)
        DrawRoundFill(painter, rect);
    else if (type == ImageType::Filled)
        DrawStraightFill(painter, rect);
    else if (!sprite)
        painter.FillRect(rect, color);
    else if (type == ImageType::Tiled)
        painter.DrawTiled(sprite, rect, pixelScale, color);
    else if (type == ImageType::Sliced)
        painter.DrawSliced(sprite, rect, pixelScale, color);
    else
        painter.DrawStretched(sprite, rect, color);
}

void Image::DrawStraightFill(Painter& painter, const Rect& rect) const
{
    if (fillAmount <= 0)
        return;
    const Rect part = FilledPart(fillFrom, Clamp01(fillAmount));
    const Rect covered{PointIn(rect, part.min), PointIn(rect, part.max)};
    if (!sprite)
        painter.FillRect(covered, color);
    else if (HasBorder(sprite)) // a bar keeps its round ends at any length
        painter.DrawSliced(sprite, covered, pixelScale, color);
    else
        painter.DrawPart(sprite, rect, part, color);
}

void Image::DrawRoundFill(Painter& painter, const Rect& rect) const
{
    // Each eighth of the turn meets one straight stretch of the edge.
    constexpr int kWedges = 8;
    constexpr float kWedgeDegrees = 360.0f / kWedges;

    const auto corner = [&](Vec2 fraction) {
        return Painter::Corner{PointIn(rect, fraction), PointIn(sprite.Data().uv, fraction), color};
    };
    // Positive angles turn anticlockwise, so a clockwise fill steps backwards.
    const float step = fillFrom == FillFrom::Clockwise ? -kWedgeDegrees : kWedgeDegrees;
    // Kept as a fraction so that the last wedge can be cut short. An amount of 0.3 gives 2.4
    // wedges: two full ones and a third that ends at 2.4 steps, which is 108 degrees.
    const float wedges = Clamp01(fillAmount) * kWedges;
    for (int i = 0; static_cast<float>(i) < wedges; ++i) {
        const auto start = static_cast<float>(i);
        painter.DrawTriangle(sprite.Data().texture.get(), corner(Vec2(0.5f)),
                             corner(EdgePoint(start * step)),
                             corner(EdgePoint(std::min(start + 1, wedges) * step)));
    }
}

} // namespace dewdrop
