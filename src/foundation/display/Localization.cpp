/*
 * Applies the English choice once, when each component begins: one swaps a picture, the other
 * toggles paired objects.
 */
#include "foundation/display/Localization.h"

#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Image.h"

namespace dewdrop {

DEW_REGISTER(LocalizationImage)
DEW_REGISTER(SetHintLanguage)

void LocalizationImage::Begin()
{
    // A sprite renderer wins over an image; without one, an image must be present.
    if (const auto renderer = Get<SpriteRenderer>()) {
        renderer->sprite = enSp;
        return;
    }
    const auto image = Get<Image>();
    image->sprite = enSp;
    if (useNative)
        image->SetNativeSize();
    else
        image->preserveAspect = true;
}

void SetHintLanguage::Begin()
{
    // Pairs match by index, so unequal lists change nothing.
    if (englishs.size() != chineses.size())
        return Log("中英文个数不一样"); // "the two lists differ in length"
    for (std::size_t i = 0; i < englishs.size(); ++i) {
        chineses[i]->SetActive(false);
        englishs[i]->SetActive(true);
    }
}

} // namespace dewdrop
