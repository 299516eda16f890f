/*
 * Decodes arbitrary bytes as a picture under the icon size limit, and checks the sides and the
 * pixel storage of whatever is accepted.
 */
#include "services/promo/data/WebIcon.h"

#include "fuzz/Fuzz.h"

namespace dewdrop {

void Fuzz(std::string_view input)
{
    if (const TexturePtr picture = Texture::Decode(input, WebIcon::kLargestSide)) {
        Require(std::max(picture->Width(), picture->Height()) <= WebIcon::kLargestSide,
                "no picture is larger than an icon may be");
        // Four bytes a texel; the product is widened first so that it cannot overflow an int.
        Require(picture->Bytes().size() == std::size_t(picture->Width()) * picture->Height() * 4,
                "every texel is there");
    }
}

} // namespace dewdrop
