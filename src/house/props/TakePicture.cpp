/*
 * Takes a photo in a chain of timed steps: a tap brightens two flash sprites, the end of that fade
 * captures the camera's view and hands out the photo, and the end of the next fade allows another
 * tap. The button is therefore blocked for about 1.1 seconds, 0.1 for the flash and 1 for the
 * afterglow.
 */
#include "house/props/TakePicture.h"

#include "foundation/audio/AudioManager.h"
#include "foundation/tools/ObjectPool.h"
#include "platform/render/Camera.h"
#include "platform/render/ColorTween.h"
#include "platform/render/SpriteRenderer.h"
#include "play/items/Goods.h"

namespace dewdrop {

namespace {

constexpr IVec2 kPhotoPixels{256, 192};
constexpr float kFlashSeconds = 0.1f;
constexpr float kAfterglowSeconds = 1;
constexpr float kSlideSeconds = 0.3f;

} // namespace

DEW_REGISTER(TakePicture)

Sprite TakePhoto::GetPhoto() const
{
    return Sprite::FromTexture(renderTexture->Capture(kPhotoPixels));
}

void TakePicture::Begin()
{
    Base::Begin();
    if (!start_Tf)
        start_Tf = object().Child(0);
    flashLight_Big = Find("FlashLight_Big")->Get<SpriteRenderer>();
    flashLight_Small = Find("FlashLight_Small")->Get<SpriteRenderer>();
    flashLight_Big->color.a = flashLight_Small->color.a = 0;
    takePhoto.renderTexture = renderTexture;
    OnPressClick.Add(this, &TakePicture::TakeAPicture);
}

void TakePicture::TakeAPicture()
{
    AudioManager::Instance().PlaySound(SoundType::pressCam);
    // Stays off until the afterglow ends, so two photos cannot overlap.
    canClick = false;
    FadeFlashes(1, kFlashSeconds, {this, &TakePicture::HandOutPhoto});
}

void TakePicture::HandOutPhoto()
{
    // Captured once the flashes have reached full alpha, before they begin to fade.
    const Sprite picture = takePhoto.GetPhoto();
    const Ref<Object> photo =
        ObjectPool::Instance().CreateObject(photo_Obj, start_Tf->Position(), this);
    photo->Find("Photo")->Get<SpriteRenderer>()->sprite = picture;
    photo->Get<Goods>()->moveX_Tween = Tween::LocalMoveX(photo, endLocalX, kSlideSeconds);
    FadeFlashes(0, kAfterglowSeconds, {this, [this] { canClick = true; }});
}

void TakePicture::FadeFlashes(float alpha, float seconds, CallBack<> then) const
{
    ColorTween::Fade(flashLight_Big, alpha, seconds);
    // Both fades last equally long, so one callback is enough; a second would run the next step
    // twice.
    ColorTween::Fade(flashLight_Small, alpha, seconds).OnComplete(std::move(then));
}

} // namespace dewdrop
