/*
 * Finds sprites, makes them from textures, copies their texels out and gets their atlas pages
 * loaded in time. Lookups go to the shared `SpriteLibrary`, and `Load` differs from `Find` only in
 * reporting a miss. Texels of atlas sprites are read from the page's file, others from the
 * texture's memory. `AddWarmUp` and `BringIn` reach the device only through
 * `GlDevice::WhileDrawing`, and do without it when it gives none.
 */
#include "platform/render/Sprite.h"

#include "platform/app/Log.h"
#include "platform/app/Service.h"
#include "platform/render/atlas/AtlasFormat.h"
#include "platform/render/atlas/PageReader.h"
#include "platform/render/atlas/SpriteLibrary.h"
#include "platform/render/gl/GlDevice.h"

namespace dewdrop {

namespace {

// Undoes premultiplied alpha, rounding to nearest: 64 under alpha 128 becomes (64 * 255 + 64) /
// 128 = 128. Clear texels are left alone, which also avoids dividing by zero.
void MakeAlphaStraight(std::span<std::uint8_t> bytes)
{
    for (std::size_t i = 0; i < bytes.size(); i += kBytesPerTexel) {
        const int alpha = bytes[i + 3];
        for (std::size_t channel = i; alpha != 0 && channel < i + 3; ++channel)
            bytes[channel] = std::min(255, (bytes[channel] * 255 + alpha / 2) / alpha);
    }
}

void CopyFromPage(const Texture& page, IVec2 corner, Texture& copy)
{
    // Rows come in sequence, so those before the sprite must be read and dropped: with `corner.y`
    // 3, `y` starts at -3 and the fourth read fills row 0 of the copy. Reading stops after the
    // sprite's last row.
    PageReader reader(page.PageFile());
    std::vector<std::uint8_t> row(AtlasLevelBytes(page.Width(), 1, 0));
    const std::size_t rowBytes = AtlasLevelBytes(copy.Width(), 1, 0);
    for (int y = -corner.y; y < copy.Height(); ++y) {
        reader.Read(row);
        if (y >= 0)
            std::copy_n(&row[AtlasLevelBytes(corner.x, 1, 0)], rowBytes,
                        &copy.Bytes()[y * rowBytes]);
    }
    // Damage is reported, yet the copy is still handed back.
    if (reader.IsDamaged())
        PageReader::ReportDamage(page.PageFile());
    MakeAlphaStraight(copy.Bytes());
}

} // namespace

// What `Data()` gives for an empty handle; its texture is null.
const SpriteData Sprite::kNothing{};

Sprite Sprite::Load(std::string_view path)
{
    Sprite sprite = Find(path);
    if (!sprite)
        ReportError("there is no sprite \"{}\"", path);
    return sprite;
}

Sprite Sprite::Find(std::string_view path)
{
    return Service<SpriteLibrary>().Find(path);
}

Sprite Sprite::Find(std::string_view sheet, std::string_view id)
{
    return Find(fmt::format("{}/{}", sheet, id));
}

std::vector<Sprite> Sprite::AllOf(std::string_view sheet)
{
    return Service<SpriteLibrary>().AllOf(sheet);
}

Sprite Sprite::FromTexture(TexturePtr texture, Vec2 pivot)
{
    if (!texture)
        return {};
    const Vec2 size = Vec2(texture->Size()) / kPixelsPerUnit;
    SpriteData data;
    data.texture = std::move(texture);
    // `ToTexture` relies on this full cover when it copies the leading bytes of a texture that is
    // no atlas page.
    data.uv = {Vec2(0), Vec2(1)};
    // 200 by 100 texels with pivot (0.5, 0) give bounds from (-1, 0) to (1, 1); `Pivot` divides
    // this back.
    data.bounds = {-pivot * size, (1.f - pivot) * size};
    return Sprite(std::move(data));
}

Vec2 Sprite::Pivot() const
{
    return data ? -Bounds().min / Size() : Vec2(0.5f);
}

TexturePtr Sprite::ToTexture() const
{
    if (!data)
        return nullptr;
    const Texture& source = *data->texture;
    // Rounded, since a float product such as 2.9999 would otherwise be cut to 2.
    const IVec2 low = glm::round(data->uv.min * Vec2(source.Size()));
    const IVec2 high = glm::round(data->uv.max * Vec2(source.Size()));
    TexturePtr copy = Texture::Create(high.x - low.x, high.y - low.y);
    if (source.IsAtlasPage())
        CopyFromPage(source, low, *copy);
    else
        std::ranges::copy(source.Bytes().first(copy->Bytes().size()), copy->Bytes().begin());
    return copy;
}

void Sprite::AddWarmUp(Reader& reader) const
{
    if (!data)
        return;
    // The callback holds the texture itself, so it outlives this handle if need be, and looks for
    // the device only when it runs.
    reader.AddWarmUp(data->texture.get(), [page = data->texture] {
        if (GlDevice* device = GlDevice::WhileDrawing())
            device->Preload(*page);
    });
}

bool Sprite::BringIn() const
{
    GlDevice* device = data && data->texture->IsAtlasPage() ? GlDevice::WhileDrawing() : nullptr;
    if (!device)
        return true;
    // Asked before `Hurry`, so the answer describes the page as it was before this request.
    const bool ready = device->IsReady(*data->texture);
    device->Hurry(*data->texture);
    return ready;
}

bool Codec<Sprite>::Read(const Json& json, Sprite& sprite, Reader& reader)
{
    if (!json.IsText() && !json.IsNull())
        return reader.Fail("expected a sprite's path");
    const std::string& path = json.AsText();
    const Sprite found = path.empty() ? Sprite() : Sprite::Find(path);
    if (!found && !path.empty())
        return reader.Fail(fmt::format("there is no sprite \"{}\"", path));
    // Assigned only after every check, so a failed read leaves the field as it was.
    sprite = found;
    sprite.AddWarmUp(reader);
    return true;
}

} // namespace dewdrop
