#include "minigames/paint/PaintGameCtrl.h"

#include "platform/storage/Storage.h"

namespace dewdrop {

TexturePtr PaintGameCtrl::ReadTex(int index)
{
    const auto bytes = Storage::Read(fmt::format("paint{}.png", index));
    return bytes ? Texture::Decode(*bytes) : nullptr;
}

} // namespace dewdrop
