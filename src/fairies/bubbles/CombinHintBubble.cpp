/*
 * Fills the three places of the sum with a fairy and her two parents, each as a scaled-down
 * likeness or as an egg, and then starts the base bubble's cycle. The shared code decides between
 * the two, while the subclasses supply how an egg is drawn and how high the feet stand: one in
 * world units, the other in pixels.
 */
#include "fairies/bubbles/CombinHintBubble.h"

#include "fairies/eggs/FairyEgg.h"
#include "fairies/eggs/FairyFamily.h"
#include "fairies/pet/FairyCtrl.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Image.h"

namespace dewdrop {
namespace {

constexpr float kMiniatureScale = 0.2f;
constexpr float kFloorPixels = 61;

} // namespace

DEW_REGISTER(CombinHintBubble)
DEW_REGISTER(HintBubble_combin)
DEW_REGISTER(HintBubble_combin_ui)

void CombinHintBubble::ShowHint(FairyType type, float delay)
{
    const auto parents = FairyFamily::ParentsOf(type);
    // The check comes before the old hint is destroyed, so a type without parents leaves the
    // bubble as it was.
    if (!parents)
        return;
    DestroyHint();
    CreatFairyItemHint(type, "combin");
    CreatFairyItemHint(parents->first, "elem1");
    CreatFairyItemHint(parents->second, "elem2");
    Base::ShowHint(delay);
}

void CombinHintBubble::DestroyHint()
{
    // The exchange empties the list first, so it keeps no miniature that has been destroyed.
    for (const Ref<Object>& miniature : std::exchange(hintFairys, {}))
        miniature->Destroy();
}

void CombinHintBubble::CreatFairyItemHint(FairyType type, std::string_view placeName)
{
    Object& place = *Find(placeName);
    if (!FairyFamily::IsHatched(type)) {
        ShowEgg(place, FairyEgg::SpriteOf(type));
        return;
    }
    // A place may still show the egg of an earlier hint, which would stand behind the miniature.
    ShowEgg(place, {});
    const Ref<Object> miniature = FairyCtrl::CreatLikeness(type, fairyObj, object());
    miniature->SetLocalScale(kMiniatureScale);
    miniature->SetLocalPosition(Vec3(place.LocalPosition().x, FloorHeight(), 0));
    hintFairys.push_back(miniature);
}

void HintBubble_combin::ShowEgg(Object& place, Sprite egg)
{
    place.Get<SpriteRenderer>()->sprite = std::move(egg);
}

float HintBubble_combin::FloorHeight() const
{
    return kFloorPixels / kPixelsPerUnit;
}

void HintBubble_combin_ui::HideHint(CallBack<> onHidden)
{
    // The cycle must end first, or its running tween would scale the bubble up again.
    StopCycle();
    hintBubble->SetLocalScale(0);
    onHidden();
}

void HintBubble_combin_ui::ShowEgg(Object& place, Sprite egg)
{
    Image& image = *place.Get<Image>();
    image.SetEnabled(bool(egg));
    image.sprite = std::move(egg);
    image.SetNativeSize();
}

float HintBubble_combin_ui::FloorHeight() const
{
    return kFloorPixels;
}

} // namespace dewdrop
