#pragma once

#include "platform/render/Texture.h"
#include "platform/scene/Fields.h"

namespace dewdrop {

/// The margins of a sprite that keep their size when it is drawn sliced, in pixels.
struct SpriteBorder {
    float left = 0, top = 0, right = 0, bottom = 0;
};

/// What all handles to one sprite share.
struct SpriteData {
    std::string name;
    TexturePtr texture;
    Rect uv;
    Rect bounds;
    SpriteBorder border;
    bool opaque = false;
};

/// A picture with a size and a pivot: a cheap handle, which may be empty. As a field it is written
/// as a resource path.
class Sprite {
public:
    Sprite() = default;
    Sprite(std::nullptr_t) {}
    explicit Sprite(SpriteData data) : data(std::make_shared<SpriteData>(std::move(data))) {}

    /// By resource path: "ui/kit/back". A missing one is reported, and empty.
    static Sprite Load(std::string_view path);
    /// Empty, without complaint, when there is none.
    static Sprite Find(std::string_view path);
    static Sprite Find(std::string_view sheet, std::string_view id);
    /// The sprites of a sheet in the order in which they are written; none for an unknown sheet.
    static std::vector<Sprite> AllOf(std::string_view sheet);
    /// Covers the whole texture, at 100 texels a unit. The pivot is a fraction of its size.
    static Sprite FromTexture(TexturePtr texture, Vec2 pivot = Vec2(0.5f));

    explicit operator bool() const { return data != nullptr; }
    bool operator==(const Sprite&) const = default;

    /// Its id in its sheet.
    const std::string& Name() const { return Data().name; }
    /// Around the pivot, in world units.
    const Rect& Bounds() const { return Data().bounds; }
    Vec2 Size() const { return Bounds().Size(); }
    /// Its native size in UI.
    Vec2 PixelSize() const { return Size() * kPixelsPerUnit; }
    /// As a fraction of its size, from the bottom left.
    Vec2 Pivot() const;
    const SpriteData& Data() const { return data ? *data : kNothing; }

    /// A copy of its texels. This reads from disk, so keep the result. Null for an empty sprite.
    TexturePtr ToTexture() const;

    /// Has a background load bring its atlas page in ahead of its first showing.
    void AddWarmUp(Reader& reader) const;
    /// Brings its atlas page in now, ahead of the rest, for a showing that is due. Gives whether
    /// it can be drawn without a stall already; so it can where nothing is drawn.
    bool BringIn() const;

private:
    static const SpriteData kNothing;

    std::shared_ptr<const SpriteData> data;
};

template <>
struct Codec<Sprite> {
    static bool Read(const Json& json, Sprite& sprite, Reader& reader);
};

} // namespace dewdrop
