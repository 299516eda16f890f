/*
 * Plays one hint: picks its sprite, lets it rise and fade, and switches the object off at the end
 * for reuse.
 */
#include "minigames/search/ST_ShortHint.h"

#include "foundation/tools/MyExtension.h"
#include "platform/render/ColorTween.h"
#include "platform/ui/Image.h"

namespace dewdrop {

namespace {
constexpr float kRise = 100;
constexpr float kRiseSeconds = 2;
constexpr float kFadeSeconds = 1;
} // namespace

DEW_REGISTER(ST_ShortHint)

void ST_ShortHint::ShowHint(ShortHintType hintType)
{
    const Ref<Image> img = Get<Image>();
    // A type without an entry leaves the sprite as it was.
    if (const auto detail = std::ranges::find(hintDetails, hintType, &HintDetail::hintType);
        detail != hintDetails.end())
        img->sprite = detail->spr;
    img->SetNativeSize();
    // A reused hint ended its last run at alpha 0, so it is made opaque again.
    MyExtension::SetColorA(img, 1);

    // The fade starts at 2 - 1 = 1 s and so ends together with the rise.
    Tween::Sequence(this)
        .Append(Tween::LocalMoveY(this, object().LocalPosition().y + kRise, kRiseSeconds))
        .Insert(kRiseSeconds - kFadeSeconds, ColorTween::Fade(img, 0, kFadeSeconds))
        .OnComplete(this, [this] { SetActive(false); });
}

} // namespace dewdrop
